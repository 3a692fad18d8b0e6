/*
 * Finds the label and input field on an element's object and sends reads and writes to the label
 * if there is one. Of throws when both are missing, so the other methods may use field_ whenever
 * label_ is null.
 */
#include "testbridge/requests/text_target.h"

#include <stdexcept>

namespace Tapwire {

TextTarget TextTarget::Of(const Element& element) {
  TextTarget target;
  if (engine::GameObject* object = element.gameObject()) {
    target.label_ = object->GetComponent<engine::Text>();
    target.field_ = object->GetComponent<engine::InputField>();
  }
  if (!target.label_ && !target.field_)
    throw std::runtime_error("The element <" + Element::ConstructXPath(element) +
                             "> has neither a text label nor an input field");
  return target;
}

void TextTarget::Set(std::string_view text) {
  if (label_)
    label_->SetText(text);
  else
    field_->SetText(text);
}

// The joined text is a new string, complete before Set changes the old one.
void TextTarget::Append(std::string_view text) { Set(Get() + std::string(text)); }

}  // namespace Tapwire
