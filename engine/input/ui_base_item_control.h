#pragma once
// Base of the toolkit's controls that react to one UI item (press feedback, switches): the item whose
// events they subscribe to, set when the control is authored.

#include "engine/component.h"
#include "engine/input/ui_item.h"
#include "engine/ref.h"

namespace engine {

class UIBaseItemControl : public Component {
 public:
  Ref<UIItem> uiItem;
};

}  // namespace engine
