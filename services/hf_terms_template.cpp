// The template "HFTerms": the agreement with its two check boxes, once laid out for a portrait screen
// (640 x 960) and once for a landscape one (960 x 640), under "Portrait" and "Landscape". Its camera
// keeps the portrait design, so a landscape screen shows it at two thirds; the landscape layout is
// scaled up by as much to keep its texts as large as the portrait ones.

#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "services/consent_layout.h"
#include "services/hf_terms.h"
#include "services/consent_templates.h"

using engine::GameObject;
using namespace ConsentLayout;

namespace {

constexpr engine::Vector3 kPlace{1200, 0, 0};
constexpr engine::Vector2 kCheckPixels{56, 56};
constexpr float kRowLine = 0.5f;

struct Layout {
  const char* name;
  float scale;
  engine::Vector2 panelPixels;
  float titleY, introY;
  engine::Vector3 termsRow, policyRow;  // left end of each row
  float rowWidth;                       // units, the touch area
  float noteY;
};

constexpr Layout kPortrait{"Portrait", 1, {580, 700}, 6.2f, 3.6f, {-5.2f, 0.6f, 0}, {-5.2f, -1.4f, 0}, 10.6f, -4.8f};
constexpr Layout kLandscape{"Landscape", 1.5f, {880, 560}, 4.6f, 2.8f, {-6.0f, 0.8f, 0}, {-6.0f, -1.0f, 0}, 12.0f, -3.7f};

// A tappable row: the check box at its left end and the label beside it.
engine::SpriteRenderer* AddCheckRow(GameObject& parent, const char* name, const char* key, engine::Vector3 at,
                                    float width, GameObject& target, const char* method) {
  GameObject* row = GameObject::Create(name, &parent);
  row->transform().SetLocalPosition(at);
  row->AddComponent<engine::BoxCollider>(engine::Vector3{width / 2, 0, 0}, engine::Vector3{width, 1.4f, 0.1f});
  auto* item = row->AddComponent<engine::UIItem>();
  item->sendMessageTarget = &target;
  item->SendMessageOnClickMethodName = method;

  GameObject* check = GameObject::Create("Check", row);
  check->transform().SetLocalPosition({0.6f, 0, -0.1f});
  auto* box = check->AddComponent<engine::SpriteRenderer>("off");
  box->SetDrawMode(engine::SpriteDrawMode::Sliced);
  box->SetDimensions(kCheckPixels);

  engine::TextMesh* label = AddText(*row, "Label", key, {1.5f, 0, -0.1f}, kRowLine, kWhite);
  label->SetAnchor(engine::TextAnchor::MiddleLeft);
  label->SetAlignment(engine::TextAlignment::Left);
  return box;
}

void BuildLayout(GameObject& root, HFTerms& terms, const Layout& l) {
  GameObject* layout = GameObject::Create(l.name, &root);
  layout->transform().SetLocalScale(l.scale);
  AddPanel(*layout, "Panel", l.panelPixels, {0, 0, 1});
  AddText(*layout, "Title", "terms_title", {0, l.titleY, 0}, 0.8f, kGold);
  AddText(*layout, "Intro", "terms_intro", {0, l.introY, 0}, kRowLine, kWhite);
  terms.checkTermsOfService.emplace_back(
      AddCheckRow(*layout, "TermsOfService", "terms_service", l.termsRow, l.rowWidth, root, "OnClickTermsOfService"));
  terms.checkProtectionPolicy.emplace_back(AddCheckRow(*layout, "ProtectionPolicy", "terms_policy", l.policyRow,
                                                       l.rowWidth, root, "OnClickProtectionPolicy"));
  AddText(*layout, "Note", "terms_note", {0, l.noteY, 0}, 0.4f, kSoft);
}

}  // namespace

void RegisterHFTermsTemplate() {
  engine::Resources::RegisterTemplate(std::string(HFTerms::kTemplateName), [](GameObject& root) {
    BuildStage(root, kPlace);
    auto* terms = root.AddComponent<HFTerms>();
    BuildLayout(root, *terms, kPortrait);
    BuildLayout(root, *terms, kLandscape);
  });
}
