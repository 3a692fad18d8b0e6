/*
 * Turns a semicolon-separated text into touches sorted by frame, then feeds those of one frame to
 * the engine's input queue as mouse events. Parse cuts out the entries and passes each to One,
 * which takes it apart with Trim and Number; a single bad entry discards the whole script. Push
 * remembers nothing between calls, so it needs the list and the current frame each time.
 */
#include "app/touch_script.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/input/input.h"

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// True only if the whole trimmed text is one number: "12" passes, while "12px", "+12", an empty
// text and a value too large for T fail.
template <class T>
bool Number(std::string_view s, T& out) {
  s = Trim(s);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// For "120:down 320,700" the colon splits off 120, the first blank ends "down", and the comma
// parts x from y. On false, t may be partly filled.
bool One(std::string_view entry, ScriptedTouch& t) {
  const size_t colon = entry.find(':');
  if (colon == std::string_view::npos || !Number(entry.substr(0, colon), t.frame) || t.frame < 1) return false;
  std::string_view rest = Trim(entry.substr(colon + 1));
  const size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view kind = rest.substr(0, blank);
  if (kind == "down") t.kind = ScriptedTouch::Kind::Down;
  else if (kind == "move") t.kind = ScriptedTouch::Kind::Move;
  else if (kind == "up") t.kind = ScriptedTouch::Kind::Up;
  else return false;
  const std::string_view at = rest.substr(blank + 1);
  const size_t comma = at.find(',');
  return comma != std::string_view::npos && Number(at.substr(0, comma), t.x) && Number(at.substr(comma + 1), t.y) &&
         t.x >= 0 && t.y >= 0;
}

}  // namespace

std::vector<ScriptedTouch> TouchScript::Parse(const std::string& text, std::string& error) {
  std::vector<ScriptedTouch> out;
  error.clear();
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t semi = rest.find(';');
    const std::string_view entry = Trim(rest.substr(0, semi));
    // Without a further ';' the rest becomes empty, which ends the loop after this entry.
    rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    if (entry.empty()) continue;
    ScriptedTouch t;
    if (!One(entry, t)) {
      error = "--touch needs entries like '120:down 320,700' (frame from 1: down, move or up at x,y pixels), not '" +
              std::string(entry) + "'";
      return {};
    }
    out.push_back(t);
  }
  if (out.empty()) error = "--touch needs at least one entry like '120:down 320,700'";
  // Stable, so a down and an up written for the same frame keep their order.
  std::stable_sort(out.begin(), out.end(), [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
  return out;
}

void TouchScript::Push(const std::vector<ScriptedTouch>& touches, int frame, int height) {
  for (const ScriptedTouch& t : touches) {
    if (t.frame != frame) continue;
    // With a height of 960, y 700 from the top becomes 260 from the bottom.
    const engine::Vector2 at{t.x, static_cast<float>(height) - t.y};  // the engine counts from the bottom
    switch (t.kind) {
      case ScriptedTouch::Kind::Down: engine::Input::PushMouseButton(0, true, at); break;
      case ScriptedTouch::Kind::Move: engine::Input::PushMouseMove(at); break;
      case ScriptedTouch::Kind::Up: engine::Input::PushMouseButton(0, false, at); break;
    }
  }
}

}  // namespace app
