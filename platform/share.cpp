#include "platform/share.h"

#include <vector>

#include "engine/log.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "platform/platform.h"
#include "sdk/app_control.h"

namespace Hollyfen {

std::string Share::GetPubId() {
  Debugger::Log("bundleId");
  std::string id = NativeInterface::GetBundleIdentifier();
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = id.find('.', start);
    parts.push_back(id.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts[0] == "kr" && parts.size() > 2) return parts[2];
  if (parts[0] == "com" && parts.size() > 1) return parts[1];
  return "";
}

void Share::SendFeedback() {
  engine::Log::Info(GetPubId());
  Platform::SetRecoverPoint("support");
}

void Share::ShowPrivacyPolicyNotice() {
  Platform::SetRecoverPoint("privacypolicynotice");
  sdk::AppControl::OpenURL(NativeInterface::Settings().helpSiteHost + "/faq/terms_private?os=" +
                           NativeInterface::PlatformName());
}

}  // namespace Hollyfen
