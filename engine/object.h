#pragma once
// Base of everything the world owns: a positive unique instance id and the cell weak handles watch.

#include <memory>
#include <string>

#include "engine/ref.h"

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<LifeCell>& lifeCell() const { return cell_; }

  // Deferred to the end of the frame (or `delay` seconds of scaled time later).
  static void Destroy(Object* obj, float delay = 0.0f);
  static void DestroyImmediate(Object* obj);

 protected:
  Object();
  virtual void DestroyNow() = 0;
  friend class Engine;

 private:
  int instanceId_;
  std::shared_ptr<LifeCell> cell_;
};

}  // namespace engine
