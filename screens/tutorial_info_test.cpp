// The tutorial table: its 24 rows field by field, the lookup, and the texts the popup shows, which come
// from the string table and must say in English what the table says.
#include "screens/tutorial_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/test_support.h"
#include "platform/invariant_text.h"
#include "scene/locale.h"
#include "sdk/system_language.h"

namespace {

using Arrow = TutorialInfo::ArrowDirection;

// None and a value outside the listed ones both read "None", so Describe can't tell them apart.
const char* Name(Arrow a) {
  switch (a) {
    case Arrow::Up: return "Up";
    case Arrow::Down: return "Down";
    case Arrow::RightUp: return "RightUp";
    case Arrow::RightDown: return "RightDown";
    case Arrow::Left: return "Left";
    default: return "None";
  }
}

// Flattens a row to one line so that a mismatch prints as readable text. The title, the message
// and their keys are left out; the two tests further down check those texts.
std::string Describe(const TutorialInfo::Tutorial& t) {
  std::ostringstream s;
  // A missing sprite prints as "-", and the finger and bg words appear only when their flags are
  // set. The mask size is printed even when the mask is off, hence "mask:off2" for 1/0.
  s << t.num << "/" << t.step << " " << t.popupType << " " << (t.spriteName.empty() ? "-" : t.spriteName) << " "
    << t.arrowType << " " << Name(t.arrowDirection) << (t.isFinger ? " finger" : "") << " mask:" << (t.isMask ? "on" : "off")
    << t.maskSize << (t.isShowBg ? " bg" : "") << " y:" << Hollyfen::InvariantText::Float(t.posY) << " point:" << t.point.x
    << "," << t.point.y;
  return s.str();
}

// Compares the whole list at once, so a row added, dropped, moved or changed in a described field
// fails here.
TEST(TutorialInfoTest, TheTableHoldsItsTwentyFourSteps) {
  std::vector<std::string> rows;
  for (const TutorialInfo::Tutorial& t : TutorialInfo::tutorials()) rows.push_back(Describe(t));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1/0 small - guide None finger mask:off2 y:5.5 point:0,0",
                      "2/1 small - fire Down mask:on2 bg y:2 point:0,0",
                      "2/2 small - shooter None mask:on2 bg y:2 point:0,0",
                      "3/0 small - switch Down mask:on2 bg y:2 point:0,0",
                      "4/0 small - guide2 None finger mask:off2 y:5.5 point:0,0",
                      "6/3 small - beam Down mask:on2 bg y:2 point:0,0",
                      "6/4 small - shooter None mask:on2 bg y:2 point:0,0",
                      "11/0 full img_tuto_metal null None mask:off1 bg y:0 point:0,0",
                      "12/0 small - rainbow Down mask:on2 bg y:2 point:0,0",
                      "12/5 full img_tuto_rainbow null None mask:off1 bg y:0 point:0,0",
                      "12/6 small - rainbow Down mask:on2 bg y:2 point:0,0",
                      "19/0 small - lightning Down mask:on2 bg y:2 point:0,0",
                      "19/5 full img_tuto_lightning lightning None mask:off1 bg y:0 point:0,0",
                      "19/6 small - lightning Down mask:on2 bg y:2 point:0,0",
                      "31/0 full img_tuto_ice null None mask:off1 bg y:0 point:0,0",
                      "71/0 full img_tuto_spike null None mask:off1 bg y:0 point:0,0",
                      "131/0 full img_tuto_morph null None mask:off1 bg y:0 point:0,0",
                      "221/0 full img_tuto_ghost null None mask:off1 bg y:0 point:0,0",
                      "281/0 full img_tuto_cloud null None mask:off1 bg y:0 point:0,0",
                      "341/0 full img_tuto_wood null None mask:off1 bg y:0 point:0,0",
                      "521/0 full img_tuto_minus null None mask:off1 bg y:0 point:0,0",
                      "571/0 full img_tuto_plus null None mask:off1 bg y:0 point:0,0",
                      "611/0 full img_tuto_duo null None mask:off1 bg y:0 point:0,0",
                      "641/0 full img_tuto_paint null None mask:off1 bg y:0 point:0,0",
                  }));
}

// Level and step must both match. Level 12 has steps 0, 5 and 6, while 1/1 finds nothing although
// level 1 has a step 0.
TEST(TutorialInfoTest, TheLookupFindsALevelsStepOrNothing) {
  const struct {
    int num, step;
    const char* message;  // none: no such step
  } rows[] = {
      {1, 0, "Tap to pop bubbles!"},
      {12, 5, "Rainbow Bubbles can be\nmatched with any color!"},
      {19, 6, "Don't forget to use the item!"},
      {641, 0, "When Paint Bubble Popped,\ncolor of surrounding bubbles\nchange randomly."},
      {5, 0, nullptr},   // level 5 has no tutorial
      {2, 0, nullptr},   // level 2 starts without one
      {0, 0, nullptr},
      {1, 1, nullptr},
  };
  for (const auto& r : rows) {
    const TutorialInfo::Tutorial* t = TutorialInfo::GetTutorial(r.num, r.step);
    // Both sides become optionals, so a missing step compares as empty instead of being read
    // through a null pointer, and texts compare by content, not by address.
    EXPECT_EQ(t ? std::optional<std::string>(t->message) : std::nullopt,
              r.message ? std::optional<std::string>(r.message) : std::nullopt)
        << r.num << "/" << r.step;
  }
}

// The popup shows each row's texts from the string table, so the English table must say what the
// tutorial table says; the German one has its own text for every key.
TEST(TutorialInfoTest, EveryTextShownIsTheStringTablesAndSaysInEnglishWhatTheRowSays) {
  // The engine is reset before each language is set, so the German pass doesn't start from what
  // the English one left behind.
  for (const char* language : {"en", "de"}) {
    engine::Engine::Reset();
    sdk::SystemLanguage::SetCode(language);
    for (const TutorialInfo::Tutorial& t : TutorialInfo::tutorials()) {
      SCOPED_TRACE(std::to_string(t.num) + "/" + std::to_string(t.step) + " " + language);
      // With an empty key the popup would show the row's own text in whatever language is set. The
      // assert ends the test at the first such row.
      ASSERT_FALSE(t.messageKey.empty());
      // A title and its key come together or not at all: a title without a key would go
      // untranslated, and a key without a title would show text the row doesn't have.
      EXPECT_EQ(t.titleKey.empty(), t.title.empty());
      const std::string message = Locale::GetString(t.messageKey), title = t.titleKey.empty() ? "" : Locale::GetString(t.titleKey);
      if (std::string(language) == "en") {
        EXPECT_EQ(message, t.message);
        // For a row without a title both sides are empty strings.
        EXPECT_EQ(title, t.title);
      } else {
        // The German text may be neither the bare key nor the English message, so a lookup that
        // falls back on either one fails here.
        EXPECT_NE(message, t.messageKey);
        EXPECT_NE(message, t.message);
      }
    }
  }
  // The language is global state; clearing it keeps later tests in this process from running in
  // German.
  sdk::SystemLanguage::SetCode(std::nullopt);
  engine::Engine::Reset();
}

}  // namespace
