/*
 * Shrinks a spot from a large scale when it is shown and grows it back when it is hidden, on an
 * object instantiated from a template at first use. The methods share one static state: SInit
 * fills in the object and its children, and UpdateScale measures the view and sets the large end
 * of the tween. Show and Hide run SInit first, then SelectMode, and read the spot last. Hide ends
 * in Completed, which switches the object off.
 */
#include "scene/gui_scene_spotlight.h"

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/resources.h"
#include "engine/tween/tween.h"
#include "platform/debugger.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Hollyfen::Debugger;

namespace {

struct SpotlightState {
  Ref<GameObject> spotlight, plane, spot, cam, spotImg;
  float amount = 0;
};

SpotlightState& S() {
  static SpotlightState s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { GUISceneSpotlight::ResetForTests(); }), true);

// A fan around the origin: rim point j (1..n) is the up vector turned by (j - 1) x `step` degrees about
// z, at the radius `radius(j)`; triangles (0, j, j + 1), the last one closing on 1.
std::shared_ptr<engine::Mesh> Fan(std::string name, int n, float step, float (*radius)(int)) {
  std::vector<Vector3> vertices{Vector3::zero()};
  std::vector<int> triangles;
  for (int j = 1; j <= n; ++j) {
    vertices.push_back(engine::Quaternion::Euler(0, 0, (j - 1) * step) * Vector3::up() * radius(j));
    // The centre is vertex 0, so rim point j is also vertex j. With n = 6 the triangles run from
    // (0, 1, 2) to (0, 6, 1), which closes the ring without a doubled vertex.
    triangles.insert(triangles.end(), {0, j, j == n ? 1 : j + 1});
  }
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

float Unit(int) { return 1; }
float StarRadius(int j) { return j % 2 == 1 ? 1.0f : 0.5f; }  // tips, then notches

}  // namespace

bool GUISceneSpotlight::SInit() {
  (void)resetHooked;
  auto& s = S();
  // An existing spotlight ends the call here, so the view is not measured again; that takes a call
  // of UpdateScale.
  if (s.spotlight) return true;
  GameObject* go = engine::Resources::HasTemplate(kTemplate) ? GameObject::Instantiate(kTemplate) : nullptr;
  if (!Debugger::Assert(go != nullptr, "Not Find Resource \"" + std::string(kTemplate) + "\"")) return false;
  go->SetName(std::string(kSpotlightTag));
  s.spotlight = go;
  s.plane = go->FindChild("plane");
  s.spot = go->FindChild("spot");
  s.cam = go->FindChild("cam");
  go->transform().SetLocalPosition({0, 0, -150});
  // Needs s.cam from above, since the view is measured with the spotlight's own camera. Without
  // that camera an assertion reports, the amount becomes 0 and SInit still returns true.
  UpdateScale();
  return true;
}

engine::Vector2 GUISceneSpotlight::GetScreenSize() {
  GameObject* camGo = S().cam.get();
  engine::Camera* cam = camGo ? camGo->GetComponent<engine::Camera>() : nullptr;
  if (!Debugger::Assert(cam != nullptr, "GUISceneSpotlight : the spotlight has no camera.")) return {};
  const float near = cam->nearClipPlane();
  Vector3 d = cam->ViewportToWorldPoint({1, 1, near}) - cam->ViewportToWorldPoint({0, 0, near});
  return {d.x, d.y};
}

void GUISceneSpotlight::UpdateScale() {
  const engine::Vector2 size = GetScreenSize();
  // Twice the view's diagonal: a view of 13.333 x 20 gives 2 * 24.04 = 48.07. The notches of the
  // star lie at half its radius, so at this scale even they are a full diagonal from its centre.
  S().amount = 2 * std::sqrt(size.x * size.x + size.y * size.y);
  if (GameObject* plane = S().plane.get()) plane->transform().SetLocalScale({size.x, size.y, 0.1f});
}

void GUISceneSpotlight::SelectMode(const std::string& mode) {
  auto& s = S();
  if (mode == "Custom") {
    // If the custom object cannot be made, the present spot stays in use.
    if (GameObject* custom = GetCustomSpotObject()) s.spot = custom;
    return;
  }
  GameObject* spot = s.spot.get();
  if (!spot) return;
  auto* filter = spot->GetComponent<engine::MeshFilter>();
  if (mode == "StarSpotlight") {
    if (filter) filter->SetSharedMesh(GetStarMesh());
  } else if (mode == "Spotlight") {
    if (filter) filter->SetSharedMesh(GetCircleMesh());
  } else if (mode == "HexagonSpotlight") {
    if (filter) filter->SetSharedMesh(GetHexagonMesh());
    // Fan puts a corner of the hexagon straight up; a turn of 30 degrees, half of its 60 degree
    // step, brings a flat side there.
    spot->transform().SetLocalEulerAngles({0, 0, 30});
  }
}

void GUISceneSpotlight::Show(float sec, const std::string& mode) {
  if (!SInit()) return;
  auto& s = S();
  s.spotlight->SetActive(true);
  if (!mode.empty()) SelectMode(mode);
  // Read after SelectMode, because the "Custom" mode replaces s.spot.
  GameObject* spot = s.spot.get();
  if (!spot) return;
  engine::Transform& t = spot->transform();
  engine::Tween::Scale(t, t.localScale(), sec).From(Vector3{s.amount, s.amount, 1}).SetTarget(spot);
}

void GUISceneSpotlight::Hide(float sec, const std::string& mode) {
  if (!SInit()) return;
  auto& s = S();
  if (!mode.empty()) SelectMode(mode);
  GameObject* spot = s.spot.get();
  if (!spot) return;
  engine::Tween::Scale(spot->transform(), Vector3{s.amount, s.amount, 1}, sec)
      .SetEase(engine::Ease::InQuad)
      .SetTarget(spot)
      .OnComplete(&GUISceneSpotlight::Completed);
}

// Both references are tested again, because the objects may have gone while the tween ran.
void GUISceneSpotlight::Completed() {
  auto& s = S();
  if (GameObject* go = s.spotlight.get()) go->SetActive(false);
  if (GameObject* spot = s.spot.get()) spot->transform().SetLocalScale(Vector3::zero());
}

// Count times step has to come to a full turn for an even ring: 30 * 12, 6 * 60 and 10 * 36 are
// each 360. A new mesh is built at every call.
std::shared_ptr<engine::Mesh> GUISceneSpotlight::GetCircleMesh() { return Fan("Circle Mesh", 30, -12, &Unit); }
std::shared_ptr<engine::Mesh> GUISceneSpotlight::GetHexagonMesh() { return Fan("Hexagon Mesh", 6, -60, &Unit); }
std::shared_ptr<engine::Mesh> GUISceneSpotlight::GetStarMesh() { return Fan("Star Mesh", 10, -36, &StarRadius); }

engine::GameObject* GUISceneSpotlight::GetCustomSpotObject() {
  auto& s = S();
  // Made once and then reused. It is created with the spotlight object, so a call before SInit
  // makes nothing and ends in the assertion.
  if (!s.spotImg && s.spotlight && engine::Resources::HasTemplate(kCustomTemplate)) {
    GameObject* img = GameObject::Instantiate(kCustomTemplate, s.spotlight.get());
    img->transform().SetLocalPosition({0, 0, 5});
    s.spotImg = img;
  }
  Debugger::Assert(s.spotImg.get() != nullptr, "Not Find Resource \"" + std::string(kCustomTemplate) + "\"");
  return s.spotImg.get();
}

engine::GameObject* GUISceneSpotlight::spotlight() { return S().spotlight.get(); }
engine::GameObject* GUISceneSpotlight::spot() { return S().spot.get(); }
engine::GameObject* GUISceneSpotlight::plane() { return S().plane.get(); }
float GUISceneSpotlight::amount() { return S().amount; }

// Drops the references and the measured amount without destroying the objects; the next Show or
// Hide then instantiates the template again.
void GUISceneSpotlight::ResetForTests() { S() = SpotlightState{}; }
