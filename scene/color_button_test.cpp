/*
 * Checks which colours ColorButton writes to its target on press and release, and that its
 * handlers leave the button with it. Make builds a label with a sprite and a text, while Around
 * accepts a target made by the test; both end with a button that is awake, started and listening.
 * The tests then press and release `item` and read the colours back from the renderers or from the
 * built meshes.
 */
#include "scene/color_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "engine/render/mesh.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Color;

class ColorButtonTest : public widget_testing::WidgetTest {
 protected:
  // A button whose target label carries a red sprite and a blue text; the colour button is set up
  // before it wakes, as an authored one is.
  ColorButton* Make(bool upColorOriginal, bool random = false) {
    engine::GameObject* label = engine::GameObject::Create("label");
    sprite = label->AddComponent<engine::SpriteRenderer>("white");
    sprite->SetColor({1, 0, 0, 1});
    text = label->AddComponent<engine::TextMesh>("Play");
    text->SetColor({0, 0, 1, 1});
    return Around(label, upColorOriginal, random);
  }
  // Leaves `sprite` and `text` untouched, so a test that brings its own target must not read them.
  ColorButton* Around(engine::GameObject* target, bool upColorOriginal, bool random = false) {
    engine::GameObject* go = engine::GameObject::Create("btnPlay");
    go->SetActive(false);
    item = go->AddComponent<engine::UIItem>();
    auto* button = go->AddComponent<ColorButton>();
    button->button = item;
    button->targetObject = target;
    button->upColorOriginal = upColorOriginal;
    // Green and yellow differ from the label's red and blue, so a check can tell which colour was
    // written last.
    button->downColor = {0, 1, 0, 1};
    button->upColor = {1, 1, 0, 1};
    button->randomColor = random;
    go->SetActive(true);
    Step();  // started: the original colour is recorded
    return button;
  }
  engine::SpriteRenderer* sprite = nullptr;
  engine::TextMesh* text = nullptr;
  engine::UIItem* item = nullptr;
};

// With `upColorOriginal` the red sprite ends blue, the single colour recorded from the text, and
// does not get its own red back. Without it both targets end in the yellow `upColor`.
TEST_F(ColorButtonTest, ThePressRecoloursEveryTargetAndTheReleaseRestoresOne) {
  struct Row {
    bool upColorOriginal;
    Color afterRelease;
  };
  for (const Row& row : {Row{true, {0, 0, 1, 1}}, Row{false, {1, 1, 0, 1}}}) {
    SCOPED_TRACE(row.upColorOriginal);
    Restart();
    ColorButton* button = Make(row.upColorOriginal);
    EXPECT_EQ(button->originalColor, (Color{0, 0, 1, 1}));  // the text mesh comes last and wins
    item->Press();
    EXPECT_EQ(sprite->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(text->color(), (Color{0, 1, 0, 1}));
    item->Release();
    EXPECT_EQ(sprite->color(), row.afterRelease);
    EXPECT_EQ(text->color(), row.afterRelease);
  }
}

// The plane meshes come after the text mesh: the last present one gives the original colour, and the
// press shows on their built meshes at once.
TEST_F(ColorButtonTest, ThePlaneMeshesAreRecolouredOnTheirMeshes) {
  const Color kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
  for (bool withPlane : {false, true}) {
    SCOPED_TRACE(withPlane ? "text, spot and plane" : "text and spot");
    Restart();
    engine::GameObject* target = engine::GameObject::Create("glow");
    target->AddComponent<engine::TextMesh>("7")->SetColor({0, 0, 1, 1});
    auto* spot = target->AddComponent<PlaneRoundSpotObject>();
    spot->innerColor = kRed;
    // Six divisions give seven vertices, one in the centre and six on the rim, hence the 7 in the
    // checks below.
    spot->divideCount = 6;
    PlaneMeshObject* plane = nullptr;
    if (withPlane) {
      plane = target->AddComponent<PlaneMeshObject>();
      plane->colors.assign(4, kYellow);
      // Built before the press, because ChangeColor rebuilds a plane only when it already has a
      // mesh.
      plane->BuildMesh();
    }
    ColorButton* button = Around(target, true);
    // The blue text is present in both rounds and loses in both: to the red spot in the first, and
    // to the yellow plane in the second.
    const Color original = withPlane ? kYellow : kRed;
    EXPECT_EQ(button->originalColor, original);

    item->Press();
    EXPECT_EQ(spot->mesh()->colors(), std::vector<Color>(7, kGreen));  // the whole spot, centre and rim
    if (plane) {
      EXPECT_EQ(plane->mesh()->colors(), std::vector<Color>(4, kGreen));
    }
    item->Release();
    // In the round with a plane the red spot ends yellow, since the release writes the plane's
    // recorded colour to it as well.
    EXPECT_EQ(spot->mesh()->colors(), std::vector<Color>(7, original));
    if (plane) {
      EXPECT_EQ(plane->mesh()->colors(), std::vector<Color>(4, kYellow));
    }
  }
}

TEST_F(ColorButtonTest, ARandomPressColourComesFromThePalette) {
  int draws = 0;
  // Each draw advances by about a sixth of the 32-bit range (0x2AAAAAAB x 6 is 2^32 + 2), one step
  // for each of the six palette entries.
  engine::Random::SetSource([&draws] { return static_cast<uint32_t>(draws++ * 0x2AAAAAABu); });
  ColorButton* button = Make(true, true);
  for (int i = 0; i < 3; ++i) {
    item->Press();
    bool inPalette = false;
    for (const Color& c : ColorButton::colors) inPalette = inPalette || c == sprite->color();
    EXPECT_TRUE(inPalette);
    // Read after the press, which draws `downColor` anew.
    EXPECT_EQ(sprite->color(), button->downColor);
    item->Release();
  }
  EXPECT_EQ(ColorButton::colors[5], (Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
  // The source refers to the local `draws`, so it has to be replaced before the test returns.
  engine::Random::SetSource({});
}

TEST_F(ColorButtonTest, NoSubscriptionOutlivesTheColorButton) {
  ColorButton* button = Make(true);
  EXPECT_EQ(item->OnDownUIItem.count() + item->OnUpUIItem.count(), 2);
  button->SetEnabled(false);
  item->Press();
  EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 1}));  // not listening while disabled
  item->Release();
  button->SetEnabled(true);
  engine::Object::DestroyImmediate(button);
  EXPECT_EQ(item->OnDownUIItem.count() + item->OnUpUIItem.count(), 0);
  item->SimulateClick();  // nothing calls into the freed component
  // Still the sprite's own red: a handler left behind would have turned it green on the press and
  // blue on the release.
  EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 1}));
}

}  // namespace
