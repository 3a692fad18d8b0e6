/*
 * Loads the scene map from its resource text and writes it back as JSON. A missing resource and a
 * text that does not parse both end in a logged error and no graph, which ToJson turns into null.
 */
#include "testbridge/scene_graph.h"

#include "data/json/json.h"
#include "engine/resources.h"
#include "platform/debugger.h"

namespace HFCommon {

using Hollyfen::Debugger;

std::optional<SceneGraph> SceneGraph::Get() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    Debugger::LogError("SceneGraph.txt is not exist");
    return std::nullopt;
  }
  try {
    return JsonKit::Json::JsonReader::Deserialize<SceneGraph>(*text);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    // Line and column are worked out against the same text that was parsed, so the log points into
    // the authored file.
    const auto [line, column] = e.GetLineAndColumn(*text);
    Debugger::LogError("SceneGraph JsonDeserializationException : " + std::string(e.what()) + " on Line:" +
                       std::to_string(line) + "  Col:" + std::to_string(column));
    return std::nullopt;
  }
}

std::string SceneGraph::ToJson(const std::optional<SceneGraph>& graph) {
  JsonKit::Json::JsonWriterSettings settings;
  settings.PrettyPrint = false;
  std::string out;
  JsonKit::Json::JsonWriter writer(&out, &settings);
  if (graph)
    writer.Write(*graph);
  else
    writer.WriteNull();
  return out;
}

}  // namespace HFCommon
