#pragma once
// Reads JSON text into typed values: described classes by their member tables (following linked files),
// containers, numbers, texts, enumerations and dates. Any malformed text ends in a
// JsonDeserializationException with the index of the failure; nothing else is thrown for bad text.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/json/class_info.h"
#include "data/json/json_deserialization_exception.h"
#include "data/json/json_reader_settings.h"

namespace JsonKit::Json {

template <class T>
struct JsonValueTraits;

class JsonReader {
 public:
  // The reader keeps a view of text: the text must outlive it.
  explicit JsonReader(std::string_view text) : text_(text) {}
  JsonReader(std::string_view text, const JsonReaderSettings& settings) : settings_(settings), text_(text) {}
  JsonReader(std::string&&) = delete;
  JsonReader(std::string&&, const JsonReaderSettings&) = delete;

  // The whole text as one value of type T (blanks around it allowed, nothing else).
  template <class T>
  T Deserialize() {
    T value{};
    DeserializeInto(value);
    return value;
  }
  // Reads the whole text into target, which keeps the members the text does not hold.
  template <class T>
  void DeserializeInto(T& target) {
    SkipByteOrderMark();
    JsonValueTraits<T>::Read(*this, target);
    ExpectEnd();
  }
  template <class T>
  static T Deserialize(std::string_view text) {
    JsonReader reader(text);
    return reader.Deserialize<T>();
  }
  template <class T>
  static T Deserialize(std::string_view text, const JsonReaderSettings& settings) {
    JsonReader reader(text, settings);
    return reader.Deserialize<T>();
  }

  const JsonReaderSettings& settings() const { return settings_; }
  size_t index() const { return index_; }

  // Building blocks for value readers.
  enum class Token { End, Null, True, False, Number, String, Object, Array, Other };
  struct Number {
    bool integral = false;  // no fraction or exponent, and within 64 bits
    bool negative = false;
    int64_t i = 0;          // when integral and within int64
    uint64_t u = 0;         // when integral and not negative
    double d = 0;
    size_t start = 0;
  };
  Token Peek();  // skips blanks; the kind of value that starts here
  void ReadNull();
  bool ReadBool();
  Number ReadNumber();
  void ReadString(std::string& out);
  void SkipValue();
  void ReadObject(void* object, const ClassInfo& info);
  // Objects and arrays by hand: Begin, then loop while Next... gives true.
  void BeginObject();
  bool NextMember(bool& first, std::string& name);
  void BeginArray();
  bool NextItem(bool& first);
  // null where a number, boolean or text belongs: allowed or a type error, as the settings say.
  void AcceptNullForValue();

  [[noreturn]] void Fail(const std::string& message, size_t at) const;
  [[noreturn]] void TypeError(std::string_view expected, size_t at);
  template <class I>
  I ToInteger(const Number& n) const;

 private:
  void SkipBlanks();
  void SkipByteOrderMark();
  void ExpectEnd();
  void Expect(char c, const char* what);
  void Enter();
  void ReadLiteral(std::string_view word);
  void ReadMemberName(std::string& out);
  // Past the comma before the next entry (false, and out of the nesting, at the closing character).
  bool NextEntry(bool& first, char close);
  void ReadLinked(const MemberInfo& member, void* object);
  const char* TokenName(Token t) const;

  JsonReaderSettings settings_;
  std::string_view text_;
  size_t index_ = 0;
  int depth_ = 0;
  std::string scratch_;
};

template <class I>
I JsonReader::ToInteger(const Number& n) const {
  using L = std::numeric_limits<I>;
  if (n.integral) {
    if constexpr (std::is_signed_v<I>) {
      if (!n.negative && n.u > static_cast<uint64_t>(L::max())) Fail("The number is out of range", n.start);
      if (n.negative && n.i < static_cast<int64_t>(L::min())) Fail("The number is out of range", n.start);
      return static_cast<I>(n.negative ? n.i : static_cast<int64_t>(n.u));
    } else {
      if (n.negative) Fail("The number is out of range", n.start);
      if (n.u > static_cast<uint64_t>(L::max())) Fail("The number is out of range", n.start);
      return static_cast<I>(n.u);
    }
  }
  // 1e3 or 2.0 stand for whole numbers too.
  const double d = n.d;
  if (!(d >= static_cast<double>(L::min()) && d < static_cast<double>(L::max()) + 1.0) || std::trunc(d) != d)
    Fail("The number is not a whole number in range", n.start);
  return static_cast<I>(d);
}

}  // namespace JsonKit::Json

#include "data/json/json_value_traits.h"
