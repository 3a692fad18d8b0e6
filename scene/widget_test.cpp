/*
 * Checks how the factory derives names, reuses templates and reports failures, then clicks a real
 * text button through the input queue. Small handler types stand in for real widgets, with
 * templates registered under the names the factory derives from them.
 */
#include "scene/widget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources.h"
#include "scene/handler_roles.h"
#include "scene/text_button_handler.h"
#include "scene/widget_test_fixture.h"

namespace {

class ProbeHandler : public engine::Component, public IWidget {
 public:
  std::string builtBy;
};
class MissingHandler : public engine::Component, public IWidget {};

class WidgetFactoryTest : public widget_testing::WidgetTest {
 protected:
  static void RegisterProbe(const std::string& builder) {
    // Each builder leaves its name on the instance, so after a second registration under the same
    // path the test can tell which template was used.
    engine::Resources::RegisterTemplate("widgets/Probe", [builder](engine::GameObject& root) {
      root.AddComponent<ProbeHandler>()->builtBy = builder;
    });
  }
};

TEST_F(WidgetFactoryTest, TheWidgetNameIsTheTypeNameWithoutHandler) {
  EXPECT_EQ(Widget::WidgetName("TextButtonHandler"), "TextButton");
  // Both occurrences go, not just a trailing one, which leaves "Of" and the final "s".
  EXPECT_EQ(Widget::WidgetName("HandlerOfHandlers"), "Ofs");
  EXPECT_EQ(Widget::WidgetName("IOSSwitch"), "IOSSwitch");
}

TEST_F(WidgetFactoryTest, ATemplateIsLoadedOnceAndEachCallMakesANewInstanceAtTheOrigin) {
  RegisterProbe("first");
  ProbeHandler* a = Widget::Create<ProbeHandler>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Widget::IsCached("Probe"));
  EXPECT_EQ(a->gameObject()->name(), "Probe");

  RegisterProbe("second");  // the cached template stays in use
  // Moving the first instance away shows that the second gets its own position.
  a->transform().SetPosition({5, 5, 5});
  ProbeHandler* b = Widget::Create<ProbeHandler>();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->builtBy, "first");
  EXPECT_EQ(b->transform().position(), engine::Vector3::zero());
}

TEST_F(WidgetFactoryTest, AMissingTemplateOrHandlerIsLoggedAndGivesNothing) {
  EXPECT_EQ(Widget::Create<MissingHandler>(), nullptr);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "Widget.Create : no template \"widgets/Missing\""));
  EXPECT_FALSE(Widget::IsCached("Missing"));

  // A template that makes no such handler: logged, and its instance does not linger.
  engine::Resources::RegisterTemplate("widgets/Missing", [](engine::GameObject&) {});
  // The earlier miss was not cached, so this call finds the new template and fails one step later,
  // at the missing handler. The instance is destroyed immediately, so no frame is needed before
  // the search.
  EXPECT_EQ(Widget::Create<MissingHandler>(), nullptr);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "Widget.Create Fail : "));
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "MissingHandler"));
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("Missing"), nullptr);
}

TEST_F(WidgetFactoryTest, TheTextButtonSendsItsClickToItsHandler) {
  struct Screen : engine::Component {
    int clicks = 0;
    Screen() {
      RegisterMessage("OnClickPlay", [this](const std::any&) { ++clicks; });
    }
  };
  auto* screen = engine::GameObject::Create("PlayScene")->AddComponent<Screen>();
  TextButtonHandler* button = Widget::Create<TextButtonHandler>();
  ASSERT_NE(button, nullptr);
  button->gameObject()->SetName("btnPlay");
  button->SetText("Play");
  button->SetOnClick(screen->gameObject(), "OnClickPlay");
  // New widgets stand at the origin, which is the screen's centre, so a press and release there
  // hit the button.
  Down(0, 0);
  Up(0, 0);
  EXPECT_EQ(screen->clicks, 1);
  EXPECT_EQ(button->label->text(), "Play");
  button->SetSize({400, 100});
  StepSeconds(1.5f);  // the release bounce is over
  Down(3, 0);  // 3 units right of centre: outside the old size, inside the new one even squeezed
  Up(3, 0);
  EXPECT_EQ(screen->clicks, 2);
}

}  // namespace
