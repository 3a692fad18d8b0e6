/*
 * Hands out instance ids from an atomic counter and ties each object to a shared cell, whose back
 * pointer is cleared on destruction so that holders of the cell can tell.
 */
#include "engine/object.h"

#include <atomic>

#include "engine/engine.h"

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), cell_(std::make_shared<LifeCell>()) { cell_->object = this; }

Object::~Object() { cell_->object = nullptr; }

void Object::Destroy(Object* obj, float delay) {
  if (obj) Engine::Get().QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
  if (obj) obj->DestroyNow();
}

}  // namespace engine
