#pragma once
// How the JSON writer lays out its text. The defaults are the game's: pretty printed with tabs and
// "\n", at most 25 levels of nesting.

#include <functional>
#include <string>

namespace engine {
class DateTime;
}

namespace JsonKit::Json {

class JsonWriter;

struct JsonWriterSettings {
  int MaxDepth = 25;
  std::string NewLine = "\n";
  bool PrettyPrint = true;
  std::string Tab = "\t";
  // When set, every object starts with a member of this name holding its type's full name.
  std::string TypeHintName;
  // Kept so settings read the same as elsewhere; the member tables carry no XML marks.
  bool UseXmlSerializationAttributes = false;
  // Writes a date in place of the default UTC "yyyy-MM-ddTHH:mm:ssZ" text.
  std::function<void(JsonWriter&, const engine::DateTime&)> DateTimeSerializer;
};

}  // namespace JsonKit::Json
