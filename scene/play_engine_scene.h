#pragma once
// The main engine scene "Play": the director's object (the director and its count-up), then the
// three roots of the screen manager, each holding the members made from the templates the layers
// above add at start-up (screens, popups, overlays, in the order added), made inactive: each shows once
// the screen manager enters it. The loading scene loads it.

#include <string>
#include <string_view>
#include <vector>

class PlayEngineScene {
 public:
  static constexpr std::string_view kName = "Play";
  static constexpr std::string_view kDirectorName = "Director";
  static constexpr std::string_view kScreenRootName = "Scenes";
  static constexpr std::string_view kPopupRootName = "Popups";
  static constexpr std::string_view kOverlayRootName = "Overlays";

  // Standalone members stand at the top of the hierarchy, beside the roots (a canvas of their own).
  enum class Role { Screen, Popup, Overlay, Standalone };

  // Registers the engine scene's builder.
  static void Register();
  // A member made from the template of that name under its role's root whenever the scene loads.
  static void AddMember(Role role, std::string templateName);
  static const std::vector<std::string>& Members(Role role);
  // What the builder makes.
  static void Build();
  // The main toolkit camera tagged "MainCamera" and the orientation observer, in the scene being built.
  static void AddLayoutCamera();

  static void ResetForTests();
};
