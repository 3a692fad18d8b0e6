#pragma once
// Stand-in for the analytics service: there is no vendor service here, so nothing leaves the machine.
// Each event is appended as one JSON line (time, name, its parameters in order with their types) to
// "analytics.jsonl" in the folder the game gives it (the player's data folder); a file that would grow
// past the size limit is first moved to "analytics.1.jsonl", replacing the one before. The latest
// events are also kept in memory for tests. Without a folder (tests) it keeps them in memory only.
// Every call says what became of the event; a failed write is an error, never a success.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kPreviousFileName = "analytics.1.jsonl";
  static constexpr uint64_t kDefaultSizeLimit = 1u << 20;
  static constexpr size_t kMemoryEvents = 1000;

  using Value = std::variant<std::string, int64_t, double>;
  struct Parameter {
    std::string name;
    Value value;
    bool operator==(const Parameter&) const = default;
  };
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const Event&) const = default;
  };

  enum class Outcome {
    Logged,              // written (or kept in memory, without a folder)
    CollectionDisabled,  // the player has not allowed it; nothing kept
    WriteFailed,         // kept in memory, but the file could not be written (logged as an error)
  };

  // Any thread may call it; events are written in the order the calls arrive.
  Outcome LogEvent(std::string name, std::vector<Parameter> parameters);

  // Off until the player allows analytics where that is needed; on by default.
  void SetCollectionEnabled(bool enabled);
  bool collectionEnabled() const;

  // The folder the event file lives in; empty keeps the events in memory only.
  void SetDirectory(std::string directory);
  std::string filePath() const;
  void SetSizeLimit(uint64_t bytes);

  // The latest events, oldest first (at most kMemoryEvents).
  std::vector<Event> Events() const;
  void ClearEvents();

  // One event as its JSON line, without the line break; `utcTime` is written as it is given.
  static std::string ToJsonLine(const Event& event, std::string_view utcTime);

  // The service the game uses; a fresh one after Engine::Reset().
  static AnalyticsService& Current();
  static void Reset();

 private:
  bool Append(const std::string& line);

  mutable std::mutex mutex_;
  bool enabled_ = true;
  std::string directory_;
  uint64_t sizeLimit_ = kDefaultSizeLimit;
  std::deque<Event> events_;
};

}  // namespace sdk
