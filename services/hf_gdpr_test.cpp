#include "services/hf_gdpr.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/ui_item.h"
#include "engine/input/ui_manager.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/player_prefs.h"
#include "engine/render/toolkit_camera.h"
#include "platform/platform.h"
#include "services/consent_prompt.h"
#include "services/hf_terms.h"
#include "services/consent_test_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

class HFGDPRTest : public consent_testing::ConsentTest {
 protected:
  void Show() {
    HFGDPR::ShowGDPR(nullptr, [this](bool agreed) { answers.push_back(agreed); });
  }
  engine::GameObject* Notice() const { return HFGDPR::instance ? HFGDPR::instance->gameObject() : nullptr; }
  // A tap on one of the notice's buttons, through its UI item.
  void Tap(const char* button) {
    engine::GameObject* go = Notice()->FindChild(button);
    ASSERT_NE(go, nullptr) << button;
    go->GetComponent<engine::UIItem>()->SimulateClick();
  }
  std::vector<bool> answers;
};

TEST_F(HFGDPRTest, ContinueTurnsThePageThenRecordsConsentHidesAndAnswersTrue) {
  Show();
  engine::GameObject* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_TRUE(Active(notice, "Form/Texts/TextBalloon1"));
  EXPECT_FALSE(Active(notice, "Form/Texts/TextBalloon2"));
  EXPECT_FALSE(Scene::EnableAndroidEscapeEvent());

  // Page 1: only the page turns. A finger on the button, 2.5 units right of and 6.2 below the centre.
  const engine::Vector2 continueAt{320 + 2.5f * 48, 480 - 6.2f * 48};
  engine::Input::PushMouseButton(0, true, continueAt);
  Step();
  engine::Input::PushMouseButton(0, false, continueAt);
  Step();
  EXPECT_EQ(HFGDPR::instance->page, 2);
  EXPECT_FALSE(Active(notice, "Form/Texts/TextBalloon1"));
  EXPECT_TRUE(Active(notice, "Form/Texts/TextBalloon2"));
  EXPECT_FALSE(Hollyfen::Platform::IsGDPRAgreed());
  EXPECT_TRUE(answers.empty());

  LogCapture logs;
  Tap("Form/GDPRContinue");  // page 2: consent
  EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Agreed"), 1);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_TRUE(logs.Contains(LogType::Log, "VantlogLight.logEvent:GDPR_Agreed v1:True"));
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
  // Ready for another showing, on its first page.
  EXPECT_EQ(HFGDPR::instance->page, 1);
  EXPECT_TRUE(Active(notice, "Form/Texts/TextBalloon1"));
  EXPECT_FALSE(Active(notice, "Form/Texts/TextBalloon2"));
}

TEST_F(HFGDPRTest, WithConsentStoredTheCallerHearsFalseAtOnceAndNothingIsMade) {
  Hollyfen::Platform::SetIsGDPRAgreed(true);
  Show();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("HFGDPR"), nullptr);
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
}

// Closing only explains, on either page, and leads back to the notice.
TEST_F(HFGDPRTest, TheCloseButtonOpensTheNoteOfItsPageAndTheNoteClosesBackToTheNotice) {
  for (int page : {1, 2}) {
    Restart();
    Show();
    if (page == 2) Tap("Form/GDPRContinue");
    Tap("Form/GDPRClose");
    engine::GameObject* notice = Notice();
    EXPECT_TRUE(Active(notice, "Form/MiniPopup")) << page;
    EXPECT_EQ(Active(notice, "Form/MiniPopup/Form/Texts/TextBalloon1"), page == 1) << page;
    EXPECT_EQ(Active(notice, "Form/MiniPopup/Form/Texts/TextBalloon2"), page == 2) << page;
    Tap("Form/MiniPopup/GDPRMiniClose");
    EXPECT_FALSE(Active(notice, "Form/MiniPopup")) << page;
    EXPECT_TRUE(notice->activeSelf()) << page;
    EXPECT_EQ(HFGDPR::instance->page, page);
    EXPECT_FALSE(Hollyfen::Platform::IsGDPRAgreed());
    EXPECT_TRUE(answers.empty());
  }
}

// The notice is drawn over every camera of the game and takes every touch meant for what is behind.
TEST_F(HFGDPRTest, WhileShownTheGameBehindTakesNoTouch) {
  engine::GameObject* screen = engine::GameObject::Create("SomeScreen");
  engine::GameObject::Create("cam", screen)->AddComponent<engine::ToolkitCamera>()->transform().SetLocalPosition({0, 0, -10});
  engine::GameObject* button = engine::GameObject::Create("Play", screen);
  button->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{4, 4, 0.1f});
  auto* item = button->AddComponent<engine::UIItem>();
  const engine::Vector2 centre{320, 480};
  ASSERT_EQ(engine::UIManager::HitTest(centre), item);

  Show();
  EXPECT_EQ(engine::UIManager::HitTest(centre), nullptr);
  // The notice's own button, 2.5 units right of and 6.2 below the centre, takes its touch.
  engine::UIItem* next = Notice()->FindChild("Form/GDPRContinue")->GetComponent<engine::UIItem>();
  EXPECT_EQ(engine::UIManager::HitTest({320 + 2.5f * 48, 480 - 6.2f * 48}), next);
  Tap("Form/GDPRContinue");
  Tap("Form/GDPRContinue");
  EXPECT_EQ(engine::UIManager::HitTest(centre), item);
}

// A back key that was off stays off, and hiding before anything was made only says so.
TEST_F(HFGDPRTest, TheBackKeyIsGivenBackOnlyWhenTheNoticeTookIt) {
  LogCapture logs;
  HFGDPR::HideGDPR();
  EXPECT_EQ(logs.Messages(LogType::Log), std::vector<std::string>{"HFGDPR.HideGDPR() instance is null"});

  Scene::SetEnableAndroidEscapeEvent(false);
  Show();
  EXPECT_FALSE(HFGDPR::isChangedAndroidEscape);
  Tap("Form/GDPRContinue");
  Tap("Form/GDPRContinue");
  EXPECT_FALSE(Scene::EnableAndroidEscapeEvent());
  EXPECT_EQ(answers, std::vector<bool>{true});
}

// The whole region code must be an EU code; case does not matter (as at the consent gate).
TEST_F(HFGDPRTest, IsEUTakesTheWholeRegionCode) {
  const std::pair<const char*, bool> rows[] = {{"DE", true},     {"GB", true},  {"HR", true}, {"de", true},
                                               {"de-DE", false}, {"DE ", false}, {"", false},  {"US", false},
                                               {"CH", false},    {"EU", false}};
  for (auto [region, eu] : rows) {
    SetRegion(region);
    EXPECT_EQ(HFGDPR::IsEU(), eu) << '"' << region << '"';
  }
}

TEST_F(HFGDPRTest, TheGameAsksOnceAtItsFirstScreenInsideTheEUAndOnlyWithoutConsent) {
  struct Row {
    const char* region;
    bool agreed;
    bool asked;
  };
  for (const Row& r : {Row{"FR", false, true}, Row{"FR", true, false}, Row{"US", false, false}, Row{"", false, false}}) {
    Restart();
    SetRegion(r.region);
    if (r.agreed) PlayerPrefs::SetInt("GDPR_Agreed", 1);
    ConsentPrompt::Install();
    Scene::onSceneEntered.Invoke();
    EXPECT_EQ(Notice() != nullptr && Notice()->activeSelf(), r.asked) << r.region << r.agreed;
    if (!r.asked) continue;
    Notice()->SetActive(false);
    Scene::onSceneEntered.Invoke();  // later screens ask nothing
    EXPECT_FALSE(Notice()->activeSelf());
  }
}

class NoConsentTemplatesTest : public Hollyfen::testing::PlatformTest {};

// Without its template a popup cannot be shown: the engine says so, and nothing else changes.
TEST_F(NoConsentTemplatesTest, AMissingTemplateLeavesThePopupUnusableAndSaysSo) {
  Scene::SetEnableAndroidEscapeEvent(true);
  LogCapture logs;
  std::vector<bool> answers;
  HFGDPR::ShowGDPR(nullptr, [&](bool agreed) { answers.push_back(agreed); });
  HFTerms::ShowTerms();
  EXPECT_EQ(logs.Messages(LogType::Error),
            (std::vector<std::string>{"Instantiate: no template named 'HFGDPR'", "Instantiate: no template named 'HFTerms'"}));
  EXPECT_EQ(HFGDPR::instance.get(), nullptr);
  EXPECT_EQ(HFTerms::instance.get(), nullptr);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
}

}  // namespace
