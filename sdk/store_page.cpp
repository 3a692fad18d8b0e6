/*
 * Builds the address of an application's details page from fixed parts and its identifier, then
 * hands it to AppControl.
 */
#include "sdk/store_page.h"

#include "sdk/app_control.h"

namespace sdk {

std::string StorePage::DetailsUrl(std::string_view applicationId) {
  return std::string(kHost) + std::string(kDetailsPath) + "?id=" + std::string(applicationId);
}

void StorePage::Open(std::string_view applicationId) { AppControl::OpenURL(DetailsUrl(applicationId)); }

}  // namespace sdk
