#pragma once
// The device's local notifications: channels, notifications scheduled for a local time,
// the received event and whether the app was opened from one.
//
// A stand-in: a scheduled notification is received (the event raised) once its fire
// time has passed on the device's local clock while the game runs. Every request is
// logged:
//   [notifications] channel ID "NAME" importance N
//   [notifications] schedule ID on CHANNEL at yyyy-MM-dd HH:mm:ss "TITLE"
//   [notifications] received ID
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 3;
};

struct Notification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime FireTime;
};

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  Notification notification;
  bool received = false;
};

struct NotificationsScript {
  // The id of the notification the app is opened from at its next scene starts, if any.
  std::optional<int> openedFrom;
};

class NotificationsService : public EngineSubsystem {
 public:
  explicit NotificationsService(Engine&) {}
  static NotificationsService& Current() { return Engine::Current().Subsystem<NotificationsService>(); }

  NotificationsScript& script() { return script_; }
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& channels() const { return channels_; }

  // Raises the received event for every notification whose time has come.
  void FrameUpdate() override;

 private:
  friend class AndroidNotificationCenter;
  NotificationsScript script_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  Event<const ScheduledNotification&> received_;
};

class AndroidNotificationCenter {
 public:
  static void RegisterNotificationChannel(const NotificationChannel& channel);
  // The new notification's id; an unknown channel is logged as an error and gives -1.
  static int SendNotification(const Notification& notification, const std::string& channel);
  static Event<const ScheduledNotification&>& OnNotificationReceived();
  // The notification the app was opened from, if it was.
  static std::optional<ScheduledNotification> GetLastNotificationIntent();
};
