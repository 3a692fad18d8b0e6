// The stand-in level map: its play button opens the ready popup for the last level open, and the
// popup's play result starts "PlayScene" at that level as the map's would; declining stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/popup_test_fixture.h"

namespace popup_testing {
namespace {

using Strings = std::vector<std::string>;

class LevelSceneStandInTest : public PopupTest {
 protected:
  void AddScreens(engine::GameObject& screens) override {
    // Three levels open: the last open one is the third.
    Data::Package& first = *data->packages[0];
    first.record().locked = false;
    for (int i = 0; i < 3; ++i) first.levels[static_cast<size_t>(i)]->record().locked = false;
    engine::GameObject::Instantiate("LevelScene", &screens);
    play = AddMember<ParamScreen>(&screens, "PlayScene")->GetComponent<ParamScreen>();
  }
  std::string FirstScreen() const override { return "LevelScene"; }

  static void TapPlayOnTheMap() {
    engine::GameObject* button = Scene::FindInChildren(Scene::FindScene("LevelScene"), "btnPlay");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::UIItem>()->SimulateClick();
  }

  ParamScreen* play = nullptr;
};

TEST_F(LevelSceneStandInTest, PlayOnTheMapOpensTheReadyPopupOfTheLastOpenLevelWhosePlayStartsIt) {
  TapPlayOnTheMap();
  Settle();
  ASSERT_TRUE(Scene::IsPopupOpen("ReadyPopup"));
  EXPECT_EQ(Text("ReadyPopup", "levelNumber"), "Level 3");
  EXPECT_EQ(data->currentLevel, &Level(2));
  EXPECT_EQ(data->currentPackage, data->packages[0].get());

  BackKey();
  Settle();
  Frame(8);
  EXPECT_EQ(Scene::CurrentScene()->name(), "LevelScene");

  TapPlayOnTheMap();
  Settle();
  Tap("ReadyPopup", "btnPlay");
  Settle();
  Frame(8);
  EXPECT_EQ(Scene::CurrentScene()->name(), "PlayScene");
  EXPECT_EQ(play->entered, Strings{"{addMoveCount: 0, isEdit: false}"});
}

}  // namespace
}  // namespace popup_testing
