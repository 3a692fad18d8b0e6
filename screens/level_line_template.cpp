// The template "LevelLine" (pooled): the stretch of dotted road under one group of six level balls,
// from the group's first ball through the other five to where the next group begins. Its origin lies
// 0.95 below the group's first ball, at the map's centre line.
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "platform/hf_recycler.h"
#include "screens/level_scene_handler.h"
#include "screens/map_sprites.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kDotSpacing = 0.5f;

}  // namespace

void RegisterLevelLineTemplate() {
  engine::Resources::RegisterTemplate(std::string(LevelSceneHandler::kLineTemplateName), [](GameObject& root) {
    using ThemeItem = LevelSceneHandler::ThemeItem;
    root.AddComponent<Hollyfen::HFRecycler>();
    const ThemeItem layout;
    // The six balls of a group, then the next group's first, relative to the line.
    std::vector<Vector3> stops;
    const float first = layout.levelPositions[0].y;
    for (const Vector3& p : layout.levelPositions) stops.push_back({p.x, p.y - first + ThemeItem::kLineBelow, 0});
    stops.push_back({stops[0].x, stops[0].y + layout.padY, 0});
    int dots = 0;
    for (size_t s = 0; s + 1 < stops.size(); ++s) {
      const Vector3 from = stops[s], to = stops[s + 1];
      const float length = (to - from).magnitude();
      const int steps = std::max(1, static_cast<int>(std::lround(length / kDotSpacing)));
      // The first dot of a stretch sits under a ball; only the ones between show.
      for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        GameObject* dot = GameObject::Create("dot" + std::to_string(dots++), &root);
        dot->transform().SetLocalPosition(from + (to - from) * t);
        dot->AddComponent<engine::SpriteRenderer>(map_sprites::kRoadDot);
      }
    }
  });
}
