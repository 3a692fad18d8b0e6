#pragma once
// The publisher id, the feedback entry point and the privacy-policy page.

#include <string>

namespace Hollyfen {

class Share {
 public:
  // The publisher part of the bundle id: the third part after "kr", the second after "com", else empty.
  static std::string GetPubId();
  // Logs the publisher id and records the recover point; no mail is sent from here.
  static void SendFeedback();
  static void ShowPrivacyPolicyNotice();
};

}  // namespace Hollyfen
