#pragma once
// Whether the device can reach the internet, and how, as a phone reports it. There is no radio to ask
// off the phone: the stand-in answers a settable flag, reachable (over the local network) until told
// otherwise.

namespace sdk {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static NetworkReachability Current();
  // Any kind of reachability.
  static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
  static void Set(NetworkReachability reachability);
  static void SetReachable(bool reachable);

  // Back to reachable.
  static void Reset();
};

}  // namespace sdk
