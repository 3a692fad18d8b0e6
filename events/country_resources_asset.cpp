// The game's countries for the leaderboard: their names, codes and flags. No flag art ships with the
// game, so each flag is drawn from stripes, crosses, discs and stars and registered with the sprite
// catalogue as "flag_" + code.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/resources.h"
#include "events/country_resources.h"
#include "events/leaderboard_templates.h"

using engine::Color;
using engine::SpriteMark;
using engine::SpriteShape;

namespace {

constexpr Color kRed{0.80f, 0.10f, 0.15f, 1}, kWhite{1, 1, 1, 1}, kBlue{0.0f, 0.22f, 0.55f, 1},
    kNavy{0.0f, 0.14f, 0.42f, 1}, kGold{1.0f, 0.80f, 0.0f, 1}, kBlack{0.05f, 0.05f, 0.05f, 1},
    kGreen{0.0f, 0.55f, 0.27f, 1}, kOrange{1.0f, 0.55f, 0.12f, 1}, kSky{0.45f, 0.70f, 0.90f, 1},
    kBrown{0.55f, 0.35f, 0.15f, 1};

// A shape over the flag's field, inside an area given in fractions of the flag (origin bottom left).
struct SpriteLayer {
  // Layers are painted in list order, each over the ones before it, so their order is part of the
  // picture.
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::white();
  engine::Rect area{0, 0, 1, 1};
};

// The body colour fills the whole flag and the layers go over it. The code must be in upper case,
// because GetDataByCode compares it with an upper-cased argument.
struct Flag {
  const char* code;
  const char* name;
  Color body;
  std::vector<SpriteLayer> layers;
};

SpriteLayer Band(Color c, float x, float y, float w, float h) { return {SpriteShape::Rect, c, {x, y, w, h}}; }
// Width and height are fractions of different sides. On the 60 by 40 flag a round mark needs a
// height 1.5 times its width: 0.12 by 0.18 gives 7.2 by 7.2.
SpriteLayer Mark(SpriteShape shape, Color c, float x, float y, float w, float h) { return {shape, c, {x, y, w, h}}; }

// Three equal stripes: across from the top, or side by side from the left; the body is the first.
std::vector<SpriteLayer> Across(Color middle, Color bottom) {
  // Only the lower two thirds are covered, so the body stays visible as the top stripe. Germany is
  // a black body with Across(kRed, kGold): black, red, gold from the top.
  return {Band(middle, 0, 1 / 3.0f, 1, 1 / 3.0f), Band(bottom, 0, 0, 1, 1 / 3.0f)};
}
std::vector<SpriteLayer> SideBySide(Color middle, Color right) {
  // The left third stays uncovered and shows the body: Belgium is a black body with gold in the
  // middle and red on the right.
  return {Band(middle, 1 / 3.0f, 0, 1 / 3.0f, 1), Band(right, 2 / 3.0f, 0, 1 / 3.0f, 1)};
}
// A cross whose upright stands nearer the hoist.
std::vector<SpriteLayer> Nordic(Color cross) { return {Band(cross, 0.30f, 0, 0.12f, 1), Band(cross, 0, 0.42f, 1, 0.16f)}; }

// Appends each further list in argument order to its own copy of the first, so joined marks are
// painted over the stripes they are joined to.
template <class... More>
std::vector<SpriteLayer> Join(std::vector<SpriteLayer> a, More... more) {
  (a.insert(a.end(), more.begin(), more.end()), ...);
  return a;
}

std::vector<SpriteLayer> StarsAndStripes() {
  std::vector<SpriteLayer> out;
  // Draws the red stripes only and leaves the white ones to the flag's body. k counts thirteenths
  // from the top: k = 0 starts at 12/13 and k = 12 at 0, seven stripes in all.
  for (int k = 0; k < 13; k += 2) out.push_back(Band(kRed, 0, 1 - (k + 1) / 13.0f, 1, 1 / 13.0f));
  // The blue corner reaches from 6/13 up to the top edge, and must follow the stripes to cover
  // them.
  out.push_back(Band({0.24f, 0.23f, 0.43f, 1}, 0, 6 / 13.0f, 0.4f, 7 / 13.0f));
  // Two rows of three stars, all inside the corner: the last column ends at 0.36 of the 0.4 width,
  // and the rows span 0.58 to 0.90, above the corner's lower edge at about 0.46.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      out.push_back(Mark(SpriteShape::Star, kWhite, 0.04f + col * 0.12f, 0.58f + row * 0.2f, 0.08f, 0.12f));
  return out;
}

// The one table behind both the country list and the flag sprites, built on the first call and
// kept. Its order, alphabetical by name, becomes the order of the list. The "US" entry must stay,
// because unknown codes fall back to it.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"AR", "Argentina", kSky, Join(Across(kWhite, kSky), std::vector{Mark(SpriteShape::Circle, kGold, 0.44f, 0.41f, 0.12f, 0.18f)})},
      {"AU", "Australia", kNavy,
       {Band(kWhite, 0, 0.70f, 0.5f, 0.10f), Band(kWhite, 0.21f, 0.5f, 0.08f, 0.5f), Band(kRed, 0, 0.73f, 0.5f, 0.04f),
        Band(kRed, 0.235f, 0.5f, 0.03f, 0.5f), Mark(SpriteShape::Star, kWhite, 0.17f, 0.08f, 0.16f, 0.24f),
        Mark(SpriteShape::Star, kWhite, 0.71f, 0.70f, 0.08f, 0.12f), Mark(SpriteShape::Star, kWhite, 0.58f, 0.44f, 0.08f, 0.12f),
        Mark(SpriteShape::Star, kWhite, 0.84f, 0.49f, 0.08f, 0.12f), Mark(SpriteShape::Star, kWhite, 0.71f, 0.12f, 0.08f, 0.12f)}},
      {"AT", "Austria", kRed, Across(kWhite, kRed)},
      {"BE", "Belgium", kBlack, SideBySide(kGold, kRed)},
      {"BR", "Brazil", kGreen,
       {Mark(SpriteShape::Diamond, kGold, 0.08f, 0.12f, 0.84f, 0.76f), Mark(SpriteShape::Circle, kBlue, 0.34f, 0.26f, 0.32f, 0.48f)}},
      {"CA", "Canada", kWhite,
       {Band(kRed, 0, 0, 0.25f, 1), Band(kRed, 0.75f, 0, 0.25f, 1), Mark(SpriteShape::Star, kRed, 0.38f, 0.32f, 0.24f, 0.36f)}},
      {"CN", "China", kRed,
       {Mark(SpriteShape::Star, kGold, 0.06f, 0.55f, 0.2f, 0.3f), Mark(SpriteShape::Star, kGold, 0.28f, 0.80f, 0.06f, 0.09f),
        Mark(SpriteShape::Star, kGold, 0.34f, 0.68f, 0.06f, 0.09f), Mark(SpriteShape::Star, kGold, 0.34f, 0.53f, 0.06f, 0.09f),
        Mark(SpriteShape::Star, kGold, 0.28f, 0.41f, 0.06f, 0.09f)}},
      {"DK", "Denmark", kRed, Nordic(kWhite)},
      {"FI", "Finland", kWhite, Nordic(kBlue)},
      {"FR", "France", kBlue, SideBySide(kWhite, kRed)},
      {"DE", "Germany", kBlack, Across(kRed, kGold)},
      {"IN", "India", kOrange, Join(Across(kWhite, {0.07f, 0.53f, 0.03f, 1}), std::vector{Mark(SpriteShape::Ring, kNavy, 0.43f, 0.395f, 0.14f, 0.21f)})},
      {"ID", "Indonesia", kWhite, {Band(kRed, 0, 0.5f, 1, 0.5f)}},
      {"IE", "Ireland", {0.0f, 0.60f, 0.30f, 1}, SideBySide(kWhite, kOrange)},
      {"IT", "Italy", {0.0f, 0.57f, 0.27f, 1}, SideBySide(kWhite, kRed)},
      {"JP", "Japan", kWhite, {Mark(SpriteShape::Circle, kRed, 0.35f, 0.275f, 0.3f, 0.45f)}},
      {"MX", "Mexico", {0.0f, 0.41f, 0.28f, 1}, Join(SideBySide(kWhite, kRed), std::vector{Mark(SpriteShape::Circle, kBrown, 0.45f, 0.425f, 0.1f, 0.15f)})},
      {"NL", "Netherlands", {0.68f, 0.11f, 0.16f, 1}, Across(kWhite, {0.13f, 0.27f, 0.55f, 1})},
      {"NO", "Norway", kRed,
       {Band(kWhite, 0.28f, 0, 0.16f, 1), Band(kWhite, 0, 0.38f, 1, 0.24f), Band(kNavy, 0.32f, 0, 0.08f, 1),
        Band(kNavy, 0, 0.44f, 1, 0.12f)}},
      {"PL", "Poland", kWhite, {Band(kRed, 0, 0, 1, 0.5f)}},
      {"KR", "South Korea", kWhite,
       {Mark(SpriteShape::Circle, kRed, 0.38f, 0.32f, 0.24f, 0.36f), Mark(SpriteShape::Circle, kBlue, 0.40f, 0.30f, 0.2f, 0.3f),
        Band(kBlack, 0.12f, 0.70f, 0.12f, 0.12f), Band(kBlack, 0.76f, 0.70f, 0.12f, 0.12f),
        Band(kBlack, 0.12f, 0.18f, 0.12f, 0.12f), Band(kBlack, 0.76f, 0.18f, 0.12f, 0.12f)}},
      {"ES", "Spain", kRed, {Band(kGold, 0, 0.25f, 1, 0.5f)}},
      {"SE", "Sweden", {0.0f, 0.42f, 0.66f, 1}, Nordic(kGold)},
      {"CH", "Switzerland", kRed, {Band(kWhite, 0.30f, 0.42f, 0.40f, 0.16f), Band(kWhite, 0.45f, 0.2f, 0.10f, 0.6f)}},
      {"TH", "Thailand", kRed, {Band(kWhite, 0, 1 / 6.0f, 1, 2 / 3.0f), Band(kNavy, 0, 1 / 3.0f, 1, 1 / 3.0f)}},
      {"TR", "Turkey", kRed,
       {Mark(SpriteShape::Circle, kWhite, 0.25f, 0.3125f, 0.25f, 0.375f), Mark(SpriteShape::Circle, kRed, 0.31f, 0.35f, 0.2f, 0.3f),
        Mark(SpriteShape::Star, kWhite, 0.52f, 0.41f, 0.12f, 0.18f)}},
      {"UA", "Ukraine", kGold, {Band({0.0f, 0.36f, 0.73f, 1}, 0, 0.5f, 1, 0.5f)}},
      {"GB", "United Kingdom", kNavy,
       {Band(kWhite, 0.42f, 0, 0.16f, 1), Band(kWhite, 0, 0.33f, 1, 0.34f), Band(kRed, 0.45f, 0, 0.10f, 1),
        Band(kRed, 0, 0.40f, 1, 0.20f)}},
      {"US", "United States", kWhite, StarsAndStripes()},
      {"VN", "Vietnam", kRed, {Mark(SpriteShape::Star, kGold, 0.35f, 0.275f, 0.3f, 0.45f)}},
  };
  return flags;
}

// Both registrations take the name from here, so the sprite a country record names is the one
// registered in the catalogue.
std::string SpriteOf(const Flag& f) { return std::string("flag_") + f.code; }

}  // namespace

void RegisterCountryResourcesAsset() {
  engine::Resources::RegisterAsset<CountryResources>(std::string(CountryResources::kAssetName), [] {
    auto list = std::make_shared<CountryResources>();
    // CountryData is filled by position as name, code, sprite, while Flag puts the code before the
    // name; swapping the two would compile and break the lookup by code.
    for (const Flag& f : Flags()) list->CountryDatas.push_back({f.name, f.code, SpriteOf(f)});
    return list;
  });
}

// Turns each flag into a drawing: the body becomes the fill and every layer a mark, converted from
// fractions counted from the bottom left corner to offsets from the centre.
void RegisterFlagSprites() {
  for (const Flag& f : Flags()) {
    engine::SpriteDrawing d;
    d.name = SpriteOf(f);
    d.shape = SpriteShape::Rect;
    d.fill = f.body;
    d.accent = {0.1f, 0.1f, 0.15f, 1};
    d.outline = 1;
    // The round marks in the table are proportioned for this 3 to 2 shape; another ratio would
    // stretch them into ovals.
    d.size = {60, 40};
    // Marks count from the drawing's centre in halves of its smaller side.
    const float half = std::min(d.size.x, d.size.y) / 2;
    for (const SpriteLayer& l : f.layers) {
      SpriteMark m;
      m.shape = l.shape;
      m.color = l.color;
      // The layer's middle in pixels, moved to the centre and divided by `half`. For France's
      // right stripe, x = (2/3 + 1/6) * 60 - 30 = 20, which gives 1; its y is 0.
      m.center = {((l.area.x + l.area.width / 2) * d.size.x - d.size.x / 2) / half,
                  ((l.area.y + l.area.height / 2) * d.size.y - d.size.y / 2) / half};
      // The same stripe is 20 pixels wide, so its half width is 10 / 20 = 0.5 and it runs from 0.5
      // to the flag's edge at 1.5.
      m.halfSize = {l.area.width * d.size.x / 2 / half, l.area.height * d.size.y / 2 / half};
      // Pushed in layer order, which keeps later layers on top: Turkey's red disc has to cut into
      // the white one to leave a crescent.
      d.marks.push_back(std::move(m));
    }
    engine::SpriteCatalogue::Register(std::move(d));
  }
}
