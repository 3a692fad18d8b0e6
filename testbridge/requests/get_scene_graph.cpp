/*
 * Fetches the scene graph anew for each request and answers its JSON form as text.
 */
#include "testbridge/requests/get_scene_graph.h"

#include "testbridge/scene_graph.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetSceneGraph::Process() {
  return StringResponse(HFCommon::SceneGraph::ToJson(HFCommon::SceneGraph::Get()));
}

}  // namespace Tapwire::Requests
