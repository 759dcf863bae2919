/*
 * Keeps channels and scheduled notifications in the engine's current NotificationsService, which
 * the static calls reach through S(). A channel must be registered before anything is sent on it.
 * Sending appends an entry, and the frame update later marks it received and raises the event.
 * Entries stay in the list afterwards.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/engine/Log.h"

namespace {
NotificationsService& S() { return NotificationsService::Current(); }
}  // namespace

void NotificationsService::FrameUpdate() {
  long long now = DateTime::Now().secondsSince1970;
  // Indexed, with the size read again on each pass, because a handler may append to scheduled_ and
  // move its storage. An entry added that way and already due is raised in this same loop.
  for (size_t i = 0; i < scheduled_.size(); ++i) {
    if (scheduled_[i].received || scheduled_[i].notification.FireTime.secondsSince1970 > now) continue;
    // Set before the copy is made, so handlers see the entry as received and it is not raised
    // again next frame.
    scheduled_[i].received = true;
    Debug::Log("[notifications] received " + std::to_string(scheduled_[i].id));
    ScheduledNotification copy = scheduled_[i];  // a handler may schedule another
    received_.Invoke(copy);
  }
}

void AndroidNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto& channels = S().channels_;
  bool known = false;
  for (auto& c : channels)
    if (c.Id == channel.Id) {
      c = channel;  // registering again updates it
      known = true;
    }
  if (!known) channels.push_back(channel);
  Debug::Log("[notifications] channel " + channel.Id + " \"" + channel.Name + "\" importance " +
             std::to_string(channel.Importance));
}

int AndroidNotificationCenter::SendNotification(const Notification& notification, const std::string& channel) {
  NotificationsService& s = S();
  bool known = false;
  for (auto& c : s.channels_) known = known || c.Id == channel;
  if (!known) {
    Debug::LogError("[notifications] no channel " + channel + ": \"" + notification.Title + "\" not scheduled");
    return -1;
  }
  // Ids follow the list's length: with two entries present the next id is 3. This stays unique
  // only while no entry is erased.
  int id = static_cast<int>(s.scheduled_.size()) + 1;
  s.scheduled_.push_back({id, channel, notification, false});
  Debug::Log("[notifications] schedule " + std::to_string(id) + " on " + channel + " at " +
             notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss") + " \"" + notification.Title + "\"");
  return id;
}

Event<const ScheduledNotification&>& AndroidNotificationCenter::OnNotificationReceived() { return S().received_; }

std::optional<ScheduledNotification> AndroidNotificationCenter::GetLastNotificationIntent() {
  NotificationsService& s = S();
  if (!s.script_.openedFrom) return std::nullopt;
  for (auto& n : s.scheduled_)
    if (n.id == *s.script_.openedFrom) return n;
  // Opened from one scheduled by an earlier run of the app.
  ScheduledNotification earlier;
  // Only the id and channel are filled in; title and text stay empty.
  earlier.id = *s.script_.openedFrom;
  earlier.channel = "default_channel";
  return earlier;
}
