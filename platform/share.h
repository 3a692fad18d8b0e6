#pragma once
// The publisher id, the feedback entry point, the privacy-policy page and the store page; and the
// social sharing front (posts, likes, tweets and the outcomes the networks' plug-ins report). No social network is
// reachable from this build: requests do nothing or answer false, and the outcome handlers are the
// entry points a plug-in would call.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"

namespace engine {
class Texture2D;
}

namespace Hollyfen {

class Share {
 public:
  // The publisher part of the bundle id: the third part after "kr", the second after "com", else empty.
  static std::string GetPubId();
  // Logs the publisher id and records the recover point; no mail is sent from here.
  static void SendFeedback();
  static void ShowPrivacyPolicyNotice();
  // The app store's details page of this application: the store host's "/store/apps/details" with the
  // query key "id" set to the bundle identifier.
  static std::string StorePageUrl();
  static void OpenStorePage();

  // --- Sharing front ---
  using Callback = std::function<void(bool done)>;

  // Set by a network plug-in once it is ready; nothing in this build sets them.
  static inline bool fbInit = false;
  static inline bool fbCancel = false;
  static inline bool fbDone = false;
  static inline std::optional<std::vector<std::string>> permissions;
  static inline bool twInit = false;
  static inline bool twCancel = false;
  static inline bool twDone = false;

  // Without a network plug-in these do nothing and never call back.
  static void FacebookReadyToPublish(Callback callback);
  static void FacebookPost(std::string_view message, std::string_view pictureUrl, Callback callback);
  static void FacebookLikePage(std::string_view url, Callback callback);
  static void Twit(std::string_view message, Callback callback);
  static void buildPermissionList() {}
  // No picture: false at once, with an error. Otherwise a routine answers once the network reports;
  // while the network is not initialised that is false, a couple of frames later.
  static void FacebookPostImage(std::shared_ptr<const engine::Texture2D> picture, std::string message,
                                Callback callback);
  static bool isPermissionExist(std::string_view name);

  // Outcomes a network plug-in reports; each logs and sets one flag.
  static void facebookLoginFailed(std::string_view error);
  static void facebookReauthorizationFailed(std::string_view error);
  static void facebookDialogFailed(std::string_view error);
  static void facebookComposerCompleted(bool succeeded);
  static void facebookDialogCompletedWithUrl(std::string_view url);
  static void facebookGraphRequestCompleted(std::string_view result);
  static void facebookGraphRequestFailed(std::string_view error);
  static void twitterLoginFailed(std::string_view error);
  static void twitterPostFailed(std::string_view error);
  static void twitterRequestSucceeded(std::string_view result);
  static void twitterPostSucceeded();
  static void twitterSheetCompleted(bool succeeded);

  static void ResetForTests();

 private:
  static engine::Routine CoFacebookReady();
  static engine::Routine CoFacebookPostImage(Callback callback);
};

// The name the sharing front goes by.
using Boaster = Share;

}  // namespace Hollyfen
