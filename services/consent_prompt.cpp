/*
 * Shows the consent notice from a scene-entry listener that removes itself before asking, so one
 * Install asks at most once.
 */
#include "services/consent_prompt.h"

#include <memory>

#include "platform/platform.h"
#include "scene/scene.h"
#include "services/hf_gdpr.h"

void ConsentPrompt::Install() {
  // Shared because the listener needs its own id, which is known only after Add returns.
  auto id = std::make_shared<int>(0);
  *id = Scene::onSceneEntered.Add([id] {
    Scene::onSceneEntered.Remove(*id);
    AskIfNeeded();
  });
}

bool ConsentPrompt::AskIfNeeded() {
  if (!Hollyfen::Platform::IsConsentGateClosed()) return false;
  HFGDPR::ShowGDPR(nullptr, nullptr);
  return true;
}
