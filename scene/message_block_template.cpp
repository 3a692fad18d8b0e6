// "widgets/MessageBlock": hidden until shown; a black plane at half alpha once shown, eight dots that
// spin, and a white line of text below them. Sizes are in units of the view's width (the block scales
// its parts by it), so it looks the same under any camera.

#include <cmath>
#include <memory>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "scene/message_block.h"
#include "scene/widget_templates.h"

using engine::GameObject;

namespace {

constexpr int kDots = 8;
constexpr float kDotRing = 0.0675f;  // radius of the dots, of the view's width
constexpr float kDotScale = 0.08f;
constexpr float kPlaneZ = 2;         // behind the circle (0) and the text (1)

// A unit quad, centred, in white: the material's colour tints it.
std::shared_ptr<engine::Mesh> UnitQuad() {
  auto mesh = std::make_shared<engine::Mesh>("MessageBlockPlane");
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
  mesh->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  mesh->SetColors({engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white()});
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  return mesh;
}

}  // namespace

void RegisterMessageBlockTemplate() {
  engine::Resources::RegisterTemplate("widgets/MessageBlock", [](GameObject& root) {
    auto* block = root.AddComponent<MessageBlock>();

    GameObject* plane = GameObject::Create("plane", &root);
    plane->transform().SetLocalPosition({0, 0, kPlaneZ});
    plane->AddComponent<engine::MeshFilter>(UnitQuad());
    auto* renderer = plane->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("MessageBlockPlane");
    material->SetColor(engine::Color::black().WithAlpha(0));
    renderer->SetSharedMaterial(material);
    plane->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{1, 1, 0.1f});

    GameObject* circle = GameObject::Create("circle", &root);
    for (int i = 0; i < kDots; ++i) {
      const float angle = i * 2 * engine::Mathf::PI / kDots;
      GameObject* dot = GameObject::Create("dot", circle);
      dot->transform().SetLocalPosition({std::sin(angle) * kDotRing, std::cos(angle) * kDotRing, 0});
      dot->transform().SetLocalScale(kDotScale);
      auto* sprite = dot->AddComponent<engine::SpriteRenderer>("ui_spinner_dot");
      sprite->SetColor(engine::Color::white().WithAlpha(1.0f - 0.1f * i));
    }

    GameObject* message = GameObject::Create("message", &root);
    auto* text = message->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.2f);

    block->plane = plane;
    block->circle = circle;
    block->message = message;
    root.SetActive(false);
  });
}
