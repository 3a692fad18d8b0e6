#pragma once
// Types by name, where another engine would reflect over its types: each registered type's full and
// short name as the outside world reads them (namespaces joined by "."), its registered base, and the
// few members that may be read or called by name. Whatever looks a type or a member up by name (the
// test-automation bridge) reaches only what is registered here, so a member stays out of reach until
// its layer chooses to list it. The engine's own types are there from the start; every other layer
// registers its own at start-up in its Register…Types(), which may run again (a type registered again
// starts afresh). Used on the main thread.

#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Component;

class TypeRegistry {
 public:
  struct TypeInfo;
  // A property's value as text; self points at an instance of the type that declares it.
  using Getter = std::function<std::string(const void* self)>;
  // A call without arguments; none when the method returns nothing.
  using Call = std::function<std::optional<std::string>(void* self)>;
  // A static call given its arguments as texts, one per parameter (none where the caller has none).
  using StaticCall = std::function<std::optional<std::string>(const std::vector<std::optional<std::string>>& args)>;

  struct Property {
    std::string name;
    Getter get;
    const TypeInfo* owner = nullptr;
  };
  struct Method {
    std::string name;
    Call call;
    const TypeInfo* owner = nullptr;
  };
  struct StaticMethod {
    std::string name;
    int parameterCount = 0;
    StaticCall call;
  };

  struct TypeInfo {
    explicit TypeInfo(std::type_index t) : type(t) {}

    std::type_index type;
    std::string fullName;   // "engine.UI.Button"
    std::string shortName;  // "Button"
    std::optional<std::type_index> baseType;
    // The component as this type (a dynamic cast); unset for a type that is no component.
    void* (*fromComponent)(Component*) = nullptr;
    std::vector<Property> properties;
    std::vector<Method> methods;
    std::vector<StaticMethod> statics;

    // "engine.UI" for "engine.UI.Button"; "" without a namespace.
    std::string_view namespaceName() const;
    // The registered base; none when it has none or the base is not registered.
    const TypeInfo* base() const;
    // This type or one of its registered bases is `other`.
    bool IsA(const TypeInfo& other) const;
    // The component as this type; null when it is not one (or this type is no component type).
    void* Cast(Component* c) const { return fromComponent && c ? fromComponent(c) : nullptr; }
    // Declared here, else by the nearest base that declares it.
    const Property* FindProperty(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    // Declared by this type itself.
    const StaticMethod* FindStatic(std::string_view name) const;
  };

  template <class T>
  class Builder {
   public:
    explicit Builder(TypeInfo* info) : info_(info) {}
    // Members not found on T are looked up on B.
    template <class B>
    Builder& Base() {
      static_assert(std::is_base_of_v<B, T>, "a registered base is a base class");
      info_->baseType = std::type_index(typeid(B));
      return *this;
    }
    // get: a member function or data member of T, or a callable taking const T&, giving a value ToText reads.
    template <class Get>
    Builder& Property(std::string name, Get get) {
      info_->properties.push_back({std::move(name), [get](const void* self) {
                                     return ToText(std::invoke(get, *static_cast<const T*>(self)));
                                   },
                                   info_});
      return *this;
    }
    // fn: a member function of T without arguments, or a callable taking T&.
    template <class Fn>
    Builder& Method(std::string name, Fn fn) {
      info_->methods.push_back({std::move(name), [fn](void* self) -> std::optional<std::string> {
                                  T& t = *static_cast<T*>(self);
                                  if constexpr (std::is_void_v<std::invoke_result_t<Fn, T&>>) {
                                    std::invoke(fn, t);
                                    return std::nullopt;
                                  } else {
                                    return ToText(std::invoke(fn, t));
                                  }
                                },
                                info_});
      return *this;
    }
    // fn takes the argument texts (a vector of parameterCount optional texts).
    template <class Fn>
    Builder& Static(std::string name, int parameterCount, Fn fn) {
      using Args = const std::vector<std::optional<std::string>>&;
      info_->statics.push_back({std::move(name), parameterCount, [fn](Args args) -> std::optional<std::string> {
                                  if constexpr (std::is_void_v<std::invoke_result_t<Fn, Args>>) {
                                    fn(args);
                                    return std::nullopt;
                                  } else {
                                    return ToText(fn(args));
                                  }
                                }});
      return *this;
    }

   private:
    TypeInfo* info_;
  };

  // Registers T under its full name ("ns.Type"); a type registered already keeps its place and starts
  // afresh, without members.
  template <class T>
  static Builder<T> Define(std::string fullName) {
    TypeInfo& info = Enter(std::type_index(typeid(T)), std::move(fullName));
    if constexpr (std::is_base_of_v<Component, T>)
      info.fromComponent = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
    return Builder<T>(&info);
  }

  template <class T>
  static const TypeInfo* Find() {
    return Find(std::type_index(typeid(T)));
  }
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* FindByFullName(std::string_view fullName);
  // The registration of the component's own class; none when that class is not registered.
  static const TypeInfo* ExactTypeOf(const Component& c);
  // The most derived registered type the component is an instance of; none when there is none.
  static const TypeInfo* NearestTypeOf(const Component& c);
  // Every registered type, in registration order.
  static std::vector<const TypeInfo*> All();

  // Names as the outside world reads them: the registered ones, else the C++ names with "::" as ".".
  static std::string FullNameOf(const std::type_info& type);
  static std::string ShortNameOf(const std::type_info& type);
  // "engine::Button" as "engine.Button".
  static std::string DottedName(const std::type_info& type);

  // Back to the engine's own types alone (for fixtures that register types of their own).
  static void Reset();

  // Member values as text: texts as they are, "true"/"false", whole numbers and enumerations in
  // decimal, other numbers in their shortest exact form, vectors and colours as "(x, y, z)".
  template <class V>
  static std::string ToText(const V& value);

 private:
  static TypeInfo& Enter(std::type_index type, std::string fullName);
  static std::string Number(double value, bool single);
};

// The engine's own types; the registry registers them itself before its first use and after Reset.
void RegisterEngineTypes();

template <class V>
std::string TypeRegistry::ToText(const V& value) {
  using D = std::decay_t<V>;
  if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<D, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<D>) {
    return std::to_string(static_cast<std::underlying_type_t<D>>(value));
  } else if constexpr (std::is_integral_v<D>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<D>) {
    return Number(static_cast<double>(value), std::is_same_v<D, float>);
  } else if constexpr (std::is_same_v<D, Vector2>) {
    return "(" + ToText(value.x) + ", " + ToText(value.y) + ")";
  } else if constexpr (std::is_same_v<D, Vector3>) {
    return "(" + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
  } else if constexpr (std::is_same_v<D, Color>) {
    return "(" + ToText(value.r) + ", " + ToText(value.g) + ", " + ToText(value.b) + ", " + ToText(value.a) + ")";
  } else {
    static_assert(!sizeof(D), "TypeRegistry::ToText cannot write this type");
  }
}

}  // namespace engine
