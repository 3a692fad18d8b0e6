/*
 * The review answer opens "RatePopup" only when Close() returns true, so a refused close shows
 * nothing.
 */
#include "screens/having_fun_popup.h"

#include "scene/scene.h"

HavingFunPopupHandler::HavingFunPopupHandler() {
  OnButton("OnClickReview", [this] {
    if (Close()) Scene::ShowPopup("RatePopup");
  });
  OnButton("OnClickMail", [this] { Close(); });
  OnButton("OnClickClose", [this] { Close(); });
}
