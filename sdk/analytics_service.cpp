/*
 * Turns each analytics event into one line of JSON, appends it to a file and keeps the latest ones
 * in memory. LogEvent does all of this under one mutex: it checks the collection switch, has
 * ToJsonLine build the text, lets Append rotate and write the file, then stores the event. Without
 * a folder the file step is skipped. A failed write changes the returned outcome, but the event
 * stays in memory.
 */
#include "sdk/analytics_service.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace sdk {
namespace {

std::unique_ptr<AnalyticsService>& Slot() {
  static std::unique_ptr<AnalyticsService> current;
  return current;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AnalyticsService::Reset(); }), true);

// Length of the well-formed UTF-8 sequence at `at`, or 0.
size_t Utf8Length(std::string_view s, size_t at) {
  // Read as unsigned, because a plain char may be negative from 0x80 up and the range tests would
  // then go wrong.
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(at);
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  // A sequence cut off by the end of the text is refused here, which also keeps the reads below
  // within bounds.
  if (n == 0 || at + n > s.size()) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((b(at + i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (n == 3 && ((c == 0xE0 && b(at + 1) < 0xA0) || (c == 0xED && b(at + 1) >= 0xA0))) return 0;
  // F4 90 would begin U+110000, one past the last code point; F0 followed by a byte below 90 would
  // spell a character that fits in three bytes.
  if (n == 4 && ((c == 0xF0 && b(at + 1) < 0x90) || (c == 0xF4 && b(at + 1) >= 0x90))) return 0;
  return n;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, so every line stays valid JSON.
void AppendString(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      if (size_t n = Utf8Length(s, i)) {
        out.append(s.substr(i, n));
        i += n;
      } else {
        out += "\\ufffd";
        // Skips a single byte, so the next one is judged on its own: FF followed by C3 A9 gives
        // the replacement character and then an intact "é".
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void AppendValue(std::string& out, const AnalyticsService::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    out += "\"type\":\"string\",\"value\":";
    AppendString(out, *text);
  } else if (const auto* whole = std::get_if<int64_t>(&value)) {
    out += "\"type\":\"int\",\"value\":" + std::to_string(*whole);
  } else {
    const double d = std::get<double>(value);
    out += "\"type\":\"double\",\"value\":";
    if (!std::isfinite(d)) {
      out += "null";  // JSON has no NaN or infinity
      return;
    }
    char buf[32];
    // 17 significant digits are enough to read back the same double; 0.25 stays 0.25, while 0.1
    // becomes 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", d);
    out += buf;
  }
}

}  // namespace

std::string AnalyticsService::ToJsonLine(const Event& event, std::string_view utcTime) {
  std::string line = "{\"time\":";
  AppendString(line, utcTime);
  line += ",\"name\":";
  AppendString(line, event.name);
  // An array of objects rather than one object keyed by name keeps the parameters' order, and
  // repeated names too.
  line += ",\"params\":[";
  for (size_t i = 0; i < event.parameters.size(); ++i) {
    if (i) line += ',';
    line += "{\"name\":";
    AppendString(line, event.parameters[i].name);
    line += ',';
    AppendValue(line, event.parameters[i].value);
    line += '}';
  }
  line += "]}";
  return line;
}

AnalyticsService::Outcome AnalyticsService::LogEvent(std::string name, std::vector<Parameter> parameters) {
  // Held through the time stamp, the write and the store, so the file and the memory list have the
  // same order.
  std::lock_guard lock(mutex_);
  if (!enabled_) return Outcome::CollectionDisabled;
  Event event{std::move(name), std::move(parameters)};
  bool written = true;
  if (!directory_.empty())
    written = Append(ToJsonLine(event, engine::WallClock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'")));
  // Moves the event away, so it must come after the line has been built from it.
  events_.push_back(std::move(event));
  if (events_.size() > kMemoryEvents) events_.pop_front();
  return written ? Outcome::Logged : Outcome::WriteFailed;
}

// Takes no lock itself: the caller must hold mutex_, as LogEvent does.
bool AnalyticsService::Append(const std::string& line) {
  namespace fs = std::filesystem;
  const fs::path dir(directory_);
  const fs::path file = dir / kFileName;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const uint64_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  // The 1 is the line break. With a limit of 100 and 60 bytes in the file, a line of 39 still fits
  // and one of 40 rotates. An empty file is not moved, so a line longer than the limit is still
  // written. When the size cannot be read, rotation is skipped and the append is tried.
  if (!ec && size > 0 && size + line.size() + 1 > sizeLimit_) {
    fs::rename(file, dir / kPreviousFileName, ec);
    if (ec) {
      engine::Log::Error("Analytics stand-in: cannot rotate '" + file.string() + "': " + ec.message());
      return false;
    }
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  // Pushes the buffered bytes out before the check below, so a write that fails at this point is
  // reported too.
  out.flush();
  if (!out) {
    engine::Log::Error("Analytics stand-in: cannot write '" + file.string() + "'");
    return false;
  }
  return true;
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

bool AnalyticsService::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void AnalyticsService::SetDirectory(std::string directory) {
  std::lock_guard lock(mutex_);
  directory_ = std::move(directory);
}

std::string AnalyticsService::filePath() const {
  std::lock_guard lock(mutex_);
  return directory_.empty() ? std::string() : (std::filesystem::path(directory_) / kFileName).string();
}

void AnalyticsService::SetSizeLimit(uint64_t bytes) {
  std::lock_guard lock(mutex_);
  sizeLimit_ = bytes;
}

// Returns copies, so the caller can read them without the lock while other threads go on logging.
std::vector<AnalyticsService::Event> AnalyticsService::Events() const {
  std::lock_guard lock(mutex_);
  return {events_.begin(), events_.end()};
}

void AnalyticsService::ClearEvents() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

AnalyticsService& AnalyticsService::Current() {
  (void)resetHooked;
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<AnalyticsService>();
  return *slot;
}

// Destroys the service, so a reference taken from Current() earlier must not be used afterwards;
// the next Current() makes one with default settings.
void AnalyticsService::Reset() { Slot().reset(); }

}  // namespace sdk
