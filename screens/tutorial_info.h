#pragma once
// The tutorial table: every step the tutorial popup can show, keyed by level number (from 1) and step
// number, built once. The play screen looks a step up when it is due, picks the screen object its target
// names and hands the row to "TutorialPopup".

#include <string>
#include <string_view>
#include <vector>

#include "platform/point.h"

class TutorialInfo {
 public:
  enum class ArrowDirection { Up = 0, Down = 1, RightUp = 2, RightDown = 3, Left = 4, None = 5 };

  // The popup's two looks.
  static constexpr std::string_view kSmall = "small";  // a speech box over the level
  static constexpr std::string_view kFull = "full";    // a page with a picture, a title and a text

  // Targets a step points at; the play screen passes the object each one names.
  static constexpr std::string_view kGuide = "guide";      // the shooter, aimed by the sweeping finger
  static constexpr std::string_view kGuide2 = "guide2";    // the left wall, aimed at by the finger
  static constexpr std::string_view kShooter = "shooter";
  static constexpr std::string_view kPoint = "point";      // the bubble at the row's point
  static constexpr std::string_view kSwitch = "switch";    // the shooter's bubble-switch box
  static constexpr std::string_view kFire = "fire";
  static constexpr std::string_view kBeam = "beam";
  static constexpr std::string_view kRainbow = "rainbow";
  static constexpr std::string_view kLightning = "lightning";
  static constexpr std::string_view kNull = "null";        // nothing
  static constexpr std::string_view kNone = "none";        // nothing, and no arrow either

  // One step, fields in the table's order. The defaults are overridden by every row.
  struct Tutorial {
    int num = 0;   // level number, from 1
    int step = 0;  // within the level
    std::string popupType{kFull};
    std::string spriteName = "level_1";  // the picture of a full page
    std::string title;
    std::string message;
    std::string arrowType{kNone};
    ArrowDirection arrowDirection = ArrowDirection::None;
    bool isFinger = false;
    Point point{1, 1};  // a board cell, for the target "point"
    bool isMask = false;
    int maskSize = 1;  // the spotlight is scaled to 2 x maskSize
    bool isShowBg = true;  // dim the level, and slide the popup away when it closes
    float posY = 5.5f;     // height of the speech box
    // The string-table keys of the title and the message: what the popup shows, in the player's
    // language (the English texts are the two fields above).
    std::string titleKey;
    std::string messageKey;
  };

  // All 24 rows, in level order.
  static const std::vector<Tutorial>& tutorials();
  // The first row of that level and step; none when the level has no such step.
  static const Tutorial* GetTutorial(int num, int step);
};
