/*
 * Meant to be polled: Skip runs on each Update and answers false until the top popup is a
 * closeable tutorial, then closes it and answers true.
 */
#include "screens/tutorial_skipper.h"

#include "engine/game_object.h"
#include "scene/scene.h"
#include "screens/tutorial_popup.h"

bool TutorialSkipper::Skip() {
  if (Scene::IsPopupClosing()) return false;
  engine::GameObject* top = Scene::CurrentPopup();
  if (!top || top->name() != TutorialPopupHandler::kName) return false;
  TutorialPopupHandler* tutorial = top->GetComponent<TutorialPopupHandler>();
  if (!tutorial || !tutorial->isCloseable) return false;  // still opening
  tutorial->Close();
  return true;
}
