/*
 * Records the thanks as shown on opening rather than on closing; with no data root or user data
 * the popup still opens and nothing is saved.
 */
#include "screens/having_fun_complete_popup.h"

#include "data/data_container.h"
#include "data/root.h"

HavingFunCompletePopupHandler::HavingFunCompletePopupHandler() {
  OnButton("OnClickClose", [this] { Close(); });
}

void HavingFunCompletePopupHandler::OnEnterPopup(const std::any& param) {
  DialogPopupHandler::OnEnterPopup(param);
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (Data::UserData* user = root ? root->userdata.get() : nullptr) {
    user->record().isOpendReview = true;
    user->SaveContext();
  }
}
