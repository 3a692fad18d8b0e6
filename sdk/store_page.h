#pragma once
// The app store's details page of an application, opened through the operating system's URL opener
// (AppControl; the executable only logs the address). The store's host is a setting of the build.

#include <string>
#include <string_view>

namespace sdk {

class StorePage {
 public:
  static constexpr std::string_view kHost = "https://play.google.com";
  static constexpr std::string_view kDetailsPath = "/store/apps/details";

  // kHost + kDetailsPath + "?id=" + the application identifier.
  static std::string DetailsUrl(std::string_view applicationId);
  static void Open(std::string_view applicationId);
};

}  // namespace sdk
