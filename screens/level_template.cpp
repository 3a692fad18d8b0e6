// The template "Level", a stand-in for the level ball of the map: a pooled ball with its number label.
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "platform/hf_recycler.h"
#include "scene/director.h"
#include "screens/screens_templates.h"

void RegisterLevelTemplate() {
  engine::Resources::RegisterTemplate(std::string(Director::levelTemplate), [](engine::GameObject& root) {
    root.AddComponent<Hollyfen::HFRecycler>();
    root.AddComponent<engine::SpriteRenderer>("obj_levelball_green");
    engine::GameObject* label = engine::GameObject::Create("levelnum", &root);
    label->transform().SetLocalPosition({0, 0, -0.1f});
    label->AddComponent<engine::TextMesh>("0")->SetCharacterSize(0.05f);
  });
}
