/*
 * Plays the agreement as a player would, clicking rows and showing or hiding it, then checks the
 * box sprites, the stored key and whether the object is active. The table tests call Restart
 * before each case and read the object through HFTerms::instance, which ShowTerms has to fill
 * first.
 */
#include "services/hf_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ui_item.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/render/screen.h"
#include "services/consent_test_fixture.h"

namespace {

using engine::PlayerPrefs;

class HFTermsTest : public consent_testing::ConsentTest {
 protected:
  engine::GameObject* Terms() const { return HFTerms::instance ? HFTerms::instance->gameObject() : nullptr; }
  // The sprite of every box of one row, in both layouts.
  static std::vector<std::string> Boxes(const std::vector<engine::Ref<engine::SpriteRenderer>>& boxes) {
    std::vector<std::string> out;
    for (const auto& box : boxes) out.push_back(box->spriteName());
    return out;
  }
};

// Each letter a tap: T on the terms row, P on the policy row (through the portrait layout's rows).
TEST_F(HFTermsTest, BothBoxesTickedStoreTheAgreementAndHideIt) {
  struct Row {
    const char* taps;
    bool agreed;
    std::string terms, policy;
  };
  // "TTP" ticks the terms box, clears it again and ticks the policy box, so the boxes end "off"
  // and "on" and nothing is stored; the fourth tap of "TTPT" completes the pair.
  const Row rows[] = {{"", false, "off", "off"},   {"T", false, "on", "off"},   {"TP", true, "on", "on"},
                      {"PT", true, "on", "on"},    {"TTP", false, "off", "on"}, {"TTPT", true, "on", "on"},
                      {"PP", false, "off", "off"}};
  for (const Row& r : rows) {
    Restart();
    HFTerms::ShowTerms();
    ASSERT_NE(Terms(), nullptr);
    HFTerms::instance->CheckAgreement();  // as shown first: both boxes empty
    for (const char* tap = r.taps; *tap; ++tap)
      Terms()->FindChild(*tap == 'T' ? "Portrait/TermsOfService" : "Portrait/ProtectionPolicy")
          ->GetComponent<engine::UIItem>()
          ->SimulateClick();
    EXPECT_EQ(HFTerms::IsTermsAgree(), r.agreed) << r.taps;
    EXPECT_EQ(Terms()->activeSelf(), !r.agreed) << r.taps;
    // Two equal entries, one per layout: the taps reach the portrait rows alone, so the landscape
    // box has to follow the shared flag.
    EXPECT_EQ(Boxes(HFTerms::instance->checkTermsOfService), (std::vector<std::string>{r.terms, r.terms})) << r.taps;
    EXPECT_EQ(Boxes(HFTerms::instance->checkProtectionPolicy), (std::vector<std::string>{r.policy, r.policy})) << r.taps;
    if (r.agreed) {
      EXPECT_EQ(PlayerPrefs::GetInt(HFTerms::kAgreeKey), 1);
      // Setting the key is not enough: it must also be flushed, or a crash could lose the
      // agreement.
      EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    }
  }
}

TEST_F(HFTermsTest, OnlyTheAgreementKeysPresenceCounts) {
  EXPECT_FALSE(HFTerms::IsTermsAgree());
  // A stored 0 still counts as agreed, so a check that read the value instead of looking for the
  // key would fail here.
  PlayerPrefs::SetInt(HFTerms::kAgreeKey, 0);
  EXPECT_TRUE(HFTerms::IsTermsAgree());
}

TEST_F(HFTermsTest, TheLayoutOfTheScreensOrientationIsKeptWhenItIsMade) {
  struct Row {
    engine::ScreenOrientation orientation;
    const char* line;
    bool portrait;
  };
  const Row rows[] = {{engine::ScreenOrientation::Portrait, "Screen Orientation : Portrait", true},
                      {engine::ScreenOrientation::LandscapeLeft, "Screen Orientation : LandscapeLeft", false}};
  for (const Row& r : rows) {
    Restart();
    // The orientation has to be set before ShowTerms, because the layout is chosen when the object
    // is made.
    engine::Screen::SetOrientation(r.orientation);
    // The capture starts before ShowTerms, so that it is listening when the orientation line is
    // logged.
    engine::LogCapture logs;
    HFTerms::ShowTerms();
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, r.line)) << r.line;
    EXPECT_EQ(Active(Terms(), "Portrait"), r.portrait) << r.line;
    EXPECT_EQ(Active(Terms(), "Landscape"), !r.portrait) << r.line;
    HFTerms::HideTerms();
    EXPECT_FALSE(Terms()->activeSelf());
  }
}

}  // namespace
