// Fuzz target of the JSON reader: any input either reads or ends in JsonDeserializationException (or,
// through a link, FileNotFoundException); nothing else may escape, crash or hang. Whatever reads as an
// untyped value must write and read back equal in both layouts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/json.h"
#include "data/level_record.h"
#include "data/user_data_record.h"
#include "engine/date_time.h"
#include "engine/log.h"

namespace {

using namespace JsonKit::Json;

// Every linked text is the input itself, so links nest as deep as the input lets them.
class EchoFileSystem : public IJsonFileSystem {
 public:
  std::string text;
  // The path is ignored, so a link never fails here for want of a file; the text is whatever the
  // entry point stored for the current input.
  std::string Read(std::string_view) override { return text; }
  void Write(std::string_view, std::string_view) override {}
  std::string LoadContext(std::string_view) override { return {}; }
  void SaveContext(std::string_view, std::string_view) override {}
};

enum class Shade { Red, Green };
// The parameter only picks the overload by its type; the pairs give the text for each value.
constexpr auto JsonEnumNames(Shade) { return std::array{std::pair{Shade::Red, "Red"}, std::pair{Shade::Green, "Green"}}; }

enum Plain { PlainA, PlainB };
// The texts need not match the enumerators: PlainA is "A" in JSON. This covers an unscoped enum
// beside the scoped one.
constexpr auto JsonEnumNames(Plain) { return std::array{std::pair{PlainA, "A"}, std::pair{PlainB, "B"}}; }

struct Leaf {
  std::optional<std::string> key;
  int32_t num = 0;
  std::vector<int32_t> bubbles;
  double weight = 0;
  float scale = 1;
  // The narrowest number here: it holds 0 to 255, so an input of 256 tries a number that is valid
  // JSON but does not fit.
  uint8_t small = 0;
  Shade shade = Shade::Red;
  Plain plain = PlainA;
  engine::DateTime when;
  std::map<std::string, int64_t> counts;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Leaf::key);
    d.Field("num", &Leaf::num);
    d.Field("bubbles", &Leaf::bubbles);
    d.Field("weight", &Leaf::weight);
    d.Field("scale", &Leaf::scale);
    d.Field("small", &Leaf::small);
    d.Field("shade", &Leaf::shade);
    d.Field("plain", &Leaf::plain);
    d.Field("when", &Leaf::when);
    d.Field("counts", &Leaf::counts);
  }
};

// Adds what Leaf lacks: nesting of its own type through more, a record of the game's data, an
// untyped value and a file link.
struct Branch {
  std::optional<std::string> name;
  std::vector<std::unique_ptr<Leaf>> leaves;
  std::vector<Branch> more;
  std::unique_ptr<Data::LevelRecord> record;
  JsonValue any;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("name", &Branch::name).ArrayKey();
    d.Field("leaves", &Branch::leaves).FileLink("$name$_leaves");
    d.Field("more", &Branch::more);
    d.Field("record", &Branch::record);
    d.Field("any", &Branch::any);
  }
};

// Aborts rather than throws, so no catch block here can swallow a broken check.
[[noreturn]] void Die(const char* what, std::string_view input) {
  std::fprintf(stderr, "fuzz: %s for input of %zu bytes\n", what, input.size());
  std::abort();
}

template <class T>
void ReadAs(std::string_view input) {
  try {
    JsonReader reader(input);
    (void)reader.Deserialize<T>();
  } catch (const JsonDeserializationException& e) {
    const auto [line, column] = e.GetLineAndColumn(input);
    // Lines and columns count from 1. The index may reach the input size plus one: for 5 bytes, 6
    // passes and 7 stops the run.
    if (line < 1 || column < 1 || e.index() > input.size() + 1) Die("error position out of range", input);
  } catch (const FileNotFoundException&) {
  }
}

std::string Write(const JsonValue& v, bool pretty) {
  JsonWriterSettings s;
  s.PrettyPrint = pretty;
  s.MaxDepth = 1000;
  std::string out;
  JsonWriter(&out, &s).Write(v);
  return out;
}

void RoundTrip(std::string_view input) {
  JsonValue value;
  try {
    // Input that is not valid JSON is an ordinary end, so it returns quietly. The same exception
    // on the second read is a fault, because that text came from the writer.
    value = JsonReader::Deserialize<JsonValue>(input);
  } catch (const JsonDeserializationException&) {
    return;
  }
  for (bool pretty : {false, true}) {
    const std::string text = Write(value, pretty);
    JsonValue again;
    try {
      again = JsonReader::Deserialize<JsonValue>(text);
    } catch (const JsonDeserializationException&) {
      Die("written text does not read back", input);
    }
    if (!(again == value)) Die("value changed on a round trip", input);
    // Equality alone would miss a value that compares equal but is written differently, so the
    // text itself must also stay the same.
    if (Write(again, pretty) != text) Die("text changed on a second round trip", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  // Installed once per process; the pointer is kept so that each call can replace the text.
  static const std::shared_ptr<EchoFileSystem> fs = [] {
    auto echo = std::make_shared<EchoFileSystem>();
    JsonFileSystem::SetFileSystem(echo);
    return echo;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Must come before the reads, since a link followed during them returns this text.
  fs->text.assign(input);
  try {
    RoundTrip(input);
    ReadAs<Data::LevelRecord>(input);
    ReadAs<Data::UserDataRecord>(input);
    ReadAs<Branch>(input);
    ReadAs<std::vector<std::map<std::string, std::optional<double>>>>(input);
  } catch (const std::exception& e) {
    // RoundTrip and ReadAs have already caught the exceptions they allow, so whatever arrives here
    // is a fault and must end as a crash.
    std::fprintf(stderr, "fuzz: unexpected exception: %s\n", e.what());
    std::abort();
  }
  return 0;
}
