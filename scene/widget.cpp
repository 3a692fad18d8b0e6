/*
 * Builds widget instances from named templates and keeps each template it finds in one shared map.
 * Create in the header passes the shortened type name to Instantiate, then looks for the handler
 * on the result and calls Fail if there is none.
 */
#include "scene/widget.h"

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "platform/debugger.h"

namespace {
// Registers the hook once at start-up; the comma expression only gives the constant a value.
const bool resetHooked = (engine::Engine::AddResetHook([] { Widget::ResetForTests(); }), true);
}  // namespace

std::map<std::string, engine::Resources::TemplateBuilder, std::less<>>& Widget::resourceCache() {
  (void)resetHooked;
  static std::map<std::string, engine::Resources::TemplateBuilder, std::less<>> cache;
  return cache;
}

std::string Widget::WidgetName(std::string typeName) {
  static constexpr std::string_view kSuffix = "Handler";
  // The search goes on from the cut, so a suffix formed by joining the two sides stays:
  // "HanHandlerdler" becomes "Handler".
  for (auto at = typeName.find(kSuffix); at != std::string::npos; at = typeName.find(kSuffix, at))
    typeName.erase(at, kSuffix.size());
  return typeName;
}

bool Widget::IsCached(const std::string& widgetName) { return resourceCache().count(widgetName) > 0; }

engine::GameObject* Widget::Instantiate(const std::string& widgetName, const std::string& fullTypeName) {
  auto& cache = resourceCache();
  auto it = cache.find(widgetName);
  if (it == cache.end()) {
    const std::string path = kTemplateFolder + widgetName;
    const engine::Resources::TemplateBuilder* found = engine::Resources::FindTemplate(path);
    // A miss is not cached, so a template registered later is still found by the next call.
    if (!found) {
      Hollyfen::Debugger::LogError("Widget.Create : no template \"" + path + "\"");
      return nullptr;
    }
    it = cache.emplace(widgetName, *found).first;
  }
  engine::GameObject* go =
      engine::GameObject::Instantiate(it->second, widgetName, engine::Vector3::zero(), engine::Quaternion::identity());
  if (!go) Hollyfen::Debugger::LogError("Widget.Create Fail : " + fullTypeName);
  return go;
}

// An instance without its handler is of no use to anyone: it is logged and removed again.
void Widget::Fail(engine::GameObject* made, const std::string& fullTypeName) {
  Hollyfen::Debugger::LogError("Widget.Create Fail : " + fullTypeName);
  engine::Object::DestroyImmediate(made);
}

void Widget::ResetForTests() { resourceCache().clear(); }
