/*
 * Builds the table that ties each command name to the class that carries it out.
 * GetTypesInNameSpace makes a new vector on each call and keeps no state, so a caller may change
 * its copy freely. A new command needs both its header included above and an entry in the list; a
 * class that is only included stays unknown to whoever registers commands from this table.
 */
#include "testbridge/requests/request_types.h"

#include "testbridge/requests/ad_show.h"
#include "testbridge/requests/call_static.h"
#include "testbridge/requests/change_scene.h"
#include "testbridge/requests/clear_element_text.h"
#include "testbridge/requests/click_element.h"
#include "testbridge/requests/close_popup.h"
#include "testbridge/requests/complex_tap_element.h"
#include "testbridge/requests/element_reflection.h"
#include "testbridge/requests/find_element.h"
#include "testbridge/requests/get_ad_config.h"
#include "testbridge/requests/get_all_shop_items.h"
#include "testbridge/requests/get_element_attribute.h"
#include "testbridge/requests/get_element_location.h"
#include "testbridge/requests/get_element_size.h"
#include "testbridge/requests/get_element_text.h"
#include "testbridge/requests/get_engine_command_list.h"
#include "testbridge/requests/get_interstitial_zones.h"
#include "testbridge/requests/get_platform_performance.h"
#include "testbridge/requests/get_scene_graph.h"
#include "testbridge/requests/load_level.h"
#include "testbridge/requests/open_popup.h"
#include "testbridge/requests/page_source.h"
#include "testbridge/requests/set_element_text.h"
#include "testbridge/requests/set_test_device.h"
#include "testbridge/requests/touch_down_element.h"
#include "testbridge/requests/touch_long_click_element.h"
#include "testbridge/requests/touch_move_element.h"
#include "testbridge/requests/touch_up_element.h"

namespace Tapwire::Requests {

// A command class lives in this namespace, derives from JobRequest and is listed here once, under its
// class name, e.g. CommandRegistry::CommandType::Of<ClickElement>("ClickElement"). The list keeps the
// driver's order of the command names: alphabetical, with GetSceneGraph before GetEngineCommandList.
std::vector<CommandRegistry::CommandType> GetTypesInNameSpace() {
  using T = CommandRegistry::CommandType;
  // The position of an entry matters, because the command list reports the commands in this order.
  // Sorting the entries strictly would move GetEngineCommandList up between GetElementText and
  // GetInterstitialZones and so change that answer. The compiler checks the class in each entry
  // but not the text beside it: a misspelt name still builds, and the command would then register
  // under the misspelling. Renaming a class therefore leaves the driver's name alone as long as
  // the text stays the same.
  return {
      T::Of<AdShow>("AdShow"),
      T::Of<CallStatic>("CallStatic"),
      T::Of<ChangeScene>("ChangeScene"),
      T::Of<ClearElementText>("ClearElementText"),
      T::Of<ClickElement>("ClickElement"),
      T::Of<ClosePopup>("ClosePopup"),
      T::Of<ComplexTapElement>("ComplexTapElement"),
      T::Of<ElementReflection>("ElementReflection"),
      T::Of<FindElement>("FindElement"),
      T::Of<GetAdConfig>("GetAdConfig"),
      T::Of<GetAllShopItems>("GetAllShopItems"),
      T::Of<GetElementAttribute>("GetElementAttribute"),
      T::Of<GetElementLocation>("GetElementLocation"),
      T::Of<GetElementSize>("GetElementSize"),
      T::Of<GetElementText>("GetElementText"),
      T::Of<GetInterstitialZones>("GetInterstitialZones"),
      T::Of<GetPlatformPerformance>("GetPlatformPerformance"),
      T::Of<GetSceneGraph>("GetSceneGraph"),
      T::Of<GetEngineCommandList>("GetEngineCommandList"),
      T::Of<LoadLevel>("LoadLevel"),
      T::Of<OpenPopup>("OpenPopup"),
      T::Of<PageSource>("PageSource"),
      T::Of<SetElementText>("SetElementText"),
      T::Of<SetTestDevice>("SetTestDevice"),
      T::Of<TouchDownElement>("TouchDownElement"),
      T::Of<TouchLongClickElement>("TouchLongClickElement"),
      T::Of<TouchMoveElement>("TouchMoveElement"),
      T::Of<TouchUpElement>("TouchUpElement"),
  };
}

}  // namespace Tapwire::Requests
