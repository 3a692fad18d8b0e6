// The drawings of the tutorial: the cream speech box and page, the bouncing arrow, the finger, the two
// hints of the speech box (a "tap on" arrow down and a "tap anywhere" ring), and the pages' pictures:
// the bubble each page is about, drawn as the board draws it (the kinds that wrap a colour over a
// colour bubble).
#include <string>
#include <vector>

#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "screens/screens_templates.h"
#include "screens/sprite_marks.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteMark;
using engine::SpriteShape;
using engine::Vector2;
using SpriteMarks::Figure;
using SpriteMarks::Polygon;

namespace {

constexpr Color kCream{0.99f, 0.96f, 0.86f, 1};
constexpr Color kBrown{0.55f, 0.38f, 0.22f, 1};
constexpr Color kInk{0.16f, 0.12f, 0.10f, 1};
constexpr Color kYellow{1.0f, 0.84f, 0.18f, 1};
constexpr Color kSkin{1.0f, 0.84f, 0.70f, 1};
constexpr Color kClear{1, 1, 1, 0};

constexpr float kPicturePixels = 128;

std::string_view Kind(BubbleType type) { return BubbleHandler::KindSpriteName(static_cast<int32_t>(type)); }
std::string_view Colour(int colour) { return BubbleHandler::bubbleName[static_cast<size_t>(colour)]; }

// The page picture `name`: a copy of the bubble drawing `body`, with the marks of `overlay` over it
// (and, for a second colour, that half's colour). Without the puzzle's drawings the engine's plain
// picture stays.
void AddPicture(const std::string& name, std::string_view body, std::string_view overlay = {}, bool half = false) {
  const SpriteDrawing* base = engine::SpriteCatalogue::Find(body);
  const SpriteDrawing* over = overlay.empty() ? nullptr : engine::SpriteCatalogue::Find(overlay);
  if (!base || (!overlay.empty() && !over)) return;
  SpriteDrawing picture = *base;
  picture.name = name;
  picture.size = {kPicturePixels, kPicturePixels};
  if (over) {
    if (half) {
      SpriteMark colour = Figure(SpriteShape::Circle, over->fill, {0, 0}, {1, 1});
      colour.clip = engine::SpriteClip::Right;
      picture.marks.push_back(colour);
    }
    picture.marks.insert(picture.marks.end(), over->marks.begin(), over->marks.end());
  }
  engine::SpriteCatalogue::Register(std::move(picture));
}

void AddPictures() {
  AddPicture("img_tuto_metal", Kind(BubbleType::Metal));
  AddPicture("img_tuto_rainbow", Kind(BubbleType::Rainbow));
  AddPicture("img_tuto_lightning", Kind(BubbleType::Lightning));
  AddPicture("img_tuto_ice", Kind(BubbleType::Ice));
  AddPicture("img_tuto_spike", Kind(BubbleType::Spike));
  AddPicture("img_tuto_cloud", Kind(BubbleType::Cloud));
  AddPicture("img_tuto_wood", BubbleHandler::bubbleWoodName[2]);  // the fresh one
  AddPicture("img_tuto_ghost", BubbleHandler::bubbleGhostName[4]);
  AddPicture("img_tuto_morph", Colour(1), Kind(BubbleType::Morph));
  AddPicture("img_tuto_minus", Colour(0), Kind(BubbleType::Minus));
  AddPicture("img_tuto_plus", Colour(2), Kind(BubbleType::Plus));
  AddPicture("img_tuto_paint", Colour(3), Kind(BubbleType::Paint));
  AddPicture("img_tuto_duo", Colour(2), BubbleHandler::bubbleDuoName[0], true);
}

}  // namespace

void RegisterTutorialPopupSprites() {
  SpriteDrawing box = ShapeDrawing("tuto_box", SpriteShape::RoundedRect, kCream, kBrown, {120, 120});
  box.cornerRadius = 28;
  box.outline = 4;
  box.borderLeft = box.borderRight = box.borderBottom = box.borderTop = 32;
  engine::SpriteCatalogue::Register(box);
  SpriteDrawing frame = box;
  frame.name = "tuto_picture";
  frame.fill = {0.80f, 0.90f, 0.98f, 1};
  engine::SpriteCatalogue::Register(frame);

  // Points up (towards +y); 64 x 96 pixels, so its marks count in units of 32 pixels.
  SpriteDrawing arrow = ShapeDrawing("tuto_arrow", SpriteShape::Rect, kClear, kClear, {64, 96});
  arrow.marks.push_back(Polygon({{0, 1.45f}, {0.92f, 0.35f}, {0.38f, 0.35f}, {0.38f, -1.42f}, {-0.38f, -1.42f},
                               {-0.38f, 0.35f}, {-0.92f, 0.35f}},
                              kYellow, kInk, 3));
  engine::SpriteCatalogue::Register(arrow);

  // A hand pointing up, the fingertip at the top middle.
  SpriteDrawing hand = ShapeDrawing("tuto_finger", SpriteShape::Rect, kClear, kClear, {64, 96});
  hand.marks.push_back(Polygon({{-0.26f, 1.28f}, {-0.18f, 1.42f}, {0, 1.47f}, {0.18f, 1.42f}, {0.26f, 1.28f},
                              {0.26f, 0.12f}, {0.46f, 0.16f}, {0.64f, 0.06f}, {0.78f, -0.1f}, {0.84f, -0.32f},
                              {0.84f, -0.78f}, {0.64f, -1.18f}, {0.32f, -1.44f}, {-0.36f, -1.44f}, {-0.66f, -1.14f},
                              {-0.82f, -0.7f}, {-0.9f, -0.24f}, {-0.74f, -0.02f}, {-0.52f, -0.06f}, {-0.26f, 0.1f}},
                             kSkin, kInk, 3));
  for (float x : {0.42f, 0.62f}) hand.marks.push_back(Figure(SpriteShape::Rect, kBrown, {x, -0.3f}, {0.025f, 0.22f}));
  hand.marks.push_back(Figure(SpriteShape::RoundedRect, {1, 1, 1, 0.8f}, {0, 1.22f}, {0.13f, 0.1f}));
  engine::SpriteCatalogue::Register(hand);

  SpriteDrawing down = ShapeDrawing("tuto_btn_down", SpriteShape::Circle, kBrown, kCream, {44, 44});
  down.marks.push_back(Polygon({{-0.5f, 0.3f}, {0.5f, 0.3f}, {0, -0.42f}}, kCream, kCream, 0));
  engine::SpriteCatalogue::Register(down);

  SpriteDrawing click = ShapeDrawing("tuto_btn_click", SpriteShape::Circle, kBrown, kCream, {44, 44});
  SpriteMark ring = Figure(SpriteShape::Ring, kCream, {0, 0}, {0.68f, 0.68f});
  ring.thickness = 0.14f;
  click.marks.push_back(ring);
  click.marks.push_back(Figure(SpriteShape::Circle, kCream, {0, 0}, {0.26f, 0.26f}));
  engine::SpriteCatalogue::Register(click);
  AddPictures();
}
