#pragma once
// The terms-and-privacy agreement: two check boxes, and once both are ticked it stores "HF_TermsAgree"
// and hides itself. Made from the template "HFTerms" on first use, laid out for the orientation the
// screen shows then (its children "Portrait" and "Landscape"), and shown by activating it, outside the
// screen framework's popup stack.

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"

class HFTerms : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "HFTerms";
  static constexpr const char* kAgreeKey = "HF_TermsAgree";

  static inline engine::Ref<HFTerms> instance;

  // The check box of each layout.
  std::vector<engine::Ref<engine::SpriteRenderer>> checkTermsOfService;
  std::vector<engine::Ref<engine::SpriteRenderer>> checkProtectionPolicy;
  bool isTermsOfService = false;
  bool isProtectionPolicy = false;

  HFTerms();

  // Once: makes the agreement from the template, lays it out and hides it.
  static void Initialize();
  static void ShowTerms();
  static void HideTerms();
  static bool IsTermsAgree();

  // A tap toggles its box.
  void OnClickTermsOfService();
  void OnClickProtectionPolicy();
  // Shows both boxes; with both ticked, stores the agreement and hides.
  void CheckAgreement();
  // Keeps the layout of the screen's orientation and hides the other.
  void SetCanvas(engine::GameObject* go);

  static void ResetForTests();
};
