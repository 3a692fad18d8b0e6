/*
 * Builds a canvas with a list of three rows, one of them inactive, runs a step and compares the
 * positions and the list's height with sums worked out by hand.
 */
#include "engine/ui/vertical_layout_group.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

class VerticalLayoutGroupTest : public testing::EngineTest {};

// Active children stack from the top with padding and spacing; an inactive one takes no room; the
// group's own height follows the stack.
TEST_F(VerticalLayoutGroupTest, StacksActiveChildrenFromTheTopAndFitsItsHeight) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* list = GameObject::Create("List", canvas);
  auto* listRect = list->AddComponent<RectTransform>();
  // The height of 10 is only a start value, which fitHeight must replace.
  listRect->SetSizeDelta({200, 10});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->paddingTop = 5;
  group->paddingBottom = 7;
  group->spacing = 2;
  group->fitHeight = true;
  RectTransform* rows[3];
  const float heights[3] = {20, 30, 40};
  for (int i = 0; i < 3; ++i) {
    rows[i] = GameObject::Create("Row", list)->AddComponent<RectTransform>();
    rows[i]->SetSizeDelta({100, heights[i]});
  }
  // Switched off before the step, so neither its height of 30 nor a second spacing may show in the
  // results.
  rows[1]->gameObject()->SetActive(false);
  // Layout() is not called directly; the stacking has to come from the late update.
  Step();
  EXPECT_EQ(rows[0]->anchoredPosition(), Vector2(0, -5));
  // Padding 5, the first row's 20 and one spacing of 2 put the third row 27 down.
  EXPECT_EQ(rows[2]->anchoredPosition(), Vector2(0, -27));
  EXPECT_EQ(rows[2]->pivot(), Vector2(0.5f, 1));
  EXPECT_FLOAT_EQ(listRect->sizeDelta().y, 5 + 20 + 2 + 40 + 7);
}

}  // namespace
}  // namespace engine
