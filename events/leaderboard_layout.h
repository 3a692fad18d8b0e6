#pragma once
// The leaderboard's canvas builder and its design: every popup is laid out on the 640 x 960 portrait
// reference canvas (units are reference pixels, y up, positions from the parent's centre), in one
// palette. The templates use it; behaviour lives in the popups.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/text_layout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace LeaderboardLayout {

inline constexpr engine::Vector2 kReference{640, 960};
// The canvas's sorting order: over the game's own canvases, under the waiting indicator.
inline constexpr int kCanvasOrder = 500;

inline constexpr engine::Color kTitle{1.0f, 0.85f, 0.35f, 1};
inline constexpr engine::Color kTextLight{1, 1, 1, 1};
inline constexpr engine::Color kTextDim{0.75f, 0.80f, 0.92f, 1};
inline constexpr engine::Color kTextDark{0.12f, 0.12f, 0.18f, 1};
inline constexpr engine::Color kWarning{1.0f, 0.45f, 0.40f, 1};
inline constexpr engine::Color kCurtain{0, 0, 0, 0.6f};

// An element at `pos` from the parent's centre, of `size`.
engine::GameObject* Rect(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size);
// An element stretched over the whole parent.
engine::GameObject* Fill(std::string name, engine::GameObject* parent);
// A sprite (sliced when it has borders); "" draws a plain rectangle in `color`.
engine::Image* AddImage(engine::GameObject* go, std::string_view sprite, engine::Color color = engine::Color::white());
engine::Text* Label(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A sprite button with a centred label ("" for none).
engine::Button* MakeButton(std::string name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                           std::string_view sprite, const std::string& text, int fontSize, engine::Color textColor);
// Plays "common_button" and then does `act` on every click.
void OnClick(engine::Button* button, std::function<void()> act);

}  // namespace LeaderboardLayout
