#pragma once
// A one-line canvas text field. Selecting it (a tap) gives it the keyboard: typed text goes in at the
// caret, Backspace and Delete remove around it, the arrows, Home and End move it, Return submits
// (onSubmit, then onEndEdit) and leaves the field; leaving it otherwise ends the edit (onEndEdit).
// The text shows through its text component, and the placeholder graphic (a hint) while it is empty.
// A character validator can refuse typed characters. The caret counts characters, not bytes.

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/multicast_event.h"
#include "engine/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  InputField() = default;
  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  // Cut to the character limit; raises onValueChanged when it changes. The caret moves to the end.
  void SetText(std::string_view text);
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int pos);
  // 0 means no limit.
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int limit) { limit_ = limit < 0 ? 0 : limit; }
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* text);
  // Shown while the text is empty, hidden otherwise.
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* graphic);
  // Decides each typed character (the UTF-8 bytes of one code point); false leaves it out. Text set
  // by code is not checked.
  using CharacterValidator = std::function<bool(std::string_view character)>;
  void SetCharacterValidator(CharacterValidator validator) { validator_ = std::move(validator); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  MulticastEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  MulticastEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  MulticastEvent<const std::string&>& onSubmit() { return onSubmit_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 private:
  void Insert(std::string_view typed);
  void Changed();
  void EndEdit(bool submitted);
  void ShowPlaceholder();

  std::string text_;
  int caret_ = 0;
  int limit_ = 0;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  CharacterValidator validator_;
  MulticastEvent<const std::string&> onValueChanged_, onEndEdit_, onSubmit_;
};

}  // namespace engine
