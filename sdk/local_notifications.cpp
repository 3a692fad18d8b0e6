/*
 * Keeps a schedule of notifications in one process-wide state and mirrors it to a text file. Each
 * change is made in memory first and then the whole file is rewritten, so a failed write leaves
 * memory ahead of the disk. SetDirectory is the point where a saved schedule is read back. ToLine
 * and FromLine define the line format for both directions and must be changed together. Permission
 * and channels are not saved, so they have to be set up again in each run before Schedule accepts
 * anything.
 */
#include "sdk/local_notifications.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

// Used for writing and for reading, so the two cannot drift apart. Anything finer than a
// millisecond is lost in the file.
constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";
// Each header line must start with '#', or Load would report it as a broken notification.
constexpr std::string_view kHeader =
    "# Gleamwhirl: local notifications kept by the desktop stand-in (nothing is shown here).\n"
    "# One a line: id, fire time (UTC), channel, title, text; tab-separated.\n";

// The map keeps one entry per id and sorts by id, which gives both the file and Scheduled() their
// order.
struct State {
  std::map<int, LocalNotifications::Notification> scheduled;
  std::vector<LocalNotifications::Channel> channels;
  std::string directory;
  bool permitted = false;
  bool playerGrants = true;
  int permissionRequests = 0;
  bool writeFailureSaid = false;  // said once until a write succeeds again
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { LocalNotifications::Reset(); }), true);

// Raw tabs and line breaks would split a field or a line. The backslash is escaped too, or a
// backslash followed by t in a title would come back as a tab.
void AppendEscaped(std::string& out, std::string_view field) {
  for (char c : field) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

// Reads each escape as a pair, so an escaped backslash followed by n gives a backslash and an n,
// not a line break. An unknown escape or a lone backslash at the end gives no value.
std::optional<std::string> Unescaped(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

void SayWriteFailure(const std::string& what) {
  if (S().writeFailureSaid) return;
  S().writeFailureSaid = true;
  engine::Log::Error("Notifications: the schedule could not be written to " + what +
                     "; what is scheduled now will not be there after a restart");
}

// The whole schedule, replacing the file in one step so that a failed write leaves the old one whole.
bool Write() {
  State& s = S();
  // Without a folder there is nothing to write, which counts as success.
  if (s.directory.empty()) return true;
  const fs::path file = fs::path(s.directory) / LocalNotifications::kFileName;
  // The part file lies in the same folder, so the rename stays within one file system.
  const fs::path part = file.string() + ".part";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << kHeader;
    for (const auto& [id, n] : s.scheduled) out << LocalNotifications::ToLine(n) << '\n';
    // Flushed before the check, so that bytes still in the buffer, on a full disk for instance,
    // count as a failure too.
    out.flush();
    if (!out) {
      SayWriteFailure(part.string());
      std::error_code ignored;
      fs::remove(part, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(part, file, ec);
  if (ec) {
    // The message is built before the remove below, which overwrites the error code.
    SayWriteFailure(file.string() + " (" + ec.message() + ")");
    fs::remove(part, ec);
    return false;
  }
  s.writeFailureSaid = false;
  return true;
}

LocalNotifications::Outcome Written() {
  return Write() ? LocalNotifications::Outcome::Done : LocalNotifications::Outcome::WriteFailed;
}

void Load() {
  State& s = S();
  // Cleared before anything can return, so a missing or unreadable file leaves an empty schedule,
  // not the previous folder's.
  s.scheduled.clear();
  if (s.directory.empty()) return;
  const fs::path file = fs::path(s.directory) / LocalNotifications::kFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("Notifications: the schedule in " + file.string() + " could not be read");
    return;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    LocalNotifications::Notification n;
    // If an id appears twice, the later line wins. A line left out here also disappears from the
    // file at the next write.
    if (LocalNotifications::FromLine(line, n))
      s.scheduled[n.id] = std::move(n);
    else
      engine::Log::Warning("Notifications: line " + std::to_string(number) + " of " + file.string() +
                           " is no notification and is left out");
  }
}

}  // namespace

bool LocalNotifications::HasPermission() { return S().permitted; }

void LocalNotifications::RequestPermission() {
  (void)resetHooked;
  ++S().permissionRequests;
  // The prepared answer takes effect only here, and a refusal also withdraws a permission granted
  // earlier.
  S().permitted = S().playerGrants;
}

int LocalNotifications::PermissionRequests() { return S().permissionRequests; }

void LocalNotifications::SetPlayerAnswer(bool grants) { S().playerGrants = grants; }

void LocalNotifications::RegisterChannel(Channel channel) {
  for (Channel& known : S().channels) {
    if (known.id == channel.id) {
      known = std::move(channel);
      return;
    }
  }
  S().channels.push_back(std::move(channel));
}

std::vector<LocalNotifications::Channel> LocalNotifications::Channels() { return S().channels; }

// Permission is checked before the channel. The fire time is not checked, so one already past is
// kept as well.
LocalNotifications::Outcome LocalNotifications::Schedule(Notification notification) {
  State& s = S();
  if (!s.permitted) return Outcome::NotPermitted;
  bool known = false;
  for (const Channel& c : s.channels) known = known || c.id == notification.channelId;
  if (!known) return Outcome::UnknownChannel;
  const int id = notification.id;
  s.scheduled[id] = std::move(notification);
  return Written();
}

LocalNotifications::Outcome LocalNotifications::Cancel(int id) {
  // Nothing changed, so the file is not touched.
  if (S().scheduled.erase(id) == 0) return Outcome::Done;
  return Written();
}

LocalNotifications::Outcome LocalNotifications::CancelAll() {
  S().scheduled.clear();
  return Written();
}

std::vector<LocalNotifications::Notification> LocalNotifications::Scheduled() {
  std::vector<Notification> out;
  out.reserve(S().scheduled.size());
  for (const auto& [id, n] : S().scheduled) out.push_back(n);
  return out;
}

// What was scheduled before this call is dropped from memory by Load, even with an empty folder,
// so set the folder before scheduling.
void LocalNotifications::SetDirectory(std::string directory) {
  S().directory = std::move(directory);
  if (!S().directory.empty())
    engine::Log::Info("Notifications: a stand-in for the phone's; nothing is shown, the schedule is kept in " +
                      FilePath());
  Load();
}

std::string LocalNotifications::FilePath() {
  if (S().directory.empty()) return {};
  return (fs::path(S().directory) / kFileName).string();
}

std::string LocalNotifications::ToLine(const Notification& n) {
  std::string line = std::to_string(n.id);
  line += '\t';
  // Stored in UTC, so the moment stays the same if the device's zone changes between runs: 19:00
  // at two hours ahead is written as 17:00.
  line += n.fireTime.ToUniversalTime().ToString(kTimeFormat);
  for (std::string_view field : {std::string_view(n.channelId), std::string_view(n.title), std::string_view(n.text)}) {
    line += '\t';
    AppendEscaped(line, field);
  }
  return line;
}

bool LocalNotifications::FromLine(std::string_view line, Notification& n) {
  std::vector<std::string_view> fields;
  // Tabs inside a field are escaped, so each raw tab is a separator. An empty last field still
  // counts, so an empty text is allowed.
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() != 5) return false;
  int id = 0;
  const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), id);
  // The number must fill the field: "12x" stops at the x and is refused, as is a value too large
  // for an int.
  if (error != std::errc() || end != fields[0].data() + fields[0].size() || fields[0].empty()) return false;
  const std::optional<engine::DateTime> utc =
      engine::DateTime::ParseExact(fields[1], kTimeFormat, engine::DateTimeKind::Utc);
  std::optional<std::string> channel = Unescaped(fields[2]), title = Unescaped(fields[3]), text = Unescaped(fields[4]);
  if (!utc || !channel || !title || !text) return false;
  // Assigned only once all fields are good, so a refused line leaves the caller's notification as
  // it was.
  n = Notification{id, std::move(*channel), std::move(*title), std::move(*text), utc->ToLocalTime()};
  return true;
}

// Only memory is cleared; the schedule file stays, and a later SetDirectory reads it again.
void LocalNotifications::Reset() { S() = State{}; }

}  // namespace sdk
