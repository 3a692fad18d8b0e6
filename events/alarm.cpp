/*
 * Keeps the list of scheduled notifications in memory, mirrors it to the key-value store as JSON
 * and passes each change to the backend. A key leads to an index through its own stored record,
 * and the index leads to the entry and to the device's notification. Registering cancels the key's
 * old notification, takes a free index, schedules, then stores the list and the key record.
 * Registering and cancelling call EnsureInit first, so the stored entries are read before they are
 * changed.
 */
#include "events/alarm.h"

#include <algorithm>
#include <set>

#include "data/json/json.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "events/alarm_android.h"
#include "platform/debugger.h"

using engine::DateTime;
using engine::PlayerPrefs;

namespace Hollyfen {
namespace {

struct State {
  std::vector<Alarm::Entry> entrys;
  std::unique_ptr<AlarmBackend> backend;
  bool initialized = false;
};

// A function-local static is built on first use, so code running during static initialisation can
// reach it too.
State& S() {
  static State s;
  return s;
}

// The comma expression adds the reset hook as a side effect of initialising this constant.
const bool resetHooked = (engine::Engine::AddResetHook([] { Alarm::ResetForTests(); }), true);

AlarmBackend& Backend() {
  State& s = S();
  if (!s.backend) s.backend = std::make_unique<AlarmAndroid>();
  return *s.backend;
}

std::string KeyRecord(std::string_view key) { return std::string(Alarm::PREFIX) + std::string(key); }

}  // namespace

void Alarm::Init() {
  (void)resetHooked;
  State& s = S();
  s.initialized = true;
  Backend().Init();
  if (!PlayerPrefs::HasKey(storeKey)) return;
  const std::string text = PlayerPrefs::GetString(storeKey);
  try {
    // A throw comes before the assignment, so unreadable text leaves the list in memory as it was.
    s.entrys = JsonKit::Json::JsonReader::Deserialize<std::vector<Entry>>(text);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    const auto [line, column] = e.GetLineAndColumn(text);
    Debugger::LogError("Alarm.Init : the stored entries are unreadable and were not taken : " + std::string(e.what()) +
                       " Line:" + std::to_string(line) + "  Col:" + std::to_string(column));
  }
}

void Alarm::EnsureInit() {
  if (!S().initialized) Init();
}

void Alarm::Register(std::string_view key, const std::string& title, const std::string& message, DateTime time,
                     bool isSoundEnabled) {
  EnsureInit();
  // A time equal to now is refused too. The check stands before RegisterAt because that begins by
  // cancelling the key's old notification.
  if ((time - engine::WallClock::Now()).Ticks() <= 0) return;
  RegisterAt(key, title, message, time, isSoundEnabled);
}

void Alarm::Register(std::string_view key, const std::string& title, const std::string& message, double intervalHours,
                     bool isSoundEnabled) {
  EnsureInit();
  RegisterAt(key, title, message, engine::WallClock::Now().AddHours(intervalHours), isSoundEnabled);
}

// The fire time is taken as given, so a reminder set for 19:00:00 fires at 19:00:00 and not a tick early.
void Alarm::RegisterAt(std::string_view key, const std::string& title, const std::string& message, DateTime fireTime,
                       bool isSoundEnabled) {
  // Cancelling first frees the old index for reuse: with 0, 1 and 2 held and this key owning 1,
  // the new entry gets 1 again.
  Unregister(key);
  const int index = RegisterInternal(title, message, fireTime, isSoundEnabled);
  PlayerPrefs::SetInt(KeyRecord(key), index);
  // StoreEntries only sets its string, so this save covers both the new list and the key's index.
  PlayerPrefs::Save();
}

int Alarm::RegisterInternal(const std::string& title, const std::string& message, DateTime date, bool isSoundEnabled) {
  Debugger::Assert(!title.empty() && !message.empty(), "Alarm.RegisterInternal : title or message is empty");
  std::vector<Entry>& entrys = S().entrys;
  std::sort(entrys.begin(), entrys.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
  // The smallest index no entry holds (with unique indices, the first position whose entry differs).
  std::set<int> used;
  for (const Entry& e : entrys) used.insert(e.index);
  // Counts up from 0 to the first gap: with 0, 1 and 3 in use the result is 2, and with no entries
  // it is 0.
  int index = 0;
  while (used.count(index)) ++index;
  entrys.push_back({index, title, message, date});
  Backend().Register(index, title, message, date, isSoundEnabled);
  StoreEntries();
  return index;
}

void Alarm::Unregister(std::string_view key) {
  EnsureInit();
  const std::string record = KeyRecord(key);
  if (!PlayerPrefs::HasKey(record)) return;
  // The record is read before it is deleted, since it is the only link from the key to the index.
  UnregisterInternal(PlayerPrefs::GetInt(record));
  PlayerPrefs::DeleteKey(record);
  PlayerPrefs::Save();
}

void Alarm::UnregisterInternal(int index) {
  if (!Debugger::Assert(index >= 0, "Alarm.UnregisterInternal : index is negative")) return;
  // Copied out before the erase below, so the backend still receives the entry being cancelled.
  const std::vector<Entry> gone = GetUnregisterEntrys(index);
  Backend().Unregister(gone, index);
  std::erase_if(S().entrys, [index](const Entry& e) { return e.index == index; });
  StoreEntries();
}

std::vector<Alarm::Entry> Alarm::GetUnregisterEntrys(int index) {
  std::vector<Entry> found;
  for (const Entry& e : S().entrys)
    if (e.index == index) found.push_back(e);
  return found;
}

void Alarm::AllUnregister() {
  EnsureInit();
  Backend().AllUnregister(S().entrys);
  S().entrys.clear();
  StoreEntries();
  PlayerPrefs::Save();
}

// Does not trigger Init: before the first use the count is 0 even if the store holds entries.
int Alarm::AlarmCount() { return static_cast<int>(S().entrys.size()); }

// Refers to the live list, so a later registration or cancellation changes it and can invalidate
// iterators into it.
const std::vector<Alarm::Entry>& Alarm::entrys() { return S().entrys; }

void Alarm::StoreEntries() {
  JsonKit::Json::JsonWriterSettings compact;
  compact.PrettyPrint = false;
  std::string text;
  // The writer takes the text and the settings by address, so both are declared before it and
  // outlive it.
  JsonKit::Json::JsonWriter writer(&text, &compact);
  writer.Write(S().entrys);
  PlayerPrefs::SetString(storeKey, text);
}

void Alarm::SetBackend(std::unique_ptr<AlarmBackend> backend) {
  S().backend = std::move(backend);
  // Clearing the flag makes the next EnsureInit run Init on the new backend and read the store
  // again. After a null backend, Backend() creates the default one.
  S().initialized = false;
}

void Alarm::ResetForTests() { S() = State{}; }

}  // namespace Hollyfen
