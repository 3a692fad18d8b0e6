// The template "transition/spotImg": the custom transition's hole, a six-petalled flower (a fan like the
// other holes, so the spotlight's cover cuts it the same way).
#include <cmath>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/resources.h"
#include "scene/gui_scene_spotlight.h"
#include "scene/scene_templates.h"

namespace {

constexpr int kRimPoints = 48;
constexpr int kPetals = 6;
constexpr float kPetalDepth = 0.2f;  // of the radius

std::shared_ptr<engine::Mesh> FlowerMesh() {
  std::vector<engine::Vector3> vertices{engine::Vector3::zero()};
  std::vector<int> triangles;
  for (int j = 1; j <= kRimPoints; ++j) {
    const float angle = 2 * engine::Mathf::PI * static_cast<float>(j - 1) / kRimPoints;
    const float radius = 1 - kPetalDepth + kPetalDepth * std::cos(kPetals * angle);
    vertices.push_back({std::sin(angle) * radius, std::cos(angle) * radius, 0});
    triangles.insert(triangles.end(), {0, j, j == kRimPoints ? 1 : j + 1});
  }
  auto mesh = std::make_shared<engine::Mesh>("Flower Mesh");
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace

void RegisterSpotImgTemplate() {
  engine::Resources::RegisterTemplate(std::string(GUISceneSpotlight::kCustomTemplate), [](engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>(FlowerMesh());
    root.transform().SetLocalScale(engine::Vector3::zero());
  });
}
