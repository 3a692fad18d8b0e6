#include "testbridge/requests/request_types.h"

#include "testbridge/requests/find_element.h"
#include "testbridge/requests/get_scene_graph.h"
#include "testbridge/requests/page_source.h"

namespace Tapwire::Requests {

// A command class lives in this namespace, derives from JobRequest and is listed here once, under its
// class name, e.g. CommandRegistry::CommandType::Of<ClickElement>("ClickElement"). The list keeps the
// driver's order of the command names: alphabetical, with GetSceneGraph before GetEngineCommandList.
std::vector<CommandRegistry::CommandType> GetTypesInNameSpace() {
  using T = CommandRegistry::CommandType;
  return {
      T::Of<FindElement>("FindElement"),
      T::Of<GetSceneGraph>("GetSceneGraph"),
      T::Of<PageSource>("PageSource"),
  };
}

}  // namespace Tapwire::Requests
