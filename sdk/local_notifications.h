#pragma once
// Stand-in for the phone's local-notification service. Nothing pops up on a desktop: it keeps what is
// scheduled (id -> channel, title, text, fire time) as the phone would, a notification with a known id
// replacing the earlier one, and writes the whole schedule to "notifications.txt" in the folder the game
// gives it (the player's data folder) after every change, so the next run finds it again. Without a
// folder (tests) it keeps the schedule in memory only. Every call says what became of it; a file that
// could not be written is an error, never a success (logged once until a write succeeds again).

#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

namespace sdk {

class LocalNotifications {
 public:
  static constexpr std::string_view kFileName = "notifications.txt";

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the phone's default importance
    bool operator==(const Channel&) const = default;
  };
  struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    engine::DateTime fireTime;  // device local time
    bool operator==(const Notification&) const = default;
  };

  enum class Outcome {
    Done,            // scheduled or cancelled (and written, with a folder)
    NotPermitted,    // the player has not allowed notifications: nothing scheduled
    UnknownChannel,  // no channel of that id was registered: nothing scheduled
    WriteFailed,     // changed in memory, but the file could not be written (logged as an error)
  };

  // Not granted until asked. Nobody answers the question on a desktop, so asking grants it, unless a
  // test has said the player refuses.
  static bool HasPermission();
  static void RequestPermission();
  static int PermissionRequests();
  static void SetPlayerAnswer(bool grants);

  // Registering a channel again updates it.
  static void RegisterChannel(Channel channel);
  static std::vector<Channel> Channels();

  static Outcome Schedule(Notification notification);
  // Cancelling an id that is not scheduled is no failure.
  static Outcome Cancel(int id);
  static Outcome CancelAll();
  // What is scheduled, by id.
  static std::vector<Notification> Scheduled();

  // The folder of the schedule file; the schedule written there by an earlier run replaces the one in
  // memory. An empty folder keeps the schedule in memory only.
  static void SetDirectory(std::string directory);
  // Empty without a folder.
  static std::string FilePath();

  // One notification as its line in the file, without the line break, and back (false for a line
  // that is not one).
  static std::string ToLine(const Notification& notification);
  static bool FromLine(std::string_view line, Notification& notification);

  // Nothing scheduled, no folder, no permission, no channels; the player grants again.
  static void Reset();
};

}  // namespace sdk
