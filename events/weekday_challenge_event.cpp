/*
 * Runs a challenge of five cleared levels that is drawn for a week and kept as one slash-separated
 * preference string. Init refreshes the calendar, sorts the cleared levels into buckets, then
 * restores the set from the string or draws a new one; the save methods later rewrite single
 * fields. The slots in weekdaysLevels and the stored record describe the same set, so a state
 * change goes to both. The year and week taken from saturday tell whether the record is current,
 * so Init has to run before the slots are read or saved.
 */
#include "events/weekday_challenge_event.h"

#include <algorithm>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/player_prefs.h"
#include "events/event_window.h"
#include "events/record_text.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "puzzle/quest_helper.h"
#include "scene/director.h"
#include "screens/challenge_helper.h"

using engine::PlayerPrefs;
using Hollyfen::Debugger;
using Hollyfen::HFTool;

namespace {

// Record fields, counted from 0.
constexpr size_t kYear = 0;
constexpr size_t kWeek = 1;
constexpr size_t kRewardTaken = 2;
constexpr size_t kDifficulty = 3;
constexpr size_t kItem = 4;
constexpr size_t kFirstSlot = 5;
// 5 + 5 = 10 fields, the same count as in noRecord; a record with another count is treated as
// unreadable.
constexpr size_t kFieldCount = kFirstSlot + WeekdayChallengeEvent::slotCount;

// Running weights of the reward draw and the item each row gives.
struct RewardRow {
  int below;
  int item;
};
// The first row whose bound exceeds the draw wins: 40 fails 33, passes 58 and gives item 7. The
// bounds must stay ascending, with 100 last.
constexpr std::array<RewardRow, 4> kRewardRows = {{{33, 8}, {58, 7}, {83, 5}, {100, 12}}};

// Before the first draw this gives noRecord, whose year 0 matches no current week, so Init goes on
// to draw a set.
std::string StoredRecord() {
  return PlayerPrefs::GetString(WeekdayChallengeEvent::recordKey, WeekdayChallengeEvent::noRecord);
}

// Only sets the preference; the callers follow with Save, so related keys are written together.
void StoreRecord(const std::vector<std::string>& fields) {
  PlayerPrefs::SetString(WeekdayChallengeEvent::recordKey, RecordText::Join(fields, '/'));
}

// A slot entry with its first two numbers kept and `state` as the third; none when it has no two numbers.
std::optional<std::string> WithState(const std::string& entry, CHALLENGELEVEL_STATE state) {
  const std::vector<std::string> parts = RecordText::Split(entry, ',');
  if (parts.size() < 2) return std::nullopt;
  return parts[0] + "," + parts[1] + "," + std::to_string(static_cast<int>(state));
}

// A missing or unreadable field counts as 0.
int FieldOrZero(const std::vector<std::string>& fields, size_t field) {
  return field < fields.size() ? RecordText::ParseInt(fields[field]).value_or(0) : 0;
}

}  // namespace

bool WeekdayChallengeEvent::IsShowWeekdaysQuest() {
  if (!ChallengeHelper::IsLevelGateOpen()) return false;
  // Refreshes the anchor that Init, YearText and WeeksText depend on. With the level gate closed
  // it keeps its earlier value.
  saturday = QuestHelper::GetThisSaturday();
  return EventWindow::IsOpen(ChallengeHelper::GetWeekdaysStartDate(saturday),
                             ChallengeHelper::GetWeekdaysEndDate(saturday), firstOpeningKey);
}

void WeekdayChallengeEvent::Init() {
  isNewWeekdaysQuest = false;
  isShowWeekdaysQuest = IsShowWeekdaysQuest();
  if (!isShowWeekdaysQuest) return;
  // Whole weeks by integer division: a Saturday on day 45 gives 6. The year comes from the same
  // Saturday, so a week ending on 4 January is stored as week 0 of the new year.
  weeks = saturday.DayOfYear() / 7;
  // Has to come before SetWeekdaysLevels, which draws from these buckets.
  InitLevelsForDifficulty();
  const std::vector<std::string> fields = RecordText::Split(StoredRecord(), '/');
  // After a restart the slots in memory are empty, so even a current record goes through
  // SetWeekdaysLevels, which restores it. With five slots and a current record, the set in memory
  // stays.
  if (weekdaysLevels.size() != slotCount || fields.size() != kFieldCount || fields[kYear] != YearText() ||
      fields[kWeek] != WeeksText())
    SetWeekdaysLevels();
  // Too few cleared levels for five distinct slots: no challenge this week.
  if (weekdaysLevels.size() != slotCount) {
    isShowWeekdaysQuest = false;
    return;
  }
  // A rewarded challenge stays hidden for the rest of its week.
  const std::vector<std::string> now = RecordText::Split(StoredRecord(), '/');
  if (now.size() > kRewardTaken && now[kRewardTaken] == "1") isShowWeekdaysQuest = false;
}

void WeekdayChallengeEvent::InitLevelsForDifficulty() {
  if (!levelsForDifficulty.empty()) return;
  // Indexing creates the five empty buckets, so later calls return early even if no level fits
  // one.
  for (int d = 1; d <= bucketCount; ++d) levelsForDifficulty[d];
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (!root) return;
  for (size_t p = 0; p < root->packages.size(); ++p) {
    Data::Package* package = root->packages[p].get();
    // Only the run of unlocked packages from the start counts.
    if (!package || package->record().locked) break;
    for (size_t n = 0; n < package->levels.size(); ++n) {
      Data::Level* level = package->levels[n].get();
      // The first uncleared level ends this package only; the next package is still searched.
      if (!level || !level->record().isClear) break;
      if (level->d < 1 || level->d > bucketCount) continue;
      levelsForDifficulty[level->d].push_back(level);
      placeOf[level] = {p, n};
    }
  }
}

void WeekdayChallengeEvent::SetWeekdaysLevels() {
  // IsTaken looks in this list, so slots left from an earlier set would wrongly block their levels
  // in the new draw.
  weekdaysLevels.clear();
  const std::string stored = StoredRecord();
  const std::vector<std::string> fields = RecordText::Split(stored, '/');
  Debugger::Assert(fields.size() == kFieldCount, stored);
  if (fields.size() == kFieldCount && fields[kYear] == YearText() && fields[kWeek] == WeeksText()) {
    if (Restore(fields)) return;
    Debugger::LogError(
        "ChallengeHelper : the stored challenge names levels the game does not have, a new one is drawn : " + stored);
  }

  const int difficulty = GetRandomDifficultyIndex();
  const int item = GetRewardItemType();
  // The third field starts at 0, reward not taken. Level set 1 and item 7 in week 20 give
  // "year/20/0/1/7/", and the slots follow.
  std::string text =
      YearText() + "/" + WeeksText() + "/0/" + std::to_string(difficulty) + "/" + std::to_string(item) + "/";
  const std::array<int, slotCount>& buckets = GetDifficulty(difficulty);
  for (int slot = 0; slot < slotCount; ++slot) {
    Data::Level* level = DrawLevel(buckets[static_cast<size_t>(slot)]);
    if (!level) {
      // Nothing is stored: the record keeps what it held, and the next Init tries again.
      Debugger::Assert(false, "GetWeekdaysLevels.levelCount is " + std::to_string(weekdaysLevels.size()));
      weekdaysLevels.clear();
      return;
    }
    // Added before the next slot is drawn, so that IsTaken keeps the five levels distinct.
    weekdaysLevels.emplace_back(level, CHALLENGELEVEL_STATE::LOCK);
    const auto& [package, position] = placeOf.at(level);
    text += std::to_string(package) + "," + std::to_string(position) + ",0";
    // Separators go only between slots: 5 + 4 = 9 slashes make the ten fields the readers expect.
    if (slot < slotCount - 1) text += "/";
  }
  // Reached only with five slots filled, so a partial set is never stored. The failure count
  // restarts with the new set.
  isNewWeekdaysQuest = true;
  weekdaysQuestFailCount = 0;
  PlayerPrefs::SetInt(failCountKey, 0);
  PlayerPrefs::SetString(recordKey, text);
  PlayerPrefs::Save();
}

bool WeekdayChallengeEvent::Restore(const std::vector<std::string>& fields) {
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (!root) return false;
  // Built aside and moved in at the end, so a bad field leaves weekdaysLevels untouched and the
  // caller can draw instead.
  WeekdaysLevels restored;
  for (size_t f = kFirstSlot; f < kFieldCount; ++f) {
    const std::vector<std::string> parts = RecordText::Split(fields[f], ',');
    if (parts.size() != 3) return false;
    const std::optional<int> p = RecordText::ParseInt(parts[0]);
    const std::optional<int> n = RecordText::ParseInt(parts[1]);
    const std::optional<int> state = RecordText::ParseInt(parts[2]);
    // The state is checked before its cast to the enum, and negative indices before their cast to
    // size_t, where they would become huge.
    if (!p || !n || !state || *p < 0 || *n < 0 || *state < 0 || *state > static_cast<int>(CHALLENGELEVEL_STATE::CLEAR))
      return false;
    if (static_cast<size_t>(*p) >= root->packages.size() || !root->packages[static_cast<size_t>(*p)]) return false;
    const auto& levels = root->packages[static_cast<size_t>(*p)]->levels;
    if (static_cast<size_t>(*n) >= levels.size() || !levels[static_cast<size_t>(*n)]) return false;
    Data::Level* level = levels[static_cast<size_t>(*n)].get();
    // A repeated level would break the rule of five distinct slots, so the whole record is
    // refused.
    if (std::any_of(restored.begin(), restored.end(), [&](const auto& slot) { return slot.first == level; }))
      return false;
    restored.emplace_back(level, static_cast<CHALLENGELEVEL_STATE>(*state));
  }
  weekdaysLevels = std::move(restored);
  weekdaysQuestFailCount = PlayerPrefs::GetInt(failCountKey, 0);
  return true;
}

int WeekdayChallengeEvent::GetRandomDifficultyIndex() {
  // Up to 120 it is set 0; at 150 the draw is between sets 0 and 1, at 200 among all three. Rand
  // leaves out its upper bound.
  const int last = Director::GetLastLevelNumber();
  if (last <= 120) return 0;
  return HFTool::Rand(0, last > 180 ? 3 : 2);
}

const std::array<int, WeekdayChallengeEvent::slotCount>& WeekdayChallengeEvent::GetDifficulty(int index) {
  // An index outside the table takes the nearest set: -1 gives set 0 and 7 gives set 2.
  return difficulties[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(difficulties.size()) - 1))];
}

int WeekdayChallengeEvent::GetRewardItemType() {
  const int r = HFTool::Rand(0, 100);
  for (const RewardRow& row : kRewardRows)
    if (row.below > r) return row.item;
  return kRewardRows.back().item;
}

bool WeekdayChallengeEvent::IsTaken(const Data::Level* level) const {
  return std::any_of(weekdaysLevels.begin(), weekdaysLevels.end(),
                     [level](const auto& slot) { return slot.first == level; });
}

Data::Level* WeekdayChallengeEvent::DrawLevel(int bucket) {
  // A bucket too thin for the set lends the slot to the nearest lower bucket, then to the higher ones.
  if (Data::Level* level = DrawFromBucket(bucket)) return level;
  // For bucket 3 the order is 3, 2, 1, 4, 5; null means that no bucket has a free level left.
  for (int lower = bucket - 1; lower >= 1; --lower)
    if (Data::Level* level = DrawFromBucket(lower)) return level;
  for (int higher = bucket + 1; higher <= bucketCount; ++higher)
    if (Data::Level* level = DrawFromBucket(higher)) return level;
  return nullptr;
}

Data::Level* WeekdayChallengeEvent::DrawFromBucket(int bucket) {
  auto it = levelsForDifficulty.find(bucket);
  if (it == levelsForDifficulty.end()) return nullptr;
  const std::vector<Data::Level*>& levels = it->second;
  // Collected first, so a bucket without a free level returns null at once and DrawLevel moves on.
  std::vector<Data::Level*> free;
  for (Data::Level* level : levels)
    if (!IsTaken(level)) free.push_back(level);
  if (free.empty()) return nullptr;
  // A level already taken by another slot is drawn again, a bounded number of times.
  for (int draw = 0; draw < maxRedraws; ++draw) {
    Data::Level* level = levels[static_cast<size_t>(HFTool::Rand(0, static_cast<int>(levels.size())))];
    if (!IsTaken(level)) return level;
  }
  // With four of five levels taken, all sixteen redraws miss about 3 percent of the time; this
  // pick still fills the slot.
  return free[static_cast<size_t>(HFTool::Rand(0, static_cast<int>(free.size())))];
}

const IWeekdayChallengeEvent::WeekdaysLevels& WeekdayChallengeEvent::GetWeekdaysLevels() {
  // A failed draw leaves the list empty, so callers may get no slots, and the next call tries
  // again.
  if (weekdaysLevels.size() != slotCount) SetWeekdaysLevels();
  return weekdaysLevels;
}

Data::Level* WeekdayChallengeEvent::GetLevel(int index) {
  // Null also before a set exists, when the list is empty.
  if (index < 0 || static_cast<size_t>(index) >= weekdaysLevels.size()) return nullptr;
  return weekdaysLevels[static_cast<size_t>(index)].first;
}

void WeekdayChallengeEvent::UpdateWeekdaysLevels(int index, CHALLENGELEVEL_STATE state) {
  if (!Debugger::Assert(index >= 0 && static_cast<size_t>(index) < weekdaysLevels.size(),
                        "ChallengeHelper.UpdateWeekdaysLevels : no level in slot " + std::to_string(index)))
    return;
  weekdaysLevels[static_cast<size_t>(index)].second = state;
}

void WeekdayChallengeEvent::SaveWeekdaysQuestLevelInfo(int index, CHALLENGELEVEL_STATE state) {
  // Memory changes first; if the record then proves unreadable, the new state lasts for this run
  // only.
  UpdateWeekdaysLevels(index, state);
  const std::string stored = StoredRecord();
  std::vector<std::string> fields = RecordText::Split(stored, '/');
  std::optional<std::string> entry;
  if (index >= 0 && index < slotCount && fields.size() == kFieldCount)
    entry = WithState(fields[kFirstSlot + static_cast<size_t>(index)], state);
  if (!Debugger::Assert(entry.has_value(), "SaveWeekdaysQuestLevelInfo data error : " + stored)) return;
  // Slot 2 is field 5 + 2 = 7. Its package and position stay, so the record still names the same
  // level.
  fields[kFirstSlot + static_cast<size_t>(index)] = *entry;
  StoreRecord(fields);
  PlayerPrefs::Save();
}

void WeekdayChallengeEvent::SaveWeekdaysQuestGetReward() {
  const std::string stored = StoredRecord();
  std::vector<std::string> fields = RecordText::Split(stored, '/');
  if (!Debugger::Assert(fields.size() == kFieldCount, "SaveWeekdaysQuestGetReward data error : " + stored)) return;
  // Only the record changes here; isShowWeekdaysQuest keeps its value until Init reads the field
  // again.
  fields[kRewardTaken] = "1";
  StoreRecord(fields);
  PlayerPrefs::Save();
}

void WeekdayChallengeEvent::WeekdaysQuestFail() {
  const std::string stored = StoredRecord();
  std::vector<std::string> fields = RecordText::Split(stored, '/');
  const bool readable = Debugger::Assert(fields.size() == kFieldCount, "WeekdaysQuestFail data error : " + stored);
  // One failure locks all the slots again, including cleared ones; the levels themselves stay.
  for (auto& slot : weekdaysLevels) slot.second = CHALLENGELEVEL_STATE::LOCK;
  ++weekdaysQuestFailCount;
  PlayerPrefs::SetInt(failCountKey, weekdaysQuestFailCount);
  // The failure is counted and saved even when the record is unreadable; only the rewrite of its
  // slots is skipped.
  if (readable) {
    for (size_t f = kFirstSlot; f < kFieldCount; ++f)
      if (std::optional<std::string> entry = WithState(fields[f], CHALLENGELEVEL_STATE::LOCK)) fields[f] = *entry;
    StoreRecord(fields);
  }
  PlayerPrefs::Save();
}

std::array<int, 2> WeekdayChallengeEvent::GetWeekdaysReward() {
  const std::string stored = StoredRecord();
  const std::vector<std::string> fields = RecordText::Split(stored, '/');
  // A broken record pays nothing.
  if (!Debugger::Assert(fields.size() == kFieldCount, "GetWeekdaysReward data error : " + stored)) return {0, 0};
  // Coins first, then the item number: level sets 0, 1 and 2 pay 20, 30 and 40 coins.
  return {FieldOrZero(fields, kDifficulty) * 10 + 20, FieldOrZero(fields, kItem)};
}

int WeekdayChallengeEvent::GetDifficultyIndex() {
  const std::string stored = StoredRecord();
  const std::vector<std::string> fields = RecordText::Split(stored, '/');
  Debugger::Assert(fields.size() == kFieldCount, "GetWeekdaysReward data error : " + stored);
  // An unreadable difficulty field gives 0, the same number as the first level set.
  return FieldOrZero(fields, kDifficulty);
}

std::string WeekdayChallengeEvent::GetLevelIndices() {
  std::string text;
  for (const auto& [level, state] : weekdaysLevels) {
    if (!text.empty()) text += "/";
    // One is added to each number, so levels numbered 9 and 14 read "10/15". The pointers are not
    // null, since drawing and restoring both refuse null levels.
    text += std::to_string(level->levelNumber + 1);
  }
  return text;
}

bool WeekdayChallengeEvent::IsGetWeekdaysQuestReward() {
  const std::vector<std::string> fields = RecordText::Split(StoredRecord(), '/');
  // Only this week's record can say this week's reward is taken; last week's says nothing about it.
  const engine::DateTime anchor = QuestHelper::GetThisSaturday();
  // Works from a fresh anchor, not from saturday and weeks, so it can answer before Init. The
  // division by 7 has to match the one in Init, or a taken reward would not be recognised.
  return fields.size() > kRewardTaken && fields[kRewardTaken] == "1" &&
         fields[kYear] == std::to_string(anchor.Year()) && fields[kWeek] == std::to_string(anchor.DayOfYear() / 7);
}

// Init, the draw and the restore check all compare or write this text, so its form must stay the
// same as in stored records.
std::string WeekdayChallengeEvent::YearText() const { return std::to_string(saturday.Year()); }

std::string WeekdayChallengeEvent::WeeksText() const { return std::to_string(weeks); }
