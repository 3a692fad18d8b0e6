#pragma once
// A persistent element id for a scene object. Added by a template with a fixed identifier (the
// authoring), it gives the object's elements ids that are the same in every run; one added while the
// game runs makes a fresh identifier and marks its ids as unsafe, since no other run knows them.

#include <string>
#include <string_view>

#include "engine/component.h"

namespace Tapwire {

class Sticky : public engine::Component {
 public:
  static constexpr std::string_view kIdPrefix = "Tapwire-";
  static constexpr std::string_view kUnsafeMark = "UNSAFE-";
  static constexpr std::string_view kSecondStickyError =
      "Tapwire.Sticky Error - You cannot attach more than one Sticky component to a single game object.";

  // Made while the game runs: unsafe, with a fresh identifier (so an id never stands empty).
  Sticky();
  // Added by a template with its authored identifier (a GUID in its standard lower-case text form).
  explicit Sticky(std::string authoredGuid);

  // A second Sticky on one object fails with kSecondStickyError and stays unused; otherwise the
  // identifier is made when empty and the path and name are cached.
  void Start() override;
  // The authoring reset: no longer unsafe, an identifier when empty, path and name cached.
  void Reset();

  // "Tapwire-", "UNSAFE-" when unsafe, and the identifier.
  std::string Id() const;
  // The xpath of its object's transform and the object's name, computed afresh and cached.
  const std::string& Path();
  const std::string& Name();

  std::string m_sUniqueGuid;
  bool m_bUnsafe = true;
  std::string m_sPath;
  std::string m_sName;

 private:
  void Complete();
};

}  // namespace Tapwire
