/*
 * Builds an element id from a prefix, an optional unsafe mark and a GUID, and caches its object's
 * path and name. Start, unless it finds another Sticky answering for the object, and Reset both
 * end in Complete, which makes a GUID only when there is none.
 */
#include "testbridge/sticky.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "platform/debugger.h"
#include "testbridge/element.h"

namespace Tapwire {

Sticky::Sticky() : m_sUniqueGuid(engine::Random::NewGuid()) {}

Sticky::Sticky(std::string authoredGuid) : m_sUniqueGuid(std::move(authoredGuid)), m_bUnsafe(false) {}

void Sticky::Start() {
  if (gameObject()->GetComponent<Sticky>() != this) {
    Hollyfen::Debugger::LogError(std::string(kSecondStickyError));
    return;
  }
  Complete();
}

void Sticky::Reset() {
  m_bUnsafe = false;
  Complete();
}

void Sticky::Complete() {
  if (m_sUniqueGuid.empty()) m_sUniqueGuid = engine::Random::NewGuid();
  // Called for the caching; the returned references are not needed here.
  Path();
  Name();
}

std::string Sticky::Id() const {
  return std::string(kIdPrefix) + (m_bUnsafe ? std::string(kUnsafeMark) : std::string()) + m_sUniqueGuid;
}

const std::string& Sticky::Path() {
  m_sPath = Element::ConstructXPath(Element::TransformOf(gameObject()));
  return m_sPath;
}

const std::string& Sticky::Name() {
  m_sName = gameObject()->name();
  return m_sName;
}

}  // namespace Tapwire
