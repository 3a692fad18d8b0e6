/*
 * Edits a line of UTF-8 text from the frame's keyboard input while the field is focused. Positions
 * and limits count code points and are turned into byte offsets just before the string is touched.
 * Edits that alter the text end in Changed, which updates the shown text and the placeholder
 * before telling listeners. Focus follows selection in the event system, and EndEdit is the one
 * place that clears it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/text_layout.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (text) text->SetText(text_);
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  ShowPlaceholder();
}

void InputField::ShowPlaceholder() {
  if (Graphic* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty());
}

// The caret moves to the end even when the text stays the same, but then no event is raised. With
// limit 3, "abcde" is stored as "abc".
void InputField::SetText(std::string_view text) {
  std::string next(text);
  if (limit_ > 0 && TextLayout::CodePoints(next) > limit_) next.resize(TextLayout::ByteOffset(next, limit_));
  caret_ = TextLayout::CodePoints(next);
  if (next == text_) return;
  text_ = std::move(next);
  Changed();
}

void InputField::SetCaretPosition(int pos) { caret_ = std::clamp(pos, 0, TextLayout::CodePoints(text_)); }

// Call this after both text_ and caret_ are updated, since listeners may read the field.
void InputField::Changed() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  ShowPlaceholder();
  onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  caret_ = TextLayout::CodePoints(text_);
  if (EventSystem::currentSelectedGameObject() != gameObject()) EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (focused_) EndEdit(false);
}

// Focus is cleared before the events, so a deselection that follows, such as the one Update causes
// after Return, finds the field unfocused and does not raise onEndEdit again.
void InputField::EndEdit(bool submitted) {
  focused_ = false;
  if (submitted) onSubmit_.Invoke(text_);
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }
void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

// Filters the typed characters first and applies the limit to what is left, so refused characters
// use up no room.
void InputField::Insert(std::string_view typed) {
  std::string add;
  for (int i = 0, n = TextLayout::CodePoints(typed); i < n; ++i) {
    const size_t a = TextLayout::ByteOffset(typed, i), b = TextLayout::ByteOffset(typed, i + 1);
    std::string_view character = typed.substr(a, b - a);
    const auto first = static_cast<unsigned char>(character.front());
    // Checking the first byte is enough, because the bytes of a multi-byte UTF-8 character are all
    // 0x80 or above.
    if (first < 0x20 || first == 0x7f) continue;  // no control characters in one line
    if (validator_ && !validator_(character)) continue;
    add += character;
  }
  if (add.empty()) return;
  // With limit 5 and "abc" present, room is 2, so typing "xyz" inserts "xy". Room can be negative
  // if the limit was lowered below the current length.
  int room = limit_ > 0 ? limit_ - TextLayout::CodePoints(text_) : TextLayout::CodePoints(add);
  if (room <= 0) return;
  if (TextLayout::CodePoints(add) > room) add.resize(TextLayout::ByteOffset(add, room));
  text_.insert(TextLayout::ByteOffset(text_, caret_), add);
  caret_ += TextLayout::CodePoints(add);
  Changed();
}

void InputField::Update() {
  if (!focused_) return;
  // A field that stops being interactable while focused ends its edit without submitting.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (!Input::inputString().empty()) Insert(Input::inputString());
  int len = TextLayout::CodePoints(text_);
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    // Removes the whole character before the caret, which may be several bytes.
    size_t a = TextLayout::ByteOffset(text_, caret_ - 1), b = TextLayout::ByteOffset(text_, caret_);
    text_.erase(a, b - a);
    --caret_;
    Changed();
  }
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < len) {
    size_t a = TextLayout::ByteOffset(text_, caret_), b = TextLayout::ByteOffset(text_, caret_ + 1);
    text_.erase(a, b - a);
    Changed();
  }
  // The edits above, or their listeners, may have changed the length that bounds the caret.
  len = TextLayout::CodePoints(text_);
  if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(len, caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = len;
  if (Input::GetKeyDown(KeyCode::Return)) {
    EndEdit(true);
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
  }
}

}  // namespace engine
