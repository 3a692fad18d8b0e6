/*
 * Answers for the weekend quest in two ways. Calls about the running quest go to the object in one
 * shared slot, which Install fills and a reset empties. The dates, the level gate and the tables
 * for sprites, colours, items and texts are worked out here from the arguments, the clock or the
 * last level number. The tables take a block number and a colour, and the colour counts for normal
 * bubbles only.
 */
#include "puzzle/quest_helper.h"

#include <array>
#include <cstdint>

#include "engine/engine.h"
#include "platform/debugger.h"
#include "platform/installed_service.h"
#include "puzzle/bubble_type.h"
#include "scene/director.h"

using engine::DateTime;
using engine::TimeSpan;
using Hollyfen::Debugger;

namespace {

// Built on the first call, so code that runs during static initialisation in another source file
// can already use it.
Hollyfen::InstalledService<IWeekendQuestEvent>& Slot() {
  static Hollyfen::InstalledService<IWeekendQuestEvent> slot;
  return slot;
}

// Runs once during static initialisation; the comma expression only gives the call a value to
// store. From then on an engine reset also clears this front.
const bool resetHooked = (engine::Engine::AddResetHook([] { QuestHelper::ResetForTests(); }), true);

// Indexed by colour code 0..5. The names and tints below keep the same order, so a new colour
// needs an entry at the same place in all three.
constexpr std::array<const char*, 6> kBubbleSprites = {"bbl_red",    "bbl_green", "bbl_blue",
                                                       "bbl_orange", "bbl_pink",  "bbl_sky"};
constexpr std::array<const char*, 6> kColorNames = {"Red", "Green", "Blue", "Orange", "Pink", "Sky"};

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr std::array<engine::Color, 6> kColors = {Rgb(239, 2, 14),   Rgb(81, 225, 53), Rgb(39, 86, 255),
                                                  Rgb(254, 152, 35), Rgb(250, 0, 172), Rgb(0, 199, 214)};

// Guards the table lookups: a colour of -1, as a booster may carry, would turn into a huge index
// in the cast to size_t.
bool IsColorCode(int color) { return color >= 0 && color < static_cast<int>(kColorNames.size()); }

constexpr int kNormal = Code(BubbleType::Normal);
constexpr int kLightning = Code(BubbleType::Lightning);
constexpr int kFire = Code(BubbleType::Fire);
constexpr int kRainbow = Code(BubbleType::Rainbow);
constexpr int kBeam = Code(BubbleType::Beam);

}  // namespace

void QuestHelper::Install(std::unique_ptr<IWeekendQuestEvent> quest) { Slot().Install(std::move(quest)); }

IWeekendQuestEvent& QuestHelper::Current() { return Slot().Current(); }

DateTime QuestHelper::GetThisSaturday() {
  const DateTime today = engine::WallClock::Now().Date();
  // Sunday goes back one day, Monday two, ... Friday six; a Saturday is its own anchor.
  const int daysBack = (static_cast<int>(today.DayOfWeek()) + 1) % 7;
  // AddDays crosses month and year ends: Thursday 2 January 2025 gives (4 + 1) % 7 = 5 days back,
  // which is 28 December 2024.
  return today.AddDays(-daysBack);
}

// Strictly above: with 22 as the last level the gate is still closed, with 23 it opens.
bool QuestHelper::IsLevelGateOpen() { return Director::GetLastLevelNumber() > openAboveLevel; }

DateTime QuestHelper::GetWeekendStartDate(DateTime saturday) { return saturday + TimeSpan(7, 0, 0); }

// Two days and 19 hours, 67 hours after Saturday's midnight. Both window functions expect an
// anchor at 00:00.
DateTime QuestHelper::GetWeekendEndDate(DateTime saturday) { return saturday + TimeSpan(2, 19, 0, 0); }

// A normal bubble with a colour outside 0..5 matches none of the cases, so it ends in the error
// log and an empty name like an unknown kind.
std::string QuestHelper::GetSpriteName(int blockNumber, int color) {
  if (blockNumber == kNormal && IsColorCode(color)) return kBubbleSprites[static_cast<size_t>(color)];
  if (blockNumber == kLightning) return "icon_lightning";
  if (blockNumber == kFire) return "icon_bomb";
  if (blockNumber == kRainbow) return "icon_rainbow";
  if (blockNumber == kBeam) return "icon_beam";
  Debugger::LogError("Quest spriteName 추가해주세요. blockNumber : " + std::to_string(blockNumber));
  return "";
}

// Beam and fire have a fixed tint whatever colour comes with them. Lightning, rainbow, unknown
// kinds and bad colour codes all get the red of entry 0, without a log entry.
engine::Color QuestHelper::GetColor(int blockNumber, int color) {
  if (blockNumber == kBeam) return Rgb(0, 199, 214);
  if (blockNumber == kFire) return Rgb(254, 152, 35);
  if (blockNumber == kNormal && IsColorCode(color)) return kColors[static_cast<size_t>(color)];
  return kColors[0];
}

std::string QuestHelper::GetItemId(int blockNumber) {
  if (blockNumber == kLightning) return "lightning";
  if (blockNumber == kFire) return "fire";
  if (blockNumber == kRainbow) return "rainbow";
  if (blockNumber == kBeam) return "beam";
  return "";
}

// Takes the ids that GetItemId returns, plus "coin". Any other id is logged and gives an empty
// name.
std::string QuestHelper::GetRewardSpriteName(const std::string& id) {
  if (id == "coin") return "img_coin_s";
  if (id == "lightning") return "icon_lightning";
  if (id == "fire") return "icon_bomb";
  if (id == "rainbow") return "icon_rainbow";
  if (id == "beam") return "icon_beam";
  Debugger::LogError("Quest RewardSpriteName 추가해주세요. id : " + id);
  return "";
}

engine::Vector3 QuestHelper::GetRewardSpriteScale(const std::string& id) {
  return id == "coin" ? engine::Vector3(1.3f, 1.3f, 1) : engine::Vector3(1, 1, 1);
}

// Lightning and rainbow have no text of their own, so they log an error and get the text for red
// bubbles.
std::string QuestHelper::GetQuestDescription(int blockNumber, int color) {
  if (blockNumber == kNormal && IsColorCode(color))
    return std::string("Pop ") + kColorNames[static_cast<size_t>(color)] +
           " Bubbles from\nany levels you clear\nand get a reward!";
  if (blockNumber == kFire) return "Use Bombs from\nany levels you clear\nand get a reward!";
  if (blockNumber == kBeam) return "Use Beam Shots from\nany levels you clear\nand get a reward!";
  Debugger::LogError("Quest QuestDescription 추가해주세요");
  return "Pop Red Bubbles from\nany levels you clear\nand get a reward!";
}

// Covers the same kinds as GetQuestDescription, but its fallback shows "+++" in place of a colour
// name.
std::string QuestHelper::GetDescription(int blockNumber, int color) {
  if (blockNumber == kNormal && IsColorCode(color))
    return std::string("Are you sure?\nIf you don't clear the level,\nYou will lose the\n") +
           kColorNames[static_cast<size_t>(color)] + " Bubbles!";
  if (blockNumber == kFire) return "Are you sure?\nIf you don't clear the level,\nYou will lose the Bombs!";
  if (blockNumber == kBeam) return "Are you sure?\nIf you don't clear the level,\nYou will lose the Beam Shots!";
  Debugger::LogError("Quest Description 추가해주세요");
  return "Are you sure?\nIf you don't clear the level,\nYou will lose the\n+++ Bubbles!";
}

// Drops the installed quest together with the subscribers, so that no callback from one test fires
// in the next.
void QuestHelper::ResetForTests() {
  Slot().Reset();
  OnResetCount.Clear();
  OnCompleteWeekendQuest.Clear();
  OnCollect.Clear();
}
