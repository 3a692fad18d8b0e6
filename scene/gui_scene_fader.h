#pragma once
// The full-screen colour fade of the "Fade" transition: one persistent object drawing a tinted
// rectangle over everything in the immediate-mode pass while its colour has any alpha.

#include "engine/math/color.h"
#include "engine/render/gui.h"
#include "platform/singleton_component.h"

class GUISceneFader : public Hollyfen::SingletonComponent<GUISceneFader> {
 public:
  static constexpr int kGuiDepth = -1000;  // in front of every other GUI drawing

  engine::Color fadeColor{0, 0, 0, 0.3f};
  engine::GUIStyle backgroundStyle;  // a 32 x 32 black texture, made when the fader starts

  void Start() override;
  void OnGUI() override;

  // Makes sure a fader exists (a persistent object carrying one).
  static void ValidateInstance();
  // Tweens the colour from where it is to clear, or to black of the given alpha, over `sec` seconds.
  // A new fade does not stop one still running.
  static void FadeIn(float sec);
  static void FadeOut(float sec, float alpha);
};
