#pragma once
// What the builders of authored screens share: the camera a screen sees its content with, lines of
// world text laid out by position, line height and colour, and the rounded bars of their drawings.

#include <string>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"

// The toolkit camera under "cam", in front of the screen's content, clearing to `backdrop`.
engine::ToolkitCamera* AddScreenCamera(engine::GameObject& screen, engine::Color backdrop);
engine::TextMesh* AddTextLabel(engine::GameObject& parent, std::string name, const std::string& text,
                               engine::Vector3 at, float lineHeight, engine::Color colour);
// A bar with fully round ends and `outline` pixels of `edge` around it; sliced wider, its ends keep
// their shape.
engine::SpriteDrawing PillDrawing(std::string name, engine::Color fill, engine::Color edge, float width, float height,
                                  float outline);
