// The canvas pager and the nesting scroll rectangle, driven by the mouse as the window delivers it.
#include "scene/u_scroll_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "scene/u_scroll_rect.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::RectTransform;
using engine::Vector2;
using Journal = std::vector<std::string>;

// A 400 x 300 pager in the middle of a 640 x 960 overlay canvas; the screen's centre is (320, 480).
class UScrollPageTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }

  // Builds the pager with pages of these widths; `author` sets its fields before it wakes.
  UScrollPage* Make(const std::vector<float>& widths, const std::function<void(UScrollPage&)>& author = {}) {
    pagerGo = GameObject::Create("Pager", canvas);
    // The object stays inactive while it is put together, so the pager wakes only once its
    // content, pages, callbacks and authored fields are in place. Built active, it could wake with
    // default settings and before the journal is listening.
    pagerGo->SetActive(false);
    pagerGo->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    pagerGo->AddComponent<engine::Image>();
    auto* scroll = pagerGo->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::Create("Content", pagerGo);
    scroll->SetContent(content->AddComponent<RectTransform>());
    for (size_t i = 0; i < widths.size(); ++i) Page("Page" + std::to_string(i), content, widths[i]);
    pager = pagerGo->AddComponent<UScrollPage>();
    pager->onAppearPage = [this](int i, RectTransform*) { journal.push_back("appear " + std::to_string(i)); };
    pager->onDisappearPage = [this](int i, RectTransform*) { journal.push_back("disappear " + std::to_string(i)); };
    if (author) author(*pager);
    pagerGo->SetActive(true);
    // One frame runs before the pager is handed back, so a test starts with the first page shown
    // and its "appear 0" already in the journal.
    Step();
    return pager;
  }
  static RectTransform* Page(const std::string& name, GameObject* parent, float width) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({width, 300});
    go->AddComponent<engine::Image>();
    return rt;
  }
  RectTransform* Content() const { return pager->content(); }
  std::vector<float> PageXs() const {
    std::vector<float> xs;
    for (const auto& p : pager->pages()) xs.push_back(p->anchoredPosition().x);
    return xs;
  }
  // Presses at the screen's centre, moves `dx` pixels in the first frame, holds still for the rest
  // of `seconds` and lets go.
  void Swipe(float dx, float seconds) {
    Input::PushMouseButton(0, true, {320, 480});
    Step();
    Input::PushMouseMove({320 + dx, 480});
    Step();  // the drag begins here
    // Rounds to whole frames at 60 a second: 0.2 s gives 12 and 0.4 s gives 24. The frame that
    // moved the pointer counts as the first, hence one less below, so the time has to cover at
    // least one frame.
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    Step(frames - 1);
    Input::PushMouseButton(0, false, {320 + dx, 480});
    Step();
  }

  GameObject* canvas = nullptr;
  GameObject* pagerGo = nullptr;
  UScrollPage* pager = nullptr;
  Journal journal;
};

TEST_F(UScrollPageTest, PagesLineUpFromTheViewCentreWithTheGapAndTheContentFitsThem) {
  Make({400, 200, 300}, [](UScrollPage& p) { p.pageGap = 20; });
  // Each page stands one width of the page before it, plus the gap, further on: 200 is half the
  // view, 200 + 400 + 20 = 620, and 620 + 200 + 20 = 840. The content ends half a view past the
  // last page's position, at 1040.
  EXPECT_EQ(PageXs(), (std::vector<float>{200, 620, 840}));
  EXPECT_EQ(Content()->sizeDelta(), Vector2(200 + 840, 300));
  EXPECT_EQ(pager->CurrentIndex(), 0);
  // The content stands at minus the shown page's x, which brings that page to the view's centre.
  EXPECT_EQ(Content()->localPosition(), Vector2(-200, 0));
  // The pager does its own settling, so the scroll rectangle must neither coast on after a release
  // nor pull the content back to its bounds.
  EXPECT_FALSE(pager->scrollRect()->inertia());
  EXPECT_EQ(pager->scrollRect()->movementType(), engine::ScrollRect::MovementType::Unrestricted);
}

TEST_F(UScrollPageTest, TheNearestPageWinsAndATieGoesToTheLowerIndex) {
  Make({400, 400, 400});  // pages at 200, 600, 1000
  struct Case {
    float contentX;
    int expected;
  };
  // The view's centre lies at minus the content's x. At -400 it is 200 away from both page 0 and
  // page 1, and the lower index wins; half a pixel further, page 1 is nearer. At -800 pages 1 and
  // 2 tie in the same way. Positions beyond either end give the end page.
  for (Case c : {Case{-400, 0}, Case{-400.5f, 1}, Case{-800, 1}, Case{-5000, 2}, Case{300, 0}}) {
    // No frame is stepped here: the index has to follow from where the content stands now, and a
    // frame would start gliding it away.
    Content()->SetLocalPosition({c.contentX, 0});
    EXPECT_EQ(pager->CurrentIndex(), c.expected) << c.contentX;
  }
}

TEST_F(UScrollPageTest, TheContentGlidesAShareOfTheWayEachFrameAndArrivesExactly) {
  Make({400, 400, 400});
  pager->MoveTo(2);
  EXPECT_EQ(pager->destination(), engine::Vector3(-1000, 0, 0));
  Step();
  // At the default speed of 10 a frame of 1/60 s covers 10/60, a sixth, of the remaining way: 800
  // / 6 is about 133.3, from -200 to about -333.3.
  EXPECT_NEAR(Content()->localPosition().x, -200 - 800.0f / 6, 1e-3f);
  Step(300);
  // Moving by shares only ever approaches the target, so this exact comparison holds the pager to
  // landing on the destination itself.
  EXPECT_EQ(Content()->localPosition().x, -1000);
  EXPECT_EQ(pager->CurrentIndex(), 2);
}

TEST_F(UScrollPageTest, AShortQuickSwipeTurnsOnePageAndASlowOneGlidesBack) {
  struct Case {
    const char* name;
    int start;
    float dx, seconds;
    int expected;
  };
  // With the default limits a swipe must take less than 0.3 s and travel at least 5 pixels a
  // frame. Over 12 frames 150 pixels average 12.5, but 30 only 2.5. When it is no swipe the
  // nearest page decides: pages are 400 apart, so 150 falls back and 250, past the halfway 200,
  // goes on. Dragging left turns forward.
  const Case cases[] = {
      {"quick to the left turns forward", 1, -150, 0.2f, 2},
      {"quick to the right turns back", 1, 150, 0.2f, 0},
      {"slow stays", 1, -150, 0.4f, 1},
      {"quick but too short stays", 1, -30, 0.2f, 1},
      {"quick back on the first page stays", 0, 150, 0.2f, 0},
      {"quick forward on the last page stays", 2, -150, 0.2f, 2},
      {"dragged nearer the next page goes there", 1, -250, 0.4f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a fresh world, so no glide or press carries over from the row before. The
    // reset comes first, then SetUp makes a new canvas for Make to build on.
    engine::Engine::Reset();
    SetUp();
    Make({400, 400, 400});
    pager->SetCurrentIndex(c.start);
    Swipe(c.dx, c.seconds);
    EXPECT_FALSE(pager->dragging());
    Step(300);
    EXPECT_EQ(pager->CurrentIndex(), c.expected);
    EXPECT_EQ(Content()->localPosition().x, -200 - 400.0f * static_cast<float>(c.expected));
  }
}

TEST_F(UScrollPageTest, PagesComeAndGoWithTheirErrorsAndTheIndicatorsFollow) {
  // The two drawings differ in size so that the checks below can tell which of them set the size
  // of the mark and the spacing of the row.
  for (auto [name, px] : {std::pair{"dot_on", 20.0f}, {"dot_off", 16.0f}}) {
    engine::SpriteDrawing dot;
    dot.name = name;
    dot.shape = engine::SpriteShape::Circle;
    dot.size = {px, px};
    engine::SpriteCatalogue::Register(dot);
  }
  Make({400, 400}, [](UScrollPage& p) {
    p.pageGap = 10;
    p.useIndicator = true;
    p.indicatorSelected = "dot_on";
    p.indicatorUnselected = "dot_off";
  });
  // The row is found under the canvas, beside the pager and not inside it, so its place is
  // measured from the pager's middle: half the height of 300 down, then the default distance of
  // 10.
  GameObject* row = canvas->FindChild("Indicators");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(pager->indicatorRoot(), row->GetComponent<engine::ToggleGroup>());
  EXPECT_EQ(row->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, -150 - 10));
  // One letter per toggle: X is on with its mark drawn, o is off with it hidden. The other two
  // signs show a toggle whose state and mark disagree, so a failure names the kind of mismatch.
  auto marks = [&] {
    std::string out;
    for (const auto& t : pager->indicators())
      out += t->isOn() ? (t->graphic()->enabled() ? "X" : "?") : (t->graphic()->enabled() ? "!" : "o");
    return out;
  };
  auto xs = [&] {
    std::vector<float> out;
    for (const auto& t : pager->indicators()) out.push_back(t->GetComponent<RectTransform>()->anchoredPosition().x);
    return out;
  };
  EXPECT_EQ(marks(), "Xo");
  // Toggles are 20 apart and start half the row's length left of the middle: 2 * 20 / 2 = 20 for
  // two, and 3 * 20 / 2 = 30 once a third arrives.
  EXPECT_EQ(xs(), (std::vector<float>{-20, 0}));
  GameObject* first = pager->indicators()[0]->gameObject();
  EXPECT_EQ(first->name(), "Indicator");
  EXPECT_EQ(first->FindChild("Background/Mark")->GetComponent<RectTransform>()->sizeDelta(), Vector2(20, 20));
  EXPECT_EQ(first->FindChild("Background")->GetComponent<engine::Image>()->spriteName(), "dot_off");
  // The indicators only show the current page; a tap must not switch them, or they would disagree
  // with the pager.
  EXPECT_FALSE(pager->indicators()[0]->interactable());

  // The new page starts outside the content to show that AddPage moves it in. Its own width of 300
  // does not affect its place: 610 + 400 + 10 = 1020.
  RectTransform* extra = Page("Extra", canvas, 300);
  pager->AddPage(extra);
  EXPECT_EQ(extra->gameObject()->parent(), Content()->gameObject());
  EXPECT_EQ(PageXs(), (std::vector<float>{200, 610, 1020}));
  EXPECT_EQ(xs(), (std::vector<float>{-30, -10, 10}));
  pager->SetCurrentIndex(2);
  Step();
  EXPECT_EQ(marks(), "ooX");

  engine::LogCapture log;
  // With three pages the valid indices are 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(pager->RemovePage(3), nullptr);
  EXPECT_EQ(pager->RemovePage(-1), nullptr);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            (std::vector<std::string>{"UScrollPage.RemovePage : Out of index", "UScrollPage.RemovePage : Out of index"}));
  // The removed page lives on without a parent and is the caller's to use. The others close up, so
  // the page at 610 moves to 200 and the one at 1020 to 610.
  RectTransform* removed = pager->RemovePage(0);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->gameObject()->name(), "Page0");
  EXPECT_EQ(removed->gameObject()->parent(), nullptr);
  EXPECT_EQ(PageXs(), (std::vector<float>{200, 610}));
  EXPECT_EQ(pager->indicators().size(), 2u);
  // The list of indicators is right at once, while the row's children are counted only after a
  // frame, which gives a removed toggle time to go.
  Step();
  EXPECT_EQ(row->childCount(), 2);
}

TEST_F(UScrollPageTest, AnEmptyPagerHasNoCurrentPageAndGoesNowhereUntilAPageArrives) {
  Make({});
  EXPECT_EQ(pager->PageCount(), 0);
  EXPECT_EQ(pager->CurrentIndex(), -1);
  EXPECT_EQ(Content()->sizeDelta(), Vector2(400, 300));
  // Neither call may set a destination when there are no pages; the ten frames would show any
  // glide that had started.
  pager->MoveTo(0);
  pager->MoveNext();
  Step(10);
  EXPECT_EQ(Content()->localPosition(), Vector2(0, 0));
  pager->AddPage(Page("First", canvas, 400));
  EXPECT_EQ(pager->CurrentIndex(), 0);
  // No frame lies between adding the page and this check, so the first page is jumped to, not
  // glided to.
  EXPECT_EQ(Content()->localPosition(), Vector2(-200, 0));
}

TEST_F(UScrollPageTest, MoveToClampsAnIndexOutsideThePages) {
  Make({400, 400, 400});
  pager->MoveTo(7);
  EXPECT_EQ(pager->destination(), engine::Vector3(-1000, 0, 0));
  pager->MoveTo(-3);
  EXPECT_EQ(pager->destination(), engine::Vector3(-200, 0, 0));
}

TEST_F(UScrollPageTest, AMissingContentIsAnErrorAndNoPage) {
  engine::LogCapture log;
  GameObject* go = GameObject::Create("Bare", canvas);
  go->AddComponent<RectTransform>();
  go->AddComponent<engine::ScrollRect>();
  auto* p = go->AddComponent<UScrollPage>();
  EXPECT_EQ(p->CurrentIndex(), -1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "UScrollPage.CurrentIndex : Content is null."));
}

TEST_F(UScrollPageTest, PagesAppearBeforeOthersDisappearAsTheContentMoves) {
  Make({400, 400, 400, 400});
  EXPECT_EQ(journal, (Journal{"appear 0"}));
  journal.clear();
  // The view now spans 100 to 500 of the content and page 1 begins at 400. The frame glides a
  // sixth of the 100 back, to about -283, which still leaves some 83 pixels of page 1 in view, and
  // page 0 never left it.
  Content()->SetLocalPosition({-300, 0});  // a quarter of page 1 in view, gliding back
  Step();
  EXPECT_EQ(journal, (Journal{"appear 1"}));
  journal.clear();
  pager->SetCurrentIndex(2);  // page 2 exactly fills the view; its neighbours only touch it
  Step();
  // At -1000 the view spans 800 to 1200. Page 1 ends at 800 and page 3 begins at 1200, and a
  // shared edge does not count as visible.
  EXPECT_EQ(journal, (Journal{"appear 2", "disappear 0", "disappear 1"}));
}

// A vertical-only list on the second page of a horizontal pager.
class NestedScrollTest : public UScrollPageTest {
 protected:
  void SetUp() override {
    UScrollPageTest::SetUp();
    Make({400, 400});
    pager->SetCurrentIndex(1);
    // The list sits on the page being shown, so a press at the screen's centre lands on the list
    // first and reaches the pager only if the list passes it on.
    GameObject* listGo = GameObject::Create("List", pager->pages()[1]->gameObject());
    listGo->AddComponent<RectTransform>()->SetSizeDelta({300, 200});
    listGo->AddComponent<engine::Image>();
    list = listGo->AddComponent<UScrollRect>();
    list->SetHorizontal(false);
    GameObject* items = GameObject::Create("Items", listGo);
    auto* itemsRt = items->AddComponent<RectTransform>();
    // The items are 600 tall in a view of 200, which leaves room to scroll the 60 pixels the table
    // asks for.
    itemsRt->SetSizeDelta({300, 600});
    list->SetContent(itemsRt);
    Step();
  }
  UScrollRect* list = nullptr;
};

TEST_F(NestedScrollTest, ADragAcrossTheListMovesThePagerAndADiagonalStaysWithTheList) {
  struct Case {
    const char* name;
    Vector2 move;
    float pagerTravel, listTravel;
  };
  const Case cases[] = {
      {"sideways goes to the pager", {60, 0}, 60, 0},
      {"up and down stays with the list", {0, 60}, 0, 60},
      {"an exact diagonal stays with the list", {40, 40}, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    SetUp();
    float pagerAt = Content()->localPosition().x;
    float listAt = list->content()->anchoredPosition().y;
    Input::PushMouseButton(0, true, {320, 480});
    Step();
    Input::PushMouseMove(Vector2(320, 480) + c.move);
    Step();
    // Checked while the button is still down: the release lets the pager glide back, which would
    // spoil the travel measured here.
    EXPECT_EQ(pager->dragging(), c.pagerTravel != 0);
    EXPECT_NEAR(Content()->localPosition().x - pagerAt, c.pagerTravel, 1e-3f);
    EXPECT_NEAR(list->content()->anchoredPosition().y - listAt, c.listTravel, 1e-3f);
    Input::PushMouseButton(0, false, Vector2(320, 480) + c.move);
    Step();
    EXPECT_FALSE(pager->dragging());
    EXPECT_FALSE(list->routeToParent);
  }
}

}  // namespace
