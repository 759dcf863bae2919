/*
 * Sets up a notification channel, sends one delayed reminder through it, then logs received
 * notifications and a start made from one.
 */
#include "game/frame/NotificationsManagerAndroid.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/services/LocalNotifications.h"

void NotificationsManagerAndroid::Start() {
  // The channel comes before the send, which refers to it by the same id text; change both
  // together.
  AndroidNotificationCenter::RegisterNotificationChannel(
      {"default_channel", "Default Channel", "For Generic notifications", 3});

  Notification reminder;
  reminder.Title = "GET REWARD!";
  reminder.Text = "Your reward is ready for collection";
  reminder.SmallIcon = "main_icon";
  reminder.LargeIcon = "app_icon_large";
  // Counted from this start: a scene started at 09:00 asks for 21:00.
  reminder.FireTime = DateTime::Now().AddHours(12);
  identifier = AndroidNotificationCenter::SendNotification(reminder, "default_channel");

  AndroidNotificationCenter::OnNotificationReceived().AddListener(
      [self = Ref<NotificationsManagerAndroid>(this)](const ScheduledNotification& n) {
        // The listener can outlive this component, so it holds a Ref and gives up once the object
        // is gone.
        if (!self.get()) return;
        Debug::Log("Notification received : " + std::to_string(n.id) + "\n" + "\n Notification received: " +
                   "\n .Title: " + n.notification.Title + "\n .Body: " + n.notification.Text +
                   "\n .Channel: " + n.channel);
      });

  if (AndroidNotificationCenter::GetLastNotificationIntent()) Debug::Log("App was opened with notification!");
}
