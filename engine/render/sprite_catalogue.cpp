/*
 * Stores sprite drawings by name and fills in the built-in set lazily, on the first access through
 * Loaded(). Register() overwrites in place and Resolve() stores a placeholder for an unknown name,
 * so pointers handed out earlier keep working and see later changes. Reset() empties the map,
 * which ends the life of those pointers.
 */
#include "engine/render/sprite_catalogue.h"

#include <map>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

struct CatalogueState {
  // Node-based, so resolved drawings keep their address while names are added.
  std::map<std::string, SpriteDrawing, std::less<>> drawings;
  bool builtinsLoaded = false;
  uint64_t revision = 0;
};

CatalogueState& State() {
  static CatalogueState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { SpriteCatalogue::Reset(); }), true);

CatalogueState& Loaded() {
  (void)registered;
  CatalogueState& s = State();
  if (!s.builtinsLoaded) {
    // Set before the call because Register() comes back through Loaded(); registering a built-in
    // that way would otherwise recurse without end.
    s.builtinsLoaded = true;
    detail::RegisterBuiltinSprites();
  }
  return s;
}

}  // namespace

void SpriteCatalogue::Register(SpriteDrawing drawing) {
  CatalogueState& s = Loaded();
  auto it = s.drawings.find(drawing.name);
  if (it != s.drawings.end()) {
    // Assigning into the existing node keeps its address, and the revision tells users of that
    // address that its look changed. A new name needs no bump, as nobody holds its drawing yet.
    it->second = std::move(drawing);
    ++s.revision;
  }
  else
    s.drawings.emplace(drawing.name, std::move(drawing));
}

const SpriteDrawing* SpriteCatalogue::Find(std::string_view name) {
  CatalogueState& s = Loaded();
  auto it = s.drawings.find(name);
  if (it == s.drawings.end() || it->second.placeholder) return nullptr;
  return &it->second;
}

const SpriteDrawing& SpriteCatalogue::Resolve(std::string_view name) {
  CatalogueState& s = Loaded();
  auto it = s.drawings.find(name);
  if (it != s.drawings.end()) return it->second;  // a real drawing, or a placeholder already warned about
  Log::Warning("Sprite \"" + std::string(name) + "\" is not in the sprite catalogue; drawing a placeholder");
  SpriteDrawing p;
  p.name = std::string(name);
  p.shape = SpriteShape::Placeholder;
  p.fill = Color(1, 0, 1, 1);
  p.accent = Color::black();
  p.glyph.assign(1, '?');  // (assigning the literal trips a false -Wrestrict in GCC 12 at -O2)
  p.placeholder = true;
  // Storing the placeholder is what limits the warning to one per name: the next lookup finds it
  // above.
  return s.drawings.emplace(p.name, std::move(p)).first->second;
}

std::vector<std::string> SpriteCatalogue::Names() {
  std::vector<std::string> out;
  for (const auto& [name, d] : Loaded().drawings)
    if (!d.placeholder) out.push_back(name);
  return out;
}

// Reads State() directly, so asking for the revision does not load the built-in set.
uint64_t SpriteCatalogue::revision() { return State().revision; }

void SpriteCatalogue::Reset() {
  CatalogueState& s = State();
  s.drawings.clear();
  ++s.revision;
  s.builtinsLoaded = false;
}

}  // namespace engine
