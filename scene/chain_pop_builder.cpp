#include "scene/chain_pop_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/ui_item.h"
#include "engine/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

float Height(const Ref<GameObject>& item) { return item ? item->transform().position().y : 0; }

// Heights count as one row when they are equal to the precision positions are compared with.
bool SameRow(float a, float b) { return (a - b) * (a - b) < 1e-10f; }

}  // namespace

void ChainPopBuilder::Awake() { Init(); }

void ChainPopBuilder::OnEnable() { StartRoutine(CoPopIn()); }

void ChainPopBuilder::Collect(GameObject* go) {
  if (go->GetComponent<engine::UIItem>() && std::find(items.begin(), items.end(), go) == items.end()) items.emplace_back(go);
  for (GameObject* child : go->children()) Collect(child);
}

void ChainPopBuilder::Init() {
  Collect(gameObject());
  // Every item named like an ignored object leaves the list, wherever it stands.
  std::erase_if(items, [this](const Ref<GameObject>& item) {
    if (!item) return true;
    return std::any_of(ignoreList.begin(), ignoreList.end(),
                       [&](const Ref<GameObject>& ignored) { return ignored && ignored->name() == item->name(); });
  });
  const bool ascending = IsAscending();
  std::stable_sort(items.begin(), items.end(), [ascending](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return ascending ? Height(a) < Height(b) : Height(a) > Height(b);
  });
}

engine::Routine ChainPopBuilder::CoPopIn() {
  engine::TweenManager::CompleteById(gameObject()->name());
  if (items.empty()) {
    co_await engine::WaitForSeconds{kRetrySec};
    Init();
  }
  BuildSequence();
}

void ChainPopBuilder::BuildSequence() {
  engine::Sequence seq = engine::Sequence::Create().SetId(gameObject()->name());
  int row = -1;
  float rowHeight = 0;
  for (const Ref<GameObject>& item : items) {
    if (!item) continue;
    const float h = Height(item);
    if (row < 0 || !SameRow(h, rowHeight)) ++row;
    rowHeight = h;
    engine::Transform& t = item->transform();
    const Vector3 size = t.localScale();
    // Every item waits for its pop at nothing, so the rows still to come do not show early.
    t.SetLocalScale(Vector3::zero());
    Ref<GameObject> target = item;
    seq.Insert(delaySecOnStart + popIntervalSec * row,
               engine::Tween::Scale(t, size, kPopSec)
                   .SetEase(engine::Ease::InQuad)
                   .OnStart([target] {
                     if (target && !target->activeSelf()) target->SetActive(true);
                   })
                   .OnComplete([target, size, id = gameObject()->name()] {
                     // Tagged like the sequence, so the next enable finds the item at its size.
                     if (target)
                       engine::Tween::Scale(target->transform(), size, kPopSec)
                           .From(Vector3{kBounceFrom, kBounceFrom, kBounceFrom})
                           .SetEase(engine::Ease::InOutBack)
                           .SetId(id);
                   }));
  }
  seq.Play();
}
