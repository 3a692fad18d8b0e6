#pragma once
// The slot of a static front for the service a higher layer installs at start-up (a service locator):
// the front answers from the installed service, or from its own closed default until one is installed
// and again after a reset.

#include <memory>
#include <utility>

namespace Hollyfen {

template <class Service>
class InstalledService {
 public:
  void Install(std::unique_ptr<Service> service) { installed_ = std::move(service); }
  Service& Current() { return installed_ ? *installed_ : closed_; }
  void Reset() { installed_.reset(); }

 private:
  std::unique_ptr<Service> installed_;
  Service closed_;
};

}  // namespace Hollyfen
