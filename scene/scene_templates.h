#pragma once
// The scene layer's authored content, registered once at start-up: the spotlight of the spotlight
// transitions and its custom hole, the loading scene "Loading" the application opens first, and the
// main scene "Play" the loading scene loads.

#include <string_view>

inline constexpr std::string_view kLoadingSceneName = "Loading";

void RegisterSceneTemplates();

// One each, called by RegisterSceneTemplates.
void RegisterSpotlightTemplate();
void RegisterSpotImgTemplate();
void RegisterLoadingScene();
