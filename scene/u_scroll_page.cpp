/*
 * Shows the content of a scroll view as a row of pages and brings one of them to the view's
 * centre, with an optional row of indicators. Awake takes over the scroll rect, collects the
 * content's children as pages and arranges them. A page change sets destination_; SetCurrentIndex
 * also jumps there, while MoveTo leaves it to Update to glide there, which waits during a drag.
 * The current page is not stored: CurrentIndex finds it from where the content stands.
 * CheckVisiblePages reports pages that come into or leave the view and refreshes the indicators.
 */
#include "scene/u_scroll_page.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "platform/debugger.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Hollyfen::Debugger;

namespace {

constexpr Vector2 kPagePivot{0.5f, 0.5f};
constexpr Vector2 kPageAnchor{0, 0.5f};
constexpr Vector2 kContentPivot{0, 0.5f};
constexpr Vector2 kContentAnchor{0.5f, 0.5f};

// The element's box in world space, from its top-left corner, top edge and left edge.
engine::Rect WorldRect(const RectTransform& rt) {
  std::array<Vector3, 4> c;  // lower-left, upper-left, upper-right, lower-right
  rt.GetWorldCorners(c);
  float w = Vector3::Distance(c[1], c[2]), h = Vector3::Distance(c[0], c[1]);
  // The rectangle starts at its lower-left corner, so the height is taken off the top edge. This
  // holds for an element that is not rotated.
  return {c[1].x, c[1].y - h, w, h};
}

bool Contains(const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// An image sized to its sprite, keeping the sprite's shape.
engine::Image* AddFittedImage(GameObject* go, const std::string& sprite) {
  auto* rt = go->AddComponent<RectTransform>();
  auto* img = go->AddComponent<engine::Image>();
  img->SetSprite(sprite);
  // Without a sprite the size starts at zero.
  rt->SetSizeDelta(img->sprite() ? img->sprite()->size : Vector2{});
  img->SetPreserveAspect(true);
  img->SetNativeSize();
  return img;
}

}  // namespace

void UScrollPage::Awake() {
  scrollRect_ = GetComponent<engine::ScrollRect>();
  scrollRectTF_ = GetComponent<RectTransform>();
  if (!indicatorSelected.empty()) indicatorSize_ = engine::SpriteCatalogue::Resolve(indicatorSelected).size;
  // On this early return content_ stays null, which the methods that move the content test for.
  if (!scrollRect_ || !scrollRect_->content()) {
    Debugger::LogError("UScrollPage.Awake : Content is null.");
    return;
  }
  content_ = scrollRect_->content();
  // Update alone brings the content to rest on a page. Inertia would keep moving it after a
  // release, and a restricted movement type would pull it back where a first or last page is
  // centred.
  scrollRect_->SetInertia(false);
  scrollRect_->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  // With the pivot on its left edge and the anchor in the view's middle, the content at x = 0 has
  // its left edge at the view's centre. PagePosition relies on this.
  content_->SetPivot(kContentPivot);
  content_->SetAnchorMin(kContentAnchor);
  content_->SetAnchorMax(kContentAnchor);
  for (GameObject* child : content_->gameObject()->children()) {
    auto* page = child->GetComponent<RectTransform>();
    if (!page) continue;
    page->SetPivot(kPagePivot);
    page->SetAnchorMin(kPageAnchor);
    page->SetAnchorMax(kPageAnchor);
    pages_.emplace_back(page);
  }
  ArrangePages();
  if (useIndicator) BuildIndicators();
}

void UScrollPage::OnEnable() {
  // The flag keeps the listener from being added twice; OnDisable removes it and clears the flag.
  if (engine::ScrollRect* sr = scrollRect_.get(); sr && !listening_) {
    sr->onValueChanged().Add<&UScrollPage::OnScrollValueChanged>(this);
    listening_ = true;
  }
  CheckVisiblePages();
}

void UScrollPage::Start() { CheckVisiblePages(); }

void UScrollPage::OnDisable() {
  if (engine::ScrollRect* sr = scrollRect_.get(); sr && listening_)
    sr->onValueChanged().Remove<&UScrollPage::OnScrollValueChanged>(this);
  listening_ = false;
}

void UScrollPage::Update() {
  if (dragging_ || !content_) return;
  Vector2 at = content_->localPosition(), to = destination_.xy();
  if (at.x == to.x && at.y == to.y) return;
  // Each frame covers a share of what is left: with transferSpeed 10 and a 0.02 s frame t is 0.2,
  // so 100 units become 80, then 64. The clamp keeps a long frame from overshooting.
  float t = engine::Mathf::Clamp01(transferSpeed * engine::Time::deltaTime());
  // With no time passed the next position would equal the present one, and the rounding test below
  // would take that for a stalled glide and jump to the end.
  if (t <= 0) return;
  Vector2 next = at + (to - at) * t;
  float left = (to - next).magnitude();
  // A glide by shares may never land exactly, so it snaps when close. The limit grows with the
  // coordinates, about 0.001 at 1000 units, as float precision gets coarser there; the second term
  // keeps it above zero near the origin.
  float tolerance = std::max(1e-6f * std::max(next.magnitude(), to.magnitude()), 8 * FLT_MIN);
  // Also when float rounding stops the glide short of its end.
  if (left < tolerance || (next.x == at.x && next.y == at.y)) next = to;
  content_->SetLocalPosition(next);
}

float UScrollPage::ViewWidth() const { return scrollRectTF_ ? scrollRectTF_->rect().width : 0; }

Vector3 UScrollPage::PagePosition(int index) const {
  // The content moves against the page: a page at x = 520 is centred by content at x = -520. The
  // index is not checked here, so callers must pass a valid one with a live page.
  Vector2 p = pages_[index]->localPosition();
  return {-p.x, p.y, 0};
}

void UScrollPage::ArrangePages() {
  // Destroyed pages go first, because the loop below uses each entry unchecked.
  std::erase_if(pages_, [](const engine::Ref<RectTransform>& p) { return !p; });
  // Positions are page centres, measured from the content's left edge. With a view 400 wide, pages
  // 300 wide and a gap of 20 they are 200, 520 and 840.
  float x = ViewWidth() / 2;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (i > 0) x += static_cast<float>(pageGap);
    pages_[i]->SetAnchoredPosition({x, 0});
    x += pages_[i]->rect().width;
  }
  ValidateContentSize();
  // Jumps to the page nearest to the content's old position in the new layout. With no pages the
  // index is -1, which SetCurrentIndex ignores.
  SetCurrentIndex(CurrentIndex());
}

void UScrollPage::ValidateContentSize() {
  if (!content_) return;
  float h = scrollRectTF_ ? scrollRectTF_->rect().height : 0;
  if (RectTransform* last = pages_.empty() ? nullptr : pages_.back().get()) {
    // Half a view past the last centre: with a view of 400 and the last page at 840 the content is
    // 1040 wide.
    content_->SetSizeDelta({ViewWidth() / 2 + last->anchoredPosition().x, h});
    return;
  }
  content_->SetAnchoredPosition({});
  content_->SetSizeDelta({ViewWidth(), h});
  // Without this Update would glide the empty content towards a page that is gone.
  destination_ = content_->localPosition();
}

int UScrollPage::CurrentIndex() const {
  if (!content_) {
    Debugger::LogError("UScrollPage.CurrentIndex : Content is null.");
    return -1;
  }
  Vector2 c = content_->localPosition();
  // The reverse of PagePosition: content at x = -520 looks for the page nearest to x = 520. The
  // two must keep the same signs.
  Vector2 probe{-c.x, c.y};
  int best = -1;
  float bestDistance = FLT_MAX;
  for (size_t i = 0; i < pages_.size(); ++i) {
    const RectTransform* page = pages_[i].get();
    if (!page) continue;
    float d = (page->localPosition() - probe).sqrMagnitude();
    if (d < bestDistance) {  // a tie keeps the lower index
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void UScrollPage::SetCurrentIndex(int value) {
  // An index out of range is ignored, not clamped as in MoveTo, so the -1 from CurrentIndex can be
  // passed straight in.
  if (!content_ || value < 0 || value >= PageCount() || !pages_[value]) return;
  destination_ = PagePosition(value);
  // The content is put on destination_ itself, which leaves Update nothing to glide.
  content_->SetLocalPosition(destination_.xy());
}

void UScrollPage::MoveTo(int index) {
  // The empty case must leave before the clamp, whose upper bound would be -1, below its lower
  // bound.
  if (!content_ || pages_.empty()) return;
  index = std::clamp(index, 0, PageCount() - 1);
  if (pages_[index]) destination_ = PagePosition(index);
}

void UScrollPage::MoveNext() {
  // During a glide this is the page nearest at the moment, not the one being glided to, so the
  // step counts from there.
  int current = CurrentIndex();
  if (current >= 0 && current + 1 < PageCount()) SetCurrentIndex(current + 1);
}

void UScrollPage::MovePrev() {
  int current = CurrentIndex();
  if (current - 1 >= 0) SetCurrentIndex(current - 1);
}

void UScrollPage::AddPage(RectTransform* page) {
  if (!page || !content_ || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  float x = ViewWidth() / 2;
  if (RectTransform* last = pages_.empty() ? nullptr : pages_.back().get())
    x = last->anchoredPosition().x + last->rect().width + static_cast<float>(pageGap);
  // Parented before it is placed, since anchors and anchored position are reckoned from the
  // parent.
  page->gameObject()->SetParent(content_->gameObject(), false);
  page->SetPivot(kPagePivot);
  page->SetAnchorMin(kPageAnchor);
  page->SetAnchorMax(kPageAnchor);
  page->SetAnchoredPosition({x, 0});
  pages_.emplace_back(page);
  ValidateContentSize();
  if (useIndicator) BuildIndicators();
  // The first page is centred at once; later ones leave the view where it is.
  if (pages_.size() == 1) SetCurrentIndex(0);
}

RectTransform* UScrollPage::RemovePage(int index) {
  if (index < 0 || index >= PageCount()) {
    Debugger::LogError("UScrollPage.RemovePage : Out of index");
    return nullptr;
  }
  // Holds the page past the erase. It is detached, not destroyed, and handed back to the caller;
  // the result is null if the page had already been destroyed.
  engine::Ref<RectTransform> page = pages_[index];
  pages_.erase(pages_.begin() + index);
  if (page) page->gameObject()->SetParent(nullptr);
  ArrangePages();
  if (useIndicator) BuildIndicators();
  return page.get();
}

void UScrollPage::OnBeginDrag(engine::PointerEventData&) {
  if (!content_) return;
  dragging_ = true;
  beginDragIndex_ = CurrentIndex();
  downValue_ = content_->localPosition().x;
  pressTime_ = engine::Time::realtimeSinceStartup();
}

void UScrollPage::OnEndDrag(engine::PointerEventData&) {
  if (!content_) return;
  dragging_ = false;
  int current = CurrentIndex();
  float duration = engine::Time::realtimeSinceStartup() - pressTime_;
  // A drag that reached another page, or took too long to be a swipe, settles on the nearest page.
  if (current != beginDragIndex_ || !(duration < swipeTimeThreshold)) {
    MoveTo(current);
    return;
  }
  // A short drag that stayed on its page: a quick one turns a page, a slow one glides back.
  float v = engine::Time::deltaTime() * (content_->localPosition().x - downValue_) / std::max(duration, 1e-6f);
  // v is the average distance per frame: -120 units in 0.15 s is -800 a second, so -16 in a 0.02 s
  // frame. At or below the threshold destination_ stays as it was, and Update glides back to it.
  if (std::fabs(v) <= swipeMoveThreshold) return;
  // Content moving left brings in the next page. At either end the index stays, so the content
  // glides back.
  MoveTo(v < 0 ? std::min(PageCount() - 1, current + 1) : std::max(0, current - 1));
}

void UScrollPage::CheckVisiblePages() {
  // A page callback may move the content and lead back here. The flag stops that inner call, which
  // would change the lists while they are being walked.
  if (!scrollRectTF_ || checking_) return;
  checking_ = true;
  engine::Rect view = WorldRect(*scrollRectTF_);
  nowVisible_.clear();
  for (size_t i = 0; i < pages_.size(); ++i)
    if (const RectTransform* page = pages_[i].get(); page && WorldRect(*page).Overlaps(view))
      nowVisible_.push_back(static_cast<int>(i));
  // visiblePages_ holds indices from the last check, and pages may have been removed since, so an
  // index past the end gives null to the callback.
  auto page = [this](int i) { return i < PageCount() ? pages_[i].get() : nullptr; };
  for (int i : nowVisible_)
    if (!Contains(visiblePages_, i) && onAppearPage) onAppearPage(i, page(i));
  for (int i : visiblePages_)
    if (!Contains(nowVisible_, i) && onDisappearPage) onDisappearPage(i, page(i));
  // The new set becomes the one to compare with next time, and the old storage is reused.
  std::swap(visiblePages_, nowVisible_);
  checking_ = false;
  UpdateIndicators();
}

void UScrollPage::BuildIndicators() {
  if (!indicatorRoot_) {
    // Made once, beside the scroll view and not inside its content, so the row does not scroll
    // with the pages.
    GameObject* go = GameObject::Create("Indicators", gameObject()->parent());
    auto* rt = go->AddComponent<RectTransform>();
    float h = scrollRectTF_ ? scrollRectTF_->rect().height : 0;
    float y = scrollRectTF_ ? scrollRectTF_->anchoredPosition().y : 0;
    // Measured from the view's middle: with a height of 600 and a distance of 20 the row sits 320
    // above it or 320 below.
    float s = indicatorPosition == INDICATOR_POSITION::TOP ? h / 2 + indicatorFromScroll : -(h / 2) - indicatorFromScroll;
    rt->SetAnchoredPosition({0, y + s});
    indicatorRoot_ = go->AddComponent<engine::ToggleGroup>();
  }
  // Destroyed toggles must go before counting, or the row would come out short and the code below
  // would use dead entries.
  std::erase_if(indicators_, [](const engine::Ref<engine::Toggle>& t) { return !t; });
  const int count = PageCount();
  while (static_cast<int>(indicators_.size()) < count) indicators_.emplace_back(MakeIndicator());
  while (static_cast<int>(indicators_.size()) > count) {
    GameObject* go = indicators_.back()->gameObject();
    go->SetActive(false);  // gone from the row now, destroyed at the end of the frame
    engine::Object::Destroy(go);
    indicators_.pop_back();
  }
  // Left edges, centred as a row: three indicators 30 wide start at -45, -15 and 15, so the row
  // spans -45 to 45.
  for (int i = 0; i < count; ++i)
    if (auto* rt = indicators_[i]->GetComponent<RectTransform>())
      rt->SetAnchoredPosition({indicatorSize_.x * static_cast<float>(i) - indicatorSize_.x * static_cast<float>(count) / 2, 0});
  UpdateIndicators();
}

engine::Toggle* UScrollPage::MakeIndicator() {
  GameObject* indicator = GameObject::Create("Indicator", indicatorRoot_->gameObject());
  auto* rt = indicator->AddComponent<RectTransform>();
  rt->SetSizeDelta(indicatorSize_);
  rt->SetPivot({0, 0.5f});  // placed by its left edge, so the row of n sits centred under the view
  GameObject* background = GameObject::Create("Background", indicator);
  AddFittedImage(background, indicatorUnselected);
  GameObject* mark = GameObject::Create("Mark", background);
  engine::Image* markImage = AddFittedImage(mark, indicatorSelected);
  auto* toggle = indicator->AddComponent<engine::Toggle>();
  // The toggles only display the page; UpdateIndicators sets them from code.
  toggle->SetInteractable(false);
  toggle->SetGraphic(markImage);
  toggle->SetGroup(indicatorRoot_.get());
  return toggle;
}

void UScrollPage::UpdateIndicators() {
  // Testing the content first also keeps CurrentIndex from logging its error on each refresh.
  if (indicators_.empty() || !content_) return;
  int current = CurrentIndex();
  for (size_t i = 0; i < indicators_.size(); ++i)
    if (engine::Toggle* t = indicators_[i].get()) t->SetIsOn(static_cast<int>(i) == current);
}
