/*
 * Builds the tutorial rows in code and finds them by level and step. Two base builders fill a row,
 * Small for speech boxes and Full for picture pages; Pointer, Guide and CheckIt fix the arguments
 * their rows share. Build lists the rows, tutorials() keeps the one table, and GetTutorial hands
 * out pointers into it.
 */
#include "screens/tutorial_info.h"

namespace {

using Arrow = TutorialInfo::ArrowDirection;
using Tutorial = TutorialInfo::Tutorial;

// Guide rows use this height, Pointer rows the low one.
constexpr float kBoxOverGuide = 5.5f;  // the speech box high up, out of the finger's way
constexpr float kBoxLow = 2;

// A speech box; the mask size of a row without a mask is kept as the table gives it.
Tutorial Small(int num, int step, std::string_view message, std::string_view key, std::string_view target, Arrow arrow,
               bool finger, bool isMask, int maskSize, bool showBg, float posY) {
  // A new Tutorial starts with defaults meant for a full page, such as popupType "full" and
  // spriteName "level_1", so these must be overwritten here. The title and its key stay empty.
  Tutorial t;
  t.num = num;
  t.step = step;
  t.popupType = TutorialInfo::kSmall;
  t.spriteName.clear();
  t.message = message;
  t.messageKey = key;
  t.arrowType = target;
  t.arrowDirection = arrow;
  t.isFinger = finger;
  t.point = {0, 0};
  t.isMask = isMask;
  t.maskSize = maskSize;
  t.isShowBg = showBg;
  t.posY = posY;
  return t;
}

// The common speech box: an arrow down at the target, the spotlight of size 2 on it, the level dimmed.
Tutorial Pointer(int num, int step, std::string_view message, std::string_view key, std::string_view target,
                 Arrow arrow = Arrow::Down) {
  // No finger, mask on, background dimmed. Mask size 2 gives a spotlight scale of 4. The arrow can
  // be turned off, as the rows aimed at the shooter do, while the spotlight stays.
  return Small(num, step, message, key, target, arrow, false, true, 2, true, kBoxLow);
}

// A finger that shows an aim, over the level as it is.
Tutorial Guide(int num, std::string_view message, std::string_view key, std::string_view target) {
  // The step is fixed at 0, so a level can have one reachable row of this kind. The mask is off
  // and the 2 is merely carried along.
  return Small(num, 0, message, key, target, Arrow::None, true, false, 2, false, kBoxOverGuide);
}

// The arrow direction is None whatever the target: row 19, step 5 names the lightning target but
// still draws no arrow. isFinger keeps its default, false.
Tutorial Full(int num, int step, std::string_view picture, std::string_view title, std::string_view titleKey,
              std::string_view message, std::string_view key, std::string_view target = TutorialInfo::kNull) {
  Tutorial t;
  t.num = num;
  t.step = step;
  t.popupType = TutorialInfo::kFull;
  t.spriteName = picture;
  t.title = title;
  t.titleKey = titleKey;
  t.message = message;
  t.messageKey = key;
  t.arrowType = target;
  t.arrowDirection = Arrow::None;
  t.point = {0, 0};
  t.isMask = false;
  t.maskSize = 1;
  t.isShowBg = true;
  t.posY = 0;
  return t;
}

// These pages share one title and its key, sit at step 0 and have no target, so a new one needs
// just a level, a picture and a message.
Tutorial CheckIt(int num, std::string_view picture, std::string_view message, std::string_view key) {
  return Full(num, 0, picture, "Check It!", "tuto_check_it", message, key);
}

std::vector<Tutorial> Build() {
  using T = TutorialInfo;
  // Step numbers need not start at 0 or be consecutive: level 2 has 1 and 2, level 6 has 3 and 4,
  // level 12 has 0, 5 and 6. Counting up from 0 until a lookup fails would miss rows. Each level
  // and step pair must stay unique, since a later duplicate would never be found.
  return {
      Guide(1, "Tap to pop bubbles!", "tuto_1_0", T::kGuide),
      Pointer(2, 1, "If you dropped 20+ bubbles,\nyou can get the bomb!", "tuto_2_1", T::kFire),
      Pointer(2, 2, "The bomb explodes\nnearby bubbles!", "tuto_2_2", T::kShooter, Arrow::None),
      Pointer(3, 0, "Tap here to switch bubbles!", "tuto_3_0", T::kSwitch),
      Guide(4, "Bounce off walls\nto pop the bubbles!", "tuto_4_0", T::kGuide2),
      Pointer(6, 3, "If you made 7 combo,\nyou can get the beam shot!", "tuto_6_3", T::kBeam),
      Pointer(6, 4, "The beam shot blasts\neverything in its way", "tuto_6_4", T::kShooter, Arrow::None),
      CheckIt(11, "img_tuto_metal", "Metal Bubbles can't be popped.\nTry to drop it!", "tuto_11_0"),
      Pointer(12, 0, "New item, Rainbow is unlocked.\nUnlimited use on this level only.", "tuto_12_0", T::kRainbow),
      Full(12, 5, "img_tuto_rainbow", "New item!", "tuto_new_item", "Rainbow Bubbles can be\nmatched with any color!",
           "tuto_12_5"),
      Pointer(12, 6, "Don't forget to use the item!", "tuto_use_item", T::kRainbow),
      Pointer(19, 0, "New item, Lightning is unlocked.\nUnlimited use on this level only.", "tuto_19_0", T::kLightning),
      Full(19, 5, "img_tuto_lightning", "New item!", "tuto_new_item",
           "Lightning Bubbles remove\na row of bubbles when popped!", "tuto_19_5", T::kLightning),
      Pointer(19, 6, "Don't forget to use the item!", "tuto_use_item", T::kLightning),
      CheckIt(31, "img_tuto_ice", "Pop bubbles next to\nFrozen Bubble to reveal\nbubbles of the same color!", "tuto_31_0"),
      CheckIt(71, "img_tuto_spike", "Black holes suck unmatched\nbubbles that are shot close to it.", "tuto_71_0"),
      CheckIt(131, "img_tuto_morph", "Morph Bubbles change color\nevery move!", "tuto_131_0"),
      CheckIt(221, "img_tuto_ghost", "When the ghosts are\ntransparent you can't match it!", "tuto_221_0"),
      CheckIt(281, "img_tuto_cloud", "Clouds can hold up other\nbubbles. Hit them to drop\neverything they're touching!",
              "tuto_281_0"),
      CheckIt(341, "img_tuto_wood", "Hit Wood Bubbles with\nany bubble to weaken\nand break it!", "tuto_341_0"),
      CheckIt(521, "img_tuto_minus", "Don't Pop the (-) Bubble\nor you will lose 2 moves!", "tuto_521_0"),
      CheckIt(571, "img_tuto_plus", "Pop the (+) Bubble\nto get 2 moves!", "tuto_571_0"),
      CheckIt(611, "img_tuto_duo", "Duo Bubbles must be\nmatched twice.", "tuto_611_0"),
      CheckIt(641, "img_tuto_paint", "When Paint Bubble Popped,\ncolor of surrounding bubbles\nchange randomly.",
              "tuto_641_0"),
  };
}

}  // namespace

const std::vector<Tutorial>& TutorialInfo::tutorials() {
  // Built on the first call and constant afterwards, so the row pointers GetTutorial returns stay
  // valid until the program's static objects are destroyed.
  static const std::vector<Tutorial> table = Build();
  return table;
}

// Scans from the top and needs both numbers to match: (12, 5) finds the rainbow page, while (2, 0)
// and any step of level 5 give null, which the caller must check. The table owns the row.
const Tutorial* TutorialInfo::GetTutorial(int num, int step) {
  for (const Tutorial& t : tutorials())
    if (t.num == num && t.step == step) return &t;
  return nullptr;
}
