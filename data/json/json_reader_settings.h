#pragma once
// What the JSON reader accepts beyond strict JSON, and how deep it lets text nest.

#include <string>

namespace JsonKit::Json {

struct JsonReaderSettings {
  // Member names may stand without quotes when they are made of letters, digits, '_' and '$'.
  bool AllowUnquotedObjectKeys = true;
  // null read into a number, boolean or text member gives its zero value instead of an error.
  bool AllowNullValueTypes = true;
  // A member of this name is taken as a type hint and skipped; empty for none.
  std::string TypeHintName;
  // Objects and arrays nested deeper than this (linked texts included) are refused, so hostile text
  // cannot exhaust the stack.
  int MaxDepth = 100;
};

}  // namespace JsonKit::Json
