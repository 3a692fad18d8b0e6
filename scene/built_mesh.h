#pragma once
// The mesh a component builds in code: made once and emptied before every build, so rebuilding
// reuses it, and handed to the object's mesh filter (one is added when the object has none).

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

inline engine::Mesh& PrepareBuiltMesh(engine::Component& owner, std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) mesh = std::make_shared<engine::Mesh>(owner.name());
  mesh->Clear();
  engine::GameObject* go = owner.gameObject();
  auto* filter = go->GetComponent<engine::MeshFilter>();
  if (!filter) filter = go->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(mesh);
  return *mesh;
}
