#pragma once
// Makes widgets from their templates among the built-in resources: the widget whose handler type is
// T comes from the template "widgets/" + T's name with every "Handler" removed
// (Widget::Create<TextButtonHandler>() builds "widgets/TextButton"). A template is looked up once and
// kept; every call makes a new instance at the origin.

#include <map>
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/type_name.h"

class Widget {
 public:
  static constexpr const char* kTemplateFolder = "widgets/";

  // A new widget, or none (logged) when its template is missing, fails, or makes no T.
  template <class T>
  static T* Create() {
    engine::GameObject* go = Instantiate(WidgetName(engine::ShortTypeName<T>()), engine::TypeName<T>());
    if (!go) return nullptr;
    if (T* widget = go->GetComponent<T>()) return widget;
    Fail(go, engine::TypeName<T>());
    return nullptr;
  }

  // "FooHandler" -> "Foo".
  static std::string WidgetName(std::string typeName);
  static bool IsCached(const std::string& widgetName);
  // Forgets the cached templates; Engine::Reset() runs it.
  static void ResetForTests();

 private:
  static engine::GameObject* Instantiate(const std::string& widgetName, const std::string& fullTypeName);
  static void Fail(engine::GameObject* made, const std::string& fullTypeName);
  static std::map<std::string, engine::Resources::TemplateBuilder, std::less<>>& resourceCache();
};
