/*
 * Turns GUI calls into items in the collecting backend's list, or drops them when none collects.
 * Colour and depth are one shared state, copied into each command as it is made. A reset hook puts
 * that state back to its defaults.
 */
#include "engine/render/gui.h"

#include "engine/engine.h"
#include "engine/render/draw_list_backend.h"

namespace engine {
namespace {

struct GuiState {
  Color color = Color::white();
  int depth = 0;
};

GuiState& State() {
  static GuiState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { GUI::Reset(); }), true);

// Null means nothing is collecting. The pointer leads into the list's item vector, so fill it in
// before the next command is added.
DrawItem* NewCommand(DrawKind kind, Rect rect) {
  (void)registered;
  DrawListBackend* backend = DrawListBackend::collecting();
  if (!backend) return nullptr;
  DrawItem& item = backend->guiCommands().Add(kind, DrawPass::Gui);
  item.rect = rect;
  item.color = State().color;
  item.sortingOrder = State().depth;
  return &item;
}

}  // namespace

Color GUI::color() { return State().color; }
void GUI::SetColor(Color c) { State().color = c; }
int GUI::depth() { return State().depth; }
void GUI::SetDepth(int depth) { State().depth = depth; }

void GUI::DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return;
  if (DrawItem* item = NewCommand(DrawKind::Texture, rect)) item->texture = texture;
}

void GUI::Label(Rect rect, const std::shared_ptr<Texture2D>& texture) { DrawTexture(rect, texture); }

void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
  // The background goes first: at equal depth call order decides, so the text lands on top. An
  // empty text still shows it.
  if (style.background) DrawTexture(rect, style.background);
  if (text.empty()) return;
  if (DrawItem* item = NewCommand(DrawKind::Text, rect)) {
    DrawList& list = DrawListBackend::collecting()->guiCommands();
    item->text = list.Store(text);
    item->font = list.Store("SystemFont");
    item->fontSize = 14;
    item->alignment = TextAnchor::UpperLeft;
  }
}

void GUI::Reset() { State() = GuiState{}; }

}  // namespace engine
