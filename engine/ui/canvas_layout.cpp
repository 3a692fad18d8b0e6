/*
 * Turns the tree under each root canvas into a flat, sorted list of graphics with their screen
 * corners, alpha, input state and clip, and draws that list. Collect makes a frame per root, which
 * maps canvas units to the screen, then walks the objects depth first, handing spaces and group
 * state down. The elements and frames live in one shared scratch store, so a result, and the frame
 * pointers in it, hold only until the next Collect.
 */
#include "engine/ui/canvas_layout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Lower ranks are drawn first: world canvases, then camera ones, then overlays.
int ModeRank(RenderMode m) {
  switch (m) {
    case RenderMode::WorldSpace: return 0;
    case RenderMode::ScreenSpaceCamera: return 1;
    case RenderMode::ScreenSpaceOverlay: return 2;
  }
  return 2;
}

// What an object inherits from those above it. It is passed by value, so a change reaches the
// object's own subtree and never its siblings.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;
  bool clipped = false;
  Rect clip{};
};

struct Scratch {
  std::vector<UiElement> elements;
  std::vector<CanvasFrame> frames;
  std::vector<std::pair<Canvas*, int>> roots;
};

Scratch& S() {
  static Scratch s;
  return s;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give an empty one instead of a negative size: x spans 0 to 10 and
  // 20 to 30 give x0 = 20 and x1 = 10, and the right edge is raised to 20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The canvas parts of one object, read in one pass (the first of each kind counts).
struct Parts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  Graphic* graphic = nullptr;
};

Parts PartsOf(const GameObject& go) {
  Parts p;
  for (const auto& c : go.components()) {
    // One dynamic cast per component; after it the part tag picks a static cast. A class must
    // therefore pass UIBehaviour the tag that matches its real type.
    auto* u = dynamic_cast<UIBehaviour*>(c.get());
    if (!u) continue;
    switch (u->uiPart()) {
      case UiPart::RectTransform: if (!p.rect) p.rect = static_cast<RectTransform*>(u); break;
      case UiPart::Canvas: if (!p.canvas) p.canvas = static_cast<Canvas*>(u); break;
      case UiPart::CanvasGroup: if (!p.group) p.group = static_cast<CanvasGroup*>(u); break;
      case UiPart::RectMask: if (!p.mask) p.mask = static_cast<RectMask2D*>(u); break;
      case UiPart::Graphic: if (!p.graphic) p.graphic = static_cast<Graphic*>(u); break;
    }
  }
  return p;
}

// The anchors pick a box inside the parent's rectangle and sizeDelta is added to its size. In a
// parent of {-200, -150, 400, 300}, anchors (0, 0) to (1, 1), a sizeDelta of (-20, -20) and a
// centred pivot give a size of 380 by 280 and the rectangle {-190, -140, 380, 280}. The result is
// measured from the pivot, and of the transform only the x and y scale are read.
UiSpace SpaceWith(const UiSpace& parent, const RectTransform* rt, const GameObject& go) {
  if (!rt) return parent;  // a plain object passes its parent's rectangle on
  const Rect& pr = parent.rect;
  Vector2 aMin{pr.x + pr.width * rt->anchorMin().x, pr.y + pr.height * rt->anchorMin().y};
  Vector2 aMax{pr.x + pr.width * rt->anchorMax().x, pr.y + pr.height * rt->anchorMax().y};
  Vector2 size = (aMax - aMin) + rt->sizeDelta();
  Vector2 pivotPos = aMin + Vector2::Scale(aMax - aMin, rt->pivot()) + rt->anchoredPosition();
  Vector3 ls = go.transform().localScale();
  UiSpace s;
  s.offset = parent.ToRoot(pivotPos);
  s.scale = Vector2::Scale(parent.scale, {ls.x, ls.y});
  s.rect = {-size.x * rt->pivot().x, -size.y * rt->pivot().y, size.x, size.y};
  return s;
}

// `parent` is the parent's space; the root canvas's object is visited with its own space already made.
void Visit(GameObject* go, const UiSpace& parentOrOwn, bool isRoot, GroupState st, const Canvas* layer,
           const CanvasFrame* frame, int rank, int& index) {
  if (!go->activeInHierarchy()) return;
  Parts parts = PartsOf(*go);
  UiSpace space = isRoot ? parentOrOwn : SpaceWith(parentOrOwn, parts.rect, *go);
  // A disabled nested canvas starts no layer; its graphics stay in the layer around it.
  if (parts.canvas && parts.canvas->isActiveAndEnabled()) layer = parts.canvas;
  if (CanvasGroup* g = parts.group; g && g->enabled()) {
    // Ignoring the parents replaces the inherited values: under a group of 0.5, another of 0.5
    // gives 0.25, or 0.5 when it ignores them. The clip is left alone either way.
    if (g->ignoreParentGroups()) {
      st.alpha = g->alpha();
      st.interactable = g->interactable();
      st.blocks = g->blocksRaycasts();
    } else {
      st.alpha *= g->alpha();
      st.interactable = st.interactable && g->interactable();
      st.blocks = st.blocks && g->blocksRaycasts();
    }
  }
  bool masks = parts.mask && parts.mask->enabled();
  Graphic* gr = parts.graphic && parts.graphic->enabled() ? parts.graphic : nullptr;
  if (masks || gr) {
    std::array<Vector2, 4> corners;
    CanvasLayout::Corners(space, *frame, corners);
    Rect box = CanvasLayout::BoxOf(corners);
    if (masks) {
      // Nested masks narrow the clip. This runs before the object's own graphic is recorded, so a
      // mask clips that graphic too.
      st.clip = st.clipped ? Intersect(st.clip, box) : box;
      st.clipped = true;
    }
    if (gr) {
      UiElement& e = S().elements.emplace_back();
      e.gameObject = go;
      e.graphic = gr;
      e.canvas = layer;
      e.frame = frame;
      e.sortingOrder = layer->sortingOrder();
      e.space = space;
      e.corners = corners;
      e.screen = box;
      e.alpha = st.alpha;
      e.interactable = st.interactable;
      e.blocksRaycasts = st.blocks;
      e.clipped = st.clipped;
      e.clip = st.clip;
      e.rank = rank;
      // Numbered parent first, then children in order, which puts children over their parent
      // within a layer.
      e.index = index++;
    }
  }
  for (GameObject* child : go->children()) Visit(child, space, false, st, layer, frame, rank, index);
}

}  // namespace

Vector2 CanvasFrame::ToScreen(Vector2 p) const {
  if (mode == RenderMode::WorldSpace) {
    Vector3 w = rootToWorld.MultiplyPoint3x4({p.x, p.y, 0});
    if (!hasView) return {w.x, w.y};
    Vector3 s = view.WorldToScreen(w);
    return {s.x, s.y};
  }
  // Canvas units are measured from the middle of the pixel area: on 800 by 600 with a factor of 2,
  // (10, 0) lands on (420, 300).
  return pixelRect.center() + p * scaleFactor;
}

Vector3 CanvasFrame::ToWorld(Vector2 p) const {
  if (mode == RenderMode::WorldSpace) return rootToWorld.MultiplyPoint3x4({p.x, p.y, 0});
  Vector2 s = ToScreen(p);
  // The plane distance serves as the depth. Without a view the screen position itself is returned,
  // with z at 0.
  if (mode == RenderMode::ScreenSpaceCamera && hasView) return view.ScreenToWorld({s.x, s.y, root->planeDistance()});
  return {s.x, s.y, 0};
}

CanvasFrame CanvasLayout::FrameOf(const Canvas& root) {
  CanvasFrame f;
  f.root = &root;
  f.mode = root.renderMode();
  f.scaleFactor = root.scaleFactor();
  f.pixelRect = root.pixelRect();
  Camera* cam = root.worldCamera();
  if (f.mode == RenderMode::WorldSpace) {
    f.rootToWorld = root.transform().localToWorldMatrix();
    if (!cam) cam = Camera::main();
  }
  // An overlay gets no view even if a camera is set on it.
  if (cam && f.mode != RenderMode::ScreenSpaceOverlay) {
    f.hasView = true;
    f.view = cam->View();
  }
  return f;
}

UiSpace CanvasLayout::RootSpace(const Canvas& root) {
  UiSpace s;
  if (root.renderMode() == RenderMode::WorldSpace) {
    // A world canvas without a RectTransform is taken as 100 by 100 units around its origin.
    Vector2 size{100, 100}, pivot{0.5f, 0.5f};
    if (auto* rt = root.gameObject()->GetComponent<RectTransform>()) {
      size = rt->sizeDelta();
      pivot = rt->pivot();
    }
    s.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return s;
  }
  Rect px = root.pixelRect();
  float sf = root.scaleFactor();
  // Dividing by the factor undoes the multiplication in ToScreen: 800 by 600 pixels at 2 become
  // 400 by 300 units, whose corner (-200, -150) maps back to pixel (0, 0).
  Vector2 size{px.width / sf, px.height / sf};
  s.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  return s;
}

UiSpace CanvasLayout::ChildSpace(const UiSpace& parent, const GameObject& child) {
  return SpaceWith(parent, child.GetComponent<RectTransform>(), child);
}

// Gives the space of a single object without a full walk. Without a canvas on the object or above
// it, it returns false and leaves both outputs untouched.
bool CanvasLayout::SpaceOf(const GameObject& go, UiSpace& space, CanvasFrame& frame) {
  const Canvas* root = nullptr;
  for (const GameObject* g = &go; g; g = g->parent())
    if (const Canvas* c = g->GetComponent<Canvas>()) root = c;
  if (!root) return false;
  frame = FrameOf(*root);
  // Down from the root canvas's object to this one.
  auto down = [&](auto& self, const GameObject& g) -> UiSpace {
    // The recursion always ends here, because the root was found on this object or one of its
    // ancestors.
    if (&g == root->gameObject()) return RootSpace(*root);
    return ChildSpace(self(self, *g.parent()), g);
  };
  space = down(down, go);
  return true;
}

void CanvasLayout::Corners(const UiSpace& space, const CanvasFrame& frame, std::array<Vector2, 4>& out) {
  const Rect& r = space.rect;
  out[0] = frame.ToScreen(space.ToRoot({r.xMin(), r.yMin()}));
  out[1] = frame.ToScreen(space.ToRoot({r.xMax(), r.yMin()}));
  out[2] = frame.ToScreen(space.ToRoot({r.xMin(), r.yMax()}));
  out[3] = frame.ToScreen(space.ToRoot({r.xMax(), r.yMax()}));
}

// A canvas turned in the world can have slanted corners, so the box is taken over all four.
Rect CanvasLayout::BoxOf(const std::array<Vector2, 4>& c) {
  Vector2 mn = c[0], mx = c[0];
  for (const Vector2& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

const std::vector<UiElement>& CanvasLayout::Collect() {
  Scratch& s = S();
  s.elements.clear();
  s.frames.clear();
  s.roots.clear();
  const auto& all = Canvas::All();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i]->isRootCanvas()) s.roots.emplace_back(all[i], static_cast<int>(i));
  // Frames first, so elements can point at them.
  s.frames.reserve(s.roots.size());
  for (auto& [root, seq] : s.roots) s.frames.push_back(FrameOf(*root));
  int index = 0;
  for (size_t i = 0; i < s.roots.size(); ++i) {
    Canvas* root = s.roots[i].first;
    Visit(root->gameObject(), RootSpace(*root), true, GroupState{}, root, &s.frames[i], ModeRank(root->renderMode()),
          index);
  }
  // Layers by render mode and sorting order; the walk order inside a layer and between equal layers.
  auto before = [](const UiElement& a, const UiElement& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Indices are unique, so no two elements compare equal and the unstable sort still gives the
    // same order each time.
    return a.index < b.index;
  };
  if (!std::is_sorted(s.elements.begin(), s.elements.end(), before))  // one canvas: already in order
    std::sort(s.elements.begin(), s.elements.end(), before);
  return s.elements;
}

void CanvasLayout::Draw(DrawList& list) {
  float h = static_cast<float>(Screen::height());
  // Emit must not lead back into Collect, which would clear the list being walked here.
  for (const UiElement& e : Collect()) e.graphic->Emit(list, e, h);
}

}  // namespace engine
