// The level-clear popup with its box opened and the doubling offered, drawn headless in each language:
// every text inside its panel and none a bare key. The pictures ("popup_ClearPopup_box_en.png") stay
// beside the test for a person to look at.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/puzzle_templates.h"
#include "puzzle/score_info.h"
#include "scene/locale.h"
#include "screens/clear_popup.h"
#include "screens/picture_shot.h"
#include "screens/popup_test_fixture.h"
#include "sdk/system_language.h"

namespace popup_testing {
namespace {

class ClearPopupPictureTest : public PopupTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void BeforeContent() override {
    sdk::SystemLanguage::SetCode(GetParam());
    backend_ = engine::HeadlessRenderBackend::Install();
    RegisterPuzzleTemplates();
  }
  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_P(ClearPopupPictureTest, TheOpenedBoxWithItsOffersFitsThePanel) {
  data = LoadSampleData(2, 20);
  SetCoins(1250);
  // The 20th level cleared first as the 20th cleared level fills a box of 10 coins.
  for (int k = 0; k < 20; ++k) {
    Data::Level& l = *data->packages[0]->levels[static_cast<size_t>(k)];
    l.record().isClear = true;
    l.record().locked = false;
    l.record().bestScore = 500;
  }
  data->packages[0]->record().locked = false;
  auto info = std::make_shared<ScoreInfo>();
  info->score = 12480;
  info->star = 3;
  Open(ClearPopupHandler::kName, std::vector<std::any>{data->packages[0]->levels[19].get(), info, true, false});
  Frame(20);  // 5 s: the stars, the bar and the chest

  engine::GameObject* root = Scene::FindPopup(ClearPopupHandler::kName);
  const engine::Vector3 origin = root->transform().position();
  const float halfWidth =
      Scene::FindInChildren(root, "panel")->GetComponent<engine::SpriteRenderer>()->LocalSize().x / 2;
  const auto& table = Locale::stringTable();
  for (auto* text : root->GetComponentsInChildren<engine::TextMesh>(false)) {
    if (text->text().empty()) continue;
    SCOPED_TRACE(text->gameObject()->name() + " \"" + text->text() + "\"");
    EXPECT_EQ(table.count(text->text()), 0u) << "a key shows";
    const engine::Bounds box = text->bounds();
    EXPECT_LE(std::max(origin.x - box.min().x, box.max().x - origin.x), halfWidth) << "wider than its panel";
  }
  EXPECT_EQ(Text(ClearPopupHandler::kName, "score"), "12,480");
  EXPECT_TRUE(Shown(ClearPopupHandler::kName, "btnDoubleReward"));
  EXPECT_TRUE(Shown(ClearPopupHandler::kName, "top"));

  picture_testing::SaveShot(*backend_, std::string("popup_ClearPopup_box_") + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, ClearPopupPictureTest, ::testing::Values("en", "de"));

}  // namespace
}  // namespace popup_testing
