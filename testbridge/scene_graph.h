#pragma once
// The authored map of the game's engine scenes with the screens and popups each holds, read from the
// built-in text resource "SceneGraph" (JSON), so that a test driver knows where it can go.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HFCommon {

class SceneGraph {
 public:
  static constexpr std::string_view kResourceName = "SceneGraph";

  struct EngineScene {
    std::string name;
    std::vector<std::string> scenes;  // screens
    std::vector<std::string> popups;

    template <class D>
    static void DescribeMembers(D& d) {
      d.FullName("HFCommon.SceneGraph.EngineScene");
      d.Field("name", &EngineScene::name);
      d.Field("scenes", &EngineScene::scenes);
      d.Field("popups", &EngineScene::popups);
    }
  };

  std::vector<EngineScene> uScenes;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("HFCommon.SceneGraph");
    d.Field("uScenes", &SceneGraph::uScenes);
  }

  // Read afresh from the resource on every call; none, with the error logged, when the resource is
  // missing or is no scene graph.
  static std::optional<SceneGraph> Get();
  // Compact JSON; "null" for none.
  static std::string ToJson(const std::optional<SceneGraph>& graph);
};

}  // namespace HFCommon
