/*
 * Picks, at compile time, the code that moves a C++ value to or from JSON. Each specialization has
 * a Write and a Read; wrappers and containers call the specialization of what they hold, so nested
 * types such as a map of optional vectors work by recursion. Read looks at the next token with
 * Peek, then consumes it, refuses it with an error, or hands over to an inner Read. The remaining
 * helpers tell whether a value is unset or empty text and turn simple values into plain text;
 * kinds without an answer inherit a default.
 */
#pragma once
// How each kind of C++ value is written and read: booleans, numbers, texts, enumerations, dates,
// optionals, owning pointers, arrays, text-keyed maps, described classes and untyped JsonValue.
// Enumerations get their names from a function found next to them:
//   constexpr auto JsonEnumNames(ClearType) { return std::array{std::pair{ClearType::Next, "Next"}, ...}; }

#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/class_builder.h"
#include "data/json/json_reader.h"
#include "data/json/json_value.h"
#include "data/json/json_writer.h"
#include "engine/date_time.h"

namespace JsonKit::Json {

// What a value kind answers when it has nothing special to say.
struct JsonTraitsDefaults {
  // A specialization replaces a default by declaring the same name, with no virtual call. The
  // kinds that set this to true also have a working FromText, which has no default here, so test
  // this flag before calling it.
  static constexpr bool holdsText = false;
  template <class V>
  static bool IsUnset(const V&) {
    return false;
  }
  template <class V>
  static bool IsEmptyText(const V&) {
    return false;
  }
  // False means the kind has no plain text form; out is then untouched.
  template <class V>
  static bool ToText(const V&, std::string&) {
    return false;
  }
};

template <>
struct JsonValueTraits<bool> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, bool v) { w.WriteBool(v); }
  static void Read(JsonReader& r, bool& v) {
    switch (r.Peek()) {
      case JsonReader::Token::True:
      case JsonReader::Token::False:
        v = r.ReadBool();
        return;
      case JsonReader::Token::Null:
        // Raises an error when the settings forbid null, so it must come before v is changed.
        r.AcceptNullForValue();
        v = false;
        return;
      default:
        // No conversion from numbers or texts: 1 and "true" are both refused.
        r.TypeError("true or false", r.index());
    }
  }
  static bool ToText(bool v, std::string& out) {
    out = v ? "true" : "false";
    return true;
  }
};

// char is an integral type as well, so it is written and read as a number, not as a letter.
template <class V>
  requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct JsonValueTraits<V> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, V v) {
    // Unsigned values need their own call: the largest uint64_t cast to int64_t would come out as
    // -1.
    if constexpr (std::is_signed_v<V>)
      w.WriteInt(static_cast<int64_t>(v));
    else
      w.WriteUInt(static_cast<uint64_t>(v));
  }
  static void Read(JsonReader& r, V& v) {
    switch (r.Peek()) {
      case JsonReader::Token::Number:
        // ToInteger checks the number against V: for an int, 2.0e0 gives 2 while 1.5 or 2147483648
        // is an error.
        v = r.ToInteger<V>(r.ReadNumber());
        return;
      case JsonReader::Token::Null:
        r.AcceptNullForValue();
        v = 0;
        return;
      default:
        r.TypeError("a number", r.index());
    }
  }
  static bool ToText(V v, std::string& out) {
    // The longest 64-bit number takes 20 characters, so the conversion cannot run out of room.
    // to_chars adds no terminating zero, hence the end pointer in assign.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.assign(buf, res.ptr);
    return true;
  }
};

template <class V>
  requires std::is_floating_point_v<V>
struct JsonValueTraits<V> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, V v) {
    // Widened to double, 0.1f would show digits it never had (0.10000000149...), so floats go to
    // their own writer call.
    if constexpr (std::is_same_v<V, float>)
      w.WriteFloat(v);
    else
      w.WriteDouble(static_cast<double>(v));
  }
  static void Read(JsonReader& r, V& v) {
    switch (r.Peek()) {
      case JsonReader::Token::Number: {
        const JsonReader::Number n = r.ReadNumber();
        // The reader keeps whole negative numbers in i, other whole numbers in u and the rest in
        // d; taking the wrong field would give a wrong value.
        const double d = n.integral ? (n.negative ? static_cast<double>(n.i) : static_cast<double>(n.u)) : n.d;
        if constexpr (std::is_same_v<V, float>) {
          // This is the largest finite float. Casting a double beyond the range of float is
          // undefined, so the check must come before the cast.
          if (d > 3.4028234663852886e38 || d < -3.4028234663852886e38) r.Fail("The number is out of range", n.start);
        }
        v = static_cast<V>(d);
        return;
      }
      case JsonReader::Token::Null:
        r.AcceptNullForValue();
        v = 0;
        return;
      default:
        r.TypeError("a number", r.index());
    }
  }
};

template <>
struct JsonValueTraits<std::string> : JsonTraitsDefaults {
  static constexpr bool holdsText = true;
  static void Write(JsonWriter& w, const std::string& v) { w.WriteString(v); }
  static void Read(JsonReader& r, std::string& v) {
    switch (r.Peek()) {
      case JsonReader::Token::String:
        r.ReadString(v);
        return;
      case JsonReader::Token::Null:
        r.AcceptNullForValue();
        // Null and "" both end up as an empty text; use an optional where the two must stay apart.
        v.clear();
        return;
      default:
        r.TypeError("a text", r.index());
    }
  }
  static bool IsEmptyText(const std::string& v) { return v.empty(); }
  static bool ToText(const std::string& v, std::string& out) {
    out = v;
    return true;
  }
  static bool FromText(std::string& v, std::string_view text) {
    v.assign(text);
    return true;
  }
};

// JsonEnumNames is found through the type of its argument, so it must be declared in the
// enumeration's own namespace. An enumeration without it is still handled, by number.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { JsonEnumNames(e); };

template <class E>
  requires std::is_enum_v<E>
struct JsonValueTraits<E> : JsonTraitsDefaults {
  using U = std::underlying_type_t<E>;
  static const char* NameOf(E v) {
    if constexpr (NamedEnum<E>) {
      // The first entry with the value wins. The table is a temporary, so its names must be string
      // literals or otherwise outlive it, because the pointer is returned.
      for (const auto& [value, name] : JsonEnumNames(E{}))
        if (value == v) return name;
    }
    return nullptr;
  }
  static void Write(JsonWriter& w, E v) {
    // A value without a name is written as its number, so it is not lost.
    if (const char* name = NameOf(v))
      w.WriteString(name);
    else
      JsonValueTraits<U>::Write(w, static_cast<U>(v));
  }
  static void Read(JsonReader& r, E& v) {
    switch (r.Peek()) {
      case JsonReader::Token::Number: {
        const size_t at = r.index();
        v = FromNumber(r, r.ToInteger<U>(r.ReadNumber()), at);
        return;
      }
      case JsonReader::Token::String: {
        const size_t at = r.index();
        std::string text;
        r.ReadString(text);
        // Names are tried before numbers and must match exactly, including case.
        if constexpr (NamedEnum<E>) {
          for (const auto& [value, name] : JsonEnumNames(E{}))
            if (text == name) {
              v = value;
              return;
            }
        }
        U number{};
        auto res = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be one number that fits U: "1" passes, while "1x", " 1" and an
        // overflowing number are refused.
        if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
          r.TypeError("a name of the enumeration", at);
        v = FromNumber(r, number, at);
        return;
      }
      case JsonReader::Token::Null:
        r.AcceptNullForValue();
        v = E{};
        return;
      default:
        r.TypeError("a name or number of the enumeration", r.index());
    }
  }
  // A scoped enumeration holds any number of its type; a plain one only the values it names, since
  // others need not fit it.
  static E FromNumber(JsonReader& r, U number, size_t at) {
    // Only an unscoped enumeration converts to its underlying type by itself, so this tells the
    // two sorts apart: 7 becomes a Kind-like scoped value by cast, but a plain one is looked up.
    if constexpr (!std::is_convertible_v<E, U>) {
      return static_cast<E>(number);
    } else {
      // With no name table, a plain enumeration refuses every number.
      if constexpr (NamedEnum<E>) {
        for (const auto& [value, name] : JsonEnumNames(E{}))
          if (static_cast<U>(value) == number) return value;
      }
      r.TypeError("a value of the enumeration", at);
    }
  }
  static bool ToText(E v, std::string& out) {
    if (const char* name = NameOf(v)) {
      out = name;
      return true;
    }
    // An unnamed value falls back to its digits, such as "2".
    return JsonValueTraits<U>::ToText(static_cast<U>(v), out);
  }
};

// Dates: written as UTC "yyyy-MM-ddTHH:mm:ssZ" (a local or unspecified date is converted first); read
// from that form, with an optional fraction and "Z" or an offset, as a local date.
template <>
struct JsonValueTraits<engine::DateTime> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, const engine::DateTime& v);
  static void Read(JsonReader& r, engine::DateTime& v);
  // Gives an empty result for bad text instead of raising an error, since only Read knows the
  // position to report.
  static std::optional<engine::DateTime> Parse(std::string_view text);
};

template <class V>
struct JsonValueTraits<std::optional<V>> : JsonTraitsDefaults {
  using Inner = JsonValueTraits<V>;
  // Passed on from the inner kind, so an optional text still counts as text.
  static constexpr bool holdsText = Inner::holdsText;
  static void Write(JsonWriter& w, const std::optional<V>& v) {
    if (v)
      Inner::Write(w, *v);
    else
      w.WriteNull();
  }
  static void Read(JsonReader& r, std::optional<V>& v) {
    if (r.Peek() == JsonReader::Token::Null) {
      // Null is a proper state of an optional, so it is read directly, without asking
      // AcceptNullForValue.
      r.ReadNull();
      v.reset();
      return;
    }
    // The old value is replaced by a fresh one first, so members absent from the text get their
    // defaults, not what v held before.
    v.emplace();
    Inner::Read(r, *v);
  }
  static bool IsUnset(const std::optional<V>& v) { return !v.has_value(); }
  // Unset and empty are kept apart: with no value only IsUnset is true, with "" only this one is.
  static bool IsEmptyText(const std::optional<V>& v) { return v && Inner::IsEmptyText(*v); }
  static bool ToText(const std::optional<V>& v, std::string& out) { return v && Inner::ToText(*v, out); }
  static bool FromText(std::optional<V>& v, std::string_view text) {
    v.emplace();
    return Inner::FromText(*v, text);
  }
};

namespace detail {
// P is the pointer type, V what it points to, and Make builds a new V, which lets one body serve
// unique and shared pointers.
template <class P, class V, class Make>
struct PointerTraits : JsonTraitsDefaults {
  static void Write(JsonWriter& w, const P& p) {
    if (p)
      JsonValueTraits<V>::Write(w, *p);
    else
      w.WriteNull();
  }
  static void Read(JsonReader& r, P& p) {
    if (r.Peek() == JsonReader::Token::Null) {
      r.ReadNull();
      p.reset();
      return;
    }
    // The new object is filled before p changes. If reading throws, p keeps its old object, and
    // other owners of a shared one never see it altered.
    auto fresh = Make{}();
    JsonValueTraits<V>::Read(r, *fresh);
    p = std::move(fresh);
  }
  static bool IsUnset(const P& p) { return p == nullptr; }
};
template <class V>
struct MakeUnique {
  std::unique_ptr<V> operator()() const { return std::make_unique<V>(); }
};
template <class V>
struct MakeShared {
  std::shared_ptr<V> operator()() const { return std::make_shared<V>(); }
};
}  // namespace detail

template <class V>
struct JsonValueTraits<std::unique_ptr<V>> : detail::PointerTraits<std::unique_ptr<V>, V, detail::MakeUnique<V>> {};
template <class V>
struct JsonValueTraits<std::shared_ptr<V>> : detail::PointerTraits<std::shared_ptr<V>, V, detail::MakeShared<V>> {};

template <class V, class A>
struct JsonValueTraits<std::vector<V, A>> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, const std::vector<V, A>& v) {
    w.BeginArray();
    size_t i = 0;
    for (const auto& item : v) {
      w.Item(i == 0);
      // The index is pushed around the nested Write only, so push and pop must stay paired.
      w.PushPathIndex(i);
      JsonValueTraits<V>::Write(w, item);
      w.PopPath();
      ++i;
    }
    w.EndArray(i != 0);
  }
  static void Read(JsonReader& r, std::vector<V, A>& v) {
    if (r.Peek() == JsonReader::Token::Null) {
      r.ReadNull();
      v.clear();
      return;
    }
    if (r.Peek() != JsonReader::Token::Array) r.TypeError("an array", r.index());
    // The text replaces the old items. If a later item fails, v keeps those read before it.
    v.clear();
    r.BeginArray();
    bool first = true;
    while (r.NextItem(first)) {
      // Reading into a local also works for vector<bool>, whose elements cannot be bound to the
      // bool& that Read takes. V must be default-constructible.
      V item{};
      JsonValueTraits<V>::Read(r, item);
      v.push_back(std::move(item));
    }
  }
};

namespace detail {
template <class M>
struct MapTraits : JsonTraitsDefaults {
  using V = typename M::mapped_type;
  static void Write(JsonWriter& w, const M& m) {
    w.BeginObject();
    bool first = true;
    // Members come out in the map's own order: sorted for std::map with its default comparison,
    // unspecified for unordered_map.
    for (const auto& [key, value] : m) {
      w.PushPath(key);
      w.Member(key, first);
      JsonValueTraits<V>::Write(w, value);
      w.PopPath();
      first = false;
    }
    w.EndObject(!first);
  }
  static void Read(JsonReader& r, M& m) {
    if (r.Peek() == JsonReader::Token::Null) {
      r.ReadNull();
      // Null empties the map, just as an empty object does.
      m.clear();
      return;
    }
    if (r.Peek() != JsonReader::Token::Object) r.TypeError("an object", r.index());
    m.clear();
    r.BeginObject();
    bool first = true;
    std::string key;
    while (r.NextMember(first, key)) {
      V value{};
      JsonValueTraits<V>::Read(r, value);
      // When a name is repeated the last value wins: {"a":1,"a":2} leaves a at 2. An untyped
      // JsonValue keeps both instead.
      m.insert_or_assign(key, std::move(value));
    }
  }
};
}  // namespace detail

template <class V, class C, class A>
struct JsonValueTraits<std::map<std::string, V, C, A>> : detail::MapTraits<std::map<std::string, V, C, A>> {};
template <class V, class H, class E, class A>
struct JsonValueTraits<std::unordered_map<std::string, V, H, E, A>>
    : detail::MapTraits<std::unordered_map<std::string, V, H, E, A>> {};

template <class V>
  requires Described<V>
struct JsonValueTraits<V> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, const V& v) { w.WriteObject(&v, ClassOf<V>()); }
  static void Read(JsonReader& r, V& v) {
    // Null leaves the object as it is; no member is reset.
    if (r.Peek() == JsonReader::Token::Null) {
      r.ReadNull();
      return;
    }
    // Fills the existing object through its class description, so members missing from the text
    // keep the values they had.
    r.ReadObject(&v, ClassOf<V>());
  }
};

template <>
struct JsonValueTraits<JsonValue> : JsonTraitsDefaults {
  static void Write(JsonWriter& w, const JsonValue& v);
  static void Read(JsonReader& r, JsonValue& v);
};

// The linked text's name for the member of owner declared as memberName (see JsonFileLinkAttribute).
template <Described T>
std::optional<std::string> GetJsonLinkName(const T& owner, std::string_view memberName) {
  // The description and the owner must belong to the same class; taking both from T ensures it.
  return JsonFileLinkAttribute::GetJsonLinkName(ClassOf<T>().Find(memberName), &owner);
}

}  // namespace JsonKit::Json
