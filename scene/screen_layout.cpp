/*
 * Builds pieces that authored screens share: a camera, a line of world text and the drawing of a
 * rounded bar. The two Add functions create a child object under the one passed in and return its
 * new component, while PillDrawing only fills in a description.
 */
#include "scene/screen_layout.h"

namespace {

constexpr float kCameraDistance = 10;

}  // namespace

engine::ToolkitCamera* AddScreenCamera(engine::GameObject& screen, engine::Color backdrop) {
  engine::GameObject* camGo = engine::GameObject::Create("cam", &screen);
  camGo->transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto* cam = camGo->AddComponent<engine::ToolkitCamera>();
  cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(backdrop);
  return cam;
}

engine::TextMesh* AddTextLabel(engine::GameObject& parent, std::string name, const std::string& text,
                               engine::Vector3 at, float lineHeight, engine::Color colour) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  auto* mesh = go->AddComponent<engine::TextMesh>(text);
  // A height of 1 at font size 50 gives a character size of 0.02.
  mesh->SetCharacterSize(lineHeight / mesh->fontSize());
  mesh->SetColor(colour);
  return mesh;
}

engine::SpriteDrawing PillDrawing(std::string name, engine::Color fill, engine::Color edge, float width, float height,
                                  float outline) {
  engine::SpriteDrawing d = engine::ShapeDrawing(name, engine::SpriteShape::RoundedRect, fill, edge, {width, height});
  // A height of 40 gives a radius and side borders of 20.
  d.cornerRadius = height / 2;
  d.outline = outline;
  d.borderLeft = d.borderRight = height / 2;
  d.borderBottom = d.borderTop = 0;
  return d;
}
