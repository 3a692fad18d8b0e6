#pragma once
// The waiting indicator: a dimmed full-screen canvas over everything with one centred message, shown
// while the input is locked with a text. Its object is made on first use and then reused.

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

class IndicatorWithMessage : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "__IndicatorWithMessage__";

  // The text element; built when the component wakes without one.
  engine::Ref<engine::Text> message;

  void Awake() override;

  // Makes the indicator object when there is none.
  static void Initialize();
  static void Show(const std::string& text);
  static void Hide();
  static IndicatorWithMessage* instance() { return instance_.get(); }

  std::string Text() const;
  void SetText(const std::string& text);

  static void ResetForTests() { instance_ = nullptr; }

 private:
  static inline engine::Ref<IndicatorWithMessage> instance_;
};
