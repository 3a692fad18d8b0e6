/*
 * Tweens the colour of one persistent fader object, while the immediate-mode pass draws that
 * colour over the screen. Both fades go through FadeTo, which makes the fader if there is none and
 * starts from whatever the colour is at that moment. The tween and the drawing meet only in
 * fadeColor.
 */
#include "scene/gui_scene_fader.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "platform/hf_tool.h"

namespace {

void FadeTo(float sec, engine::Color end) {
  GUISceneFader::ValidateInstance();
  engine::Ref<GUISceneFader> fader = GUISceneFader::Instance();
  if (!fader) return;
  // The tween goes on after this call, so its functions hold a Ref and test it at each access in
  // case the fader has gone. A new fader has alpha 0.3, so a first fade to black runs from 0.3,
  // not from clear.
  engine::Tween::To([fader] { return fader ? fader->fadeColor : engine::Color{}; },
                    [fader](engine::Color c) {
                      if (fader) fader->fadeColor = c;
                    },
                    end, sec)
      .SetTarget(fader.get());
}

}  // namespace

void GUISceneFader::Start() {
  backgroundStyle.background = Hollyfen::HFTool::CreateDummyTexture(32, 32, engine::Color::black());
}

void GUISceneFader::OnGUI() {
  if (!(fadeColor.a > 0)) return;
  engine::GUI::SetColor(fadeColor);
  engine::GUI::SetDepth(kGuiDepth);
  // A margin past every edge, so no seam shows at the borders.
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::GUI::Label(engine::Rect(-10, -10, w + 10, h + 10), "", backgroundStyle);
}

void GUISceneFader::ValidateInstance() {
  if (engine::Engine::Get().FindObjectOfType<GUISceneFader>(true)) return;
  engine::GameObject* go = engine::GameObject::Create("GUISceneFader");
  go->DontDestroyOnLoad();
  go->AddComponent<GUISceneFader>();
}

void GUISceneFader::FadeIn(float sec) { FadeTo(sec, {0, 0, 0, 0}); }

void GUISceneFader::FadeOut(float sec, float alpha) { FadeTo(sec, {0, 0, 0, alpha}); }
