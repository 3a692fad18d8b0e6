/*
 * Checks the GetSceneGraph command and the reader behind it against files written for each test.
 * The fixture points the resource root at a temporary directory, Author puts a SceneGraph.txt
 * there, and Ask runs the command and returns its reply with the errors logged meanwhile. The last
 * test switches the root to the shipped resources instead.
 */
#include "testbridge/scene_graph.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "testbridge/element_test_fixture.h"

namespace Tapwire::testing {
namespace {

class SceneGraphTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("gw-scenegraph-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::Resources::SetRoots({dir_.string()});
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ElementTest::TearDown();
  }
  void Author(const std::string& text) { std::ofstream(dir_ / "SceneGraph.txt") << text; }
  // The reply's text and what was logged at error level.
  std::pair<std::string, std::string> Ask() {
    engine::LogCapture logs;
    const std::string reply = Text(Run("GetSceneGraph", "{}"));
    std::string errors;
    for (const std::string& message : logs.Messages(engine::LogType::Error)) errors += message;
    return {reply, errors};
  }

  std::filesystem::path dir_;
};

TEST_F(SceneGraphTest, TheAuthoredGraphIsAnsweredAsCompactJson) {
  // "Loading" leaves out both lists; the reply still carries them, as empty arrays.
  Author("{\n\t\"uScenes\": [{\"name\": \"Play\", \"scenes\": [\"LevelScene\", \"PlayScene\"], \"popups\": [\"ClearPopup\"]},"
         " {\"name\": \"Loading\"}]\n}");
  EXPECT_EQ(Ask(), std::make_pair(std::string(R"({"uScenes":[{"name":"Play","scenes":["LevelScene","PlayScene"],)"
                                              R"("popups":["ClearPopup"]},{"name":"Loading","scenes":[],"popups":[]}]})"),
                                  std::string()));
  // Read afresh on every request.
  Author(R"({"uScenes": []})");
  EXPECT_EQ(Ask().first, R"({"uScenes":[]})");
}

TEST_F(SceneGraphTest, AMissingOrMalformedGraphIsLoggedAndAnsweredAsNull) {
  // Nothing has been authored yet, so the resource is missing.
  EXPECT_EQ(Ask(), std::make_pair(std::string("null"), std::string("SceneGraph.txt is not exist")));
  const std::string malformed = "{\n  \"uScenes\": [\n    {\"name\": 5}\n  ]\n}";
  Author(malformed);
  std::string message;
  try {
    // The parser's own wording is taken from a direct read, so the test fixes only the text and
    // position put around it.
    JsonKit::Json::JsonReader::Deserialize<HFCommon::SceneGraph>(malformed);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    message = e.what();
  }
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(Ask(), std::make_pair(std::string("null"),
                                  "SceneGraph JsonDeserializationException : " + message + " on Line:3  Col:15"));
  Author("not json");
  EXPECT_TRUE(Ask().second.starts_with("SceneGraph JsonDeserializationException : "));
}

TEST_F(SceneGraphTest, TheShippedGraphReads) {
  engine::Resources::SetRoots({GW_RESOURCE_DIR});
  const std::optional<HFCommon::SceneGraph> graph = HFCommon::SceneGraph::Get();
  ASSERT_TRUE(graph);
  ASSERT_FALSE(graph->uScenes.empty());
}

}  // namespace
}  // namespace Tapwire::testing
