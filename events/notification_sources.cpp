/*
 * Answers what a notification needs to know: whether notices are on, when rewards and offers fall
 * due, and whether the weekly events still have something to give. The answers come from stored
 * preferences, the player's record, the wallet and the two event fronts, and are read afresh on
 * each call. Both events are measured from one anchor, the Saturday given by QuestHelper. Absent
 * data leads to a default or an empty optional, so callers need no check of their own that data is
 * loaded.
 */
#include "events/notification_sources.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/player_prefs.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

constexpr std::string_view kStoredTimeForm = "yyyy/MM/dd HH:mm:ss";
// Serves both as the default for a missing preference and as the record's own mark for "no time
// stored".
constexpr std::string_view kNone = "NONE";

// Keys of the features read here.
constexpr std::string_view kRewardTimeKey = "REWARD_TIME";
constexpr std::string_view kSpinRewardTimeKey = "SPIN_REWARD_TIME";
constexpr std::string_view kSpecialOfferItem = "specialoffer1";
constexpr std::string_view kWeekendQuestKey = "WEEKEND_QUEST";
// The quest set of the week of Valentine's Day.
constexpr size_t kValentineQuestSet = 2;

Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }

// Null while no data or no user data is loaded; each caller picks its own answer for that case.
// The pointer leads into the loaded root, so it is fetched per call and not kept.
const Data::UserDataRecord* PlayerRecord() {
  Data::Root* root = Root();
  return root && root->userdata ? &root->userdata->record() : nullptr;
}

// Empty both for a key never stored and for text that does not parse in the expected form.
std::optional<DateTime> StoredTime(std::string_view key) {
  const std::string text = PlayerPrefs::GetString(key, kNone);
  if (text == kNone) return std::nullopt;
  return DateTime::ParseExact(text, kStoredTimeForm);
}

// The first `count` fields of a stored record as decimal numbers; none when the record has fewer or one
// of them is not a whole number.
std::optional<std::vector<int>> Fields(const std::string& text, char separator, size_t count) {
  // With a comma and a count of 3, "2024,44,3,17" gives 2024, 44 and 3, and the fourth field is
  // not looked at.
  std::vector<int> fields;
  for (size_t start = 0; fields.size() < count;) {
    // After the last field `start` is one past the text's size, which is how a record with too few
    // fields is noticed. A start equal to the size is let through and fails below as an empty
    // field.
    if (start > text.size()) return std::nullopt;
    // Without the clamp the last field, which has no separator after it, would end at npos, far
    // outside the text.
    const size_t end = std::min(text.find(separator, start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [at, error] = std::from_chars(first, last, value);
    // Refuses an empty field, a number too large for int and trailing characters such as the "x"
    // in "12x".
    if (first == last || error != std::errc() || at != last) return std::nullopt;
    fields.push_back(value);
    start = end + 1;
  }
  return fields;
}

// The week of a live-event record: the anchor's year and its day of the year divided by 7.
int Week(DateTime anchor) { return anchor.DayOfYear() / 7; }

// The year is compared too, because week numbers repeat every year. The size test comes first,
// since it guards the two reads after it.
bool IsThisWeek(const std::vector<int>& fields, DateTime anchor) {
  return fields.size() >= 2 && fields[0] == anchor.Year() && fields[1] == Week(anchor);
}

// This week's quest set: the Valentine set in the week of February 14, else the week's turn.
const Data::WeekendQuests* QuestSetOfTheWeek(DateTime anchor) {
  Data::Root* root = Root();
  if (!root || root->weekendQuests.empty()) return nullptr;
  const auto& sets = root->weekendQuests;
  const TimeSpan toValentine = DateTime(engine::WallClock::Now().Year(), 2, 14) - anchor;
  // Holds when February 14 is the anchor day or one of the six days after it: the anchor February
  // 10, 2024 is 4 days before and qualifies, February 3 is 11 days before and does not. With fewer
  // than three sets that week has no quest set.
  if (toValentine.Ticks() >= 0 && toValentine.Days() < 7)
    return kValentineQuestSet < sets.size() ? &sets[kValentineQuestSet] : nullptr;
  // The sets take turns by week number: November 9, 2024 is day 314, so week 44, and with five
  // sets 44 % 5 picks index 4.
  return &sets[static_cast<size_t>(Week(anchor)) % sets.size()];
}

}  // namespace

// Notices count as on until a loaded record says otherwise.
bool NotificationSources::IsNoticeOn() {
  const Data::UserDataRecord* record = PlayerRecord();
  return !record || record->notice;
}

std::optional<DateTime> NotificationSources::GetRewardTime() { return StoredTime(kRewardTimeKey); }

std::optional<DateTime> NotificationSources::GetSpinRewardTime() { return StoredTime(kSpinRewardTimeKey); }

// There is no time to report when the offer was not opened, has no stored time, or the player
// already holds its item.
std::optional<DateTime> NotificationSources::GetSpecialOfferEnd() {
  const Data::UserDataRecord* record = PlayerRecord();
  if (!record || !record->isOpendSpecialOffer || record->specialOfferImpressionTime == kNone ||
      Hollyfen::Wallet::GetItemCount(kSpecialOfferItem) > 0)
    return std::nullopt;
  // Unlike StoredTime, text that does not parse becomes the earliest date and not an empty result,
  // so a caller sees a time long past.
  return DateTime::ParseExact(record->specialOfferImpressionTime, kStoredTimeForm).value_or(DateTime::MinValue());
}

// Without a record the answer is no, the opposite default to IsNoticeOn.
bool NotificationSources::IsHolidayPackUnbought() {
  const Data::UserDataRecord* record = PlayerRecord();
  return record && record->isOpendHolidayPack && !record->isBuyHolidayPack;
}

DateTime NotificationSources::GetThisSaturday() { return QuestHelper::GetThisSaturday(); }

DateTime NotificationSources::GetWeekendStartDate() { return QuestHelper::GetWeekendStartDate(GetThisSaturday()); }

DateTime NotificationSources::GetWeekendEndDate() { return QuestHelper::GetWeekendEndDate(GetThisSaturday()); }

// The anchor is read once, so the quest set and the progress are judged against the same week.
bool NotificationSources::IsGetWeekendQuestAllReward() {
  const DateTime anchor = GetThisSaturday();
  const Data::WeekendQuests* set = QuestSetOfTheWeek(anchor);
  if (!set) return false;
  // year, week, completed stages, progress
  const std::optional<std::vector<int>> progress = Fields(PlayerPrefs::GetString(kWeekendQuestKey, "0,0,0,0"), ',', 3);
  // A missing, malformed or older record counts as no stage completed: "2024,43,3,0" read in week
  // 44 gives 0, while "2024,44,3,0" gives 3, enough for a set of three stages.
  const int completed = progress && IsThisWeek(*progress, anchor) ? (*progress)[2] : 0;
  return completed >= static_cast<int>(set->quests.size());
}

// The challenge's window is worked out from the quest's Saturday, which keeps both events on the
// same week.
DateTime NotificationSources::GetWeekdaysStartDate() { return ChallengeHelper::GetWeekdaysStartDate(GetThisSaturday()); }

DateTime NotificationSources::GetWeekdaysEndDate() { return ChallengeHelper::GetWeekdaysEndDate(GetThisSaturday()); }

bool NotificationSources::IsGetWeekdaysQuestReward() { return ChallengeHelper::IsGetWeekdaysQuestReward(); }
