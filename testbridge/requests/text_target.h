#pragma once
// What the text commands read and write on an element's object: its canvas text label, else its
// input field.

#include <string>
#include <string_view>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "testbridge/element.h"

namespace Tapwire {

class TextTarget {
 public:
  // Throws std::runtime_error when the object carries neither.
  static TextTarget Of(const Element& element);

  const std::string& Get() const { return label_ ? label_->text() : field_->text(); }
  void Set(std::string_view text);
  void Append(std::string_view text);

 private:
  engine::Text* label_ = nullptr;
  engine::InputField* field_ = nullptr;
};

}  // namespace Tapwire
