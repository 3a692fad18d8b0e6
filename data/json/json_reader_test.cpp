/*
 * Checks the JSON reader from typed values to error positions. Two small enumerations and a class
 * with a member of many kinds are read from short texts, and the results are compared with
 * expected values or exceptions. Where text is written first, the writer and reader are checked
 * against each other. Error cases compare the line and column worked out from the index an
 * exception carries. The date test changes the wall clock's offset, which other code can see, so
 * it puts it back at its end.
 */
#include "data/json/json_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "data/json/json.h"
#include "data/level_record.h"
#include "engine/date_time.h"

namespace {

using namespace JsonKit::Json;
using Data::LevelRecord;

// Gamma has no entry in the name table, so only a number or a numeric text can produce it: "k":2
// reads as Gamma.
enum class Kind { Alpha, Beta, Gamma };
constexpr auto JsonEnumNames(Kind) { return std::array{std::pair{Kind::Alpha, "Alpha"}, std::pair{Kind::Beta, "Beta"}}; }

// Unscoped, so it converts to its underlying type by itself; that is what makes the reader check
// numbers against the table.
enum Plain { PlainA, PlainB };
constexpr auto JsonEnumNames(Plain) { return std::array{std::pair{PlainA, "A"}, std::pair{PlainB, "B"}}; }

// Most starting values differ from what the tests read, so a member left alone can be told from
// one overwritten.
struct Mixed {
  int32_t i = 7;
  double d = 0.5;
  std::string s = "x";
  std::optional<std::string> o = "set";
  Kind k = Kind::Alpha;
  std::vector<int> list{9};
  std::map<std::string, int> map;
  std::string skipped = "kept";
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("i", &Mixed::i);
    d.Field("d", &Mixed::d);
    d.Field("s", &Mixed::s);
    d.Field("o", &Mixed::o);
    d.Field("k", &Mixed::k);
    d.Field("list", &Mixed::list);
    d.Field("map", &Mixed::map);
    // Ignore keeps the described name but drops the text's value, so "no" must not replace "kept".
    d.Field("skipped", &Mixed::skipped).Ignore();
  }
};

TEST(JsonReader, ReadsMembersByNameKeepingDefaultsAndDroppingTheUnknown) {
  // Unquoted names, an unknown member with nested content, members in any order, the rest absent.
  const auto r = JsonReader::Deserialize<LevelRecord>(
      "\xEF\xBB\xBF { starCount : 3, \"junk\": {\"deep\": [1, {\"x\": null}, \"}\"]}, isClear:true }\n");
  // The three leading bytes are a UTF-8 byte order mark, which the reader passes over. The "}"
  // inside the junk text must not close the object early.
  EXPECT_EQ(r, (LevelRecord{true, true, false, 3, 0}));

  const auto m = JsonReader::Deserialize<Mixed>(
      R"({"i":-12,"d":1e2,"s":"t\u00e9\/","o":null,"k":"Beta","list":[],"map":{"a":1,"b":2},"skipped":"no"})");
  EXPECT_EQ(m.i, -12);
  EXPECT_EQ(m.d, 100.0);
  EXPECT_EQ(m.s, "t\xC3\xA9/");
  EXPECT_FALSE(m.o.has_value());
  EXPECT_EQ(m.k, Kind::Beta);
  // The list started as {9}; an empty array replaces the old items instead of adding to them.
  EXPECT_TRUE(m.list.empty());
  EXPECT_EQ(m.map, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(m.skipped, "kept");

  // Null gives a value member its zero, and enumerations read from numbers and numeric texts too.
  const auto n = JsonReader::Deserialize<Mixed>(R"({"i":null,"s":null,"k":2})");
  EXPECT_EQ(n.i, 0);
  EXPECT_EQ(n.s, "");
  EXPECT_EQ(n.k, Kind::Gamma);
  EXPECT_EQ(JsonReader::Deserialize<Kind>(R"("1")"), Kind::Beta);
  // A fraction or exponent is fine for an integer as long as the value is whole; 1.5 is refused in
  // the error cases below.
  EXPECT_EQ(JsonReader::Deserialize<int>("2.0e0"), 2);
  // A plain enumeration takes only the numbers it names.
  EXPECT_EQ(JsonReader::Deserialize<Plain>("1"), PlainB);
  EXPECT_THROW(JsonReader::Deserialize<Plain>("7"), JsonTypeCoercionException);
}

TEST(JsonReader, DecodesTextEscapesToUtf8) {
  // Surrogate pairs join into one character: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
  // 0x1F600, four bytes in UTF-8. Each unusable unit or byte becomes its own U+FFFD (EF BF BD), so
  // C0 AF FF gives three.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u00E9\u20ac")", "\xC3\xA9\xE2\x82\xAC"},
      {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
      {R"("\uD83Dx\uDE00")", "\xEF\xBF\xBDx\xEF\xBF\xBD"},  // lone surrogates
      {"\"\xC3\xA9\xF0\x9F\x98\x80\"", "\xC3\xA9\xF0\x9F\x98\x80"},
      {"\"a\xC0\xAF\xFF\"", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong and stray bytes
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(JsonReader::Deserialize<std::string>(json), text) << json;

  // Whatever the writer writes reads back the same.
  const std::string tricky = "q\"\\/\x01\x7f\t\xC3\xA9\xF0\x9F\x98\x80~";
  EXPECT_EQ(JsonReader::Deserialize<std::string>(JsonWriter::Serialize(tricky)), tricky);
}

TEST(JsonReader, ReadsDatesBackAtTheSameInstant) {
  // Local times depend on this offset, so fixing it makes the expected ticks the same on every
  // machine.
  engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(9, 0, 0));
  const engine::DateTime local(2024, 3, 1, 8, 30, 5, 0, engine::DateTimeKind::Local);
  EXPECT_EQ(JsonReader::Deserialize<engine::DateTime>(JsonWriter::Serialize(local)), local);
  // Midnight at +01:00 is 23:00 UTC the day before, and nine hours later is 08:00 local; the .5
  // becomes 500 milliseconds.
  EXPECT_EQ(JsonReader::Deserialize<engine::DateTime>(R"("2024-03-01T00:00:00.5+01:00")").Ticks(),
            engine::DateTime(2024, 3, 1, 8, 0, 0, 500).Ticks());
  EXPECT_THROW(JsonReader::Deserialize<engine::DateTime>(R"("2024-02-30T00:00:00Z")"), JsonTypeCoercionException);
  engine::WallClock::SetFixedUtcOffset(std::nullopt);
}

// Line and column both count from 1.
struct ErrorCase {
  std::string text;
  int line;
  int column;
};

// Every kind of malformed or mistyped text ends in a deserialization error at the place it goes wrong.
TEST(JsonReader, ReportsEveryMalformedTextWithLineAndColumn) {
  // Mistyped or out-of-range values are reported at their first character: 2147483648, one past
  // the largest 32-bit int, at column 14. Broken syntax is reported where it stops making sense,
  // as with the "}" after a trailing comma at column 16, and text that ends early just past its
  // last character.
  const std::vector<ErrorCase> cases = {
      {"", 1, 1},
      {"   ", 1, 4},
      {"{", 1, 2},
      {"{\"locked\"", 1, 10},
      {"{\"locked\":", 1, 11},
      {"{\"locked\":}", 1, 11},
      {"{\"locked\":true,}", 1, 16},
      {"{\"locked\":true \"isClear\":true}", 1, 16},
      {"{,}", 1, 2},
      {"{locked-x:true}", 1, 8},
      {"{\n  \"locked\": tru\n}", 2, 14},  // the passed line feed counts towards the column
      {"{\"locked\":nul}", 1, 11},
      {"{\"locked\":truex}", 1, 15},
      {"{\"starCount\":01}", 1, 14},
      {"{\"starCount\":1.}", 1, 16},
      {"{\"starCount\":-}", 1, 14},
      {"{\"starCount\":1e}", 1, 16},
      {"{\"starCount\":+1}", 1, 14},
      {"{\"starCount\":2147483648}", 1, 14},
      {"{\"starCount\":1.5}", 1, 14},
      {"{\"starCount\":1e999}", 1, 14},
      {"{\"locked\":1}", 1, 11},
      {"{\"starCount\":\"3\"}", 1, 14},
      {"{\"bestScore\":[1]}", 1, 14},
      {"[1]", 1, 1},
      {"{\"junk\":\"abc}", 1, 14},
      {"{\"junk\":\"a\\x\"}", 1, 11},
      {"{\"junk\":\"\\u12G4\"}", 1, 10},
      {"{\"junk\":\"a\nb\"}", 1, 11},
      {"{\"junk\":[1,]}", 1, 12},
      {"{\"junk\":[1 2]}", 1, 12},
      {"{\"junk\":{]}", 1, 10},
      {"{\"junk\":'a'}", 1, 9},
      {"{} {}", 1, 4},
      {"}", 1, 1},
      {"{\"\xC3\xA9\xC3\xA9\":x}", 1, 7},
  };
  for (const ErrorCase& c : cases) {
    try {
      JsonReader::Deserialize<LevelRecord>(c.text);
      // Reached only when nothing was thrown. An exception that is not a
      // JsonDeserializationException or derived from it escapes the handler and fails the test.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonDeserializationException& e) {
      EXPECT_EQ(e.GetLineAndColumn(c.text), std::make_pair(c.line, c.column)) << c.text << " : " << e.what();
    }
  }
}

TEST(JsonReader, RefusesNullForValuesWhenTheSettingsSaySo) {
  JsonReaderSettings strict;
  strict.AllowNullValueTypes = false;
  strict.AllowUnquotedObjectKeys = false;
  // The name is quoted here, so only the null can be refused; the next text has no null, so only
  // its bare name can.
  EXPECT_THROW(JsonReader::Deserialize<LevelRecord>(R"({"starCount":null})", strict), JsonTypeCoercionException);
  EXPECT_THROW(JsonReader::Deserialize<LevelRecord>(R"({starCount:1})", strict), JsonDeserializationException);
}

TEST(JsonReader, RefusesNestingBeyondItsLimitWithoutExhaustingTheStack) {
  // nested(2) gives "[[]]". The limits tried below, 100 and 101, sit on either side of the default
  // MaxDepth.
  const auto nested = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  EXPECT_NO_THROW(JsonReader::Deserialize<JsonValue>(nested(100)));
  EXPECT_THROW(JsonReader::Deserialize<JsonValue>(nested(101)), JsonDeserializationException);
  // The member is unknown to LevelRecord, so this shows that skipping a value counts depth as
  // well.
  EXPECT_THROW(JsonReader::Deserialize<LevelRecord>("{\"junk\":" + nested(200000) + "}"), JsonDeserializationException);
}

TEST(JsonDeserializationException, CountsLinesAndColumnsBackFromTheIndex) {
  struct Case {
    std::string source;
    size_t index;
    std::pair<int, int> at;
  };
  const std::vector<Case> cases = {
      {"ab\nc", 4, {2, 3}},        // the line feed passed counts towards the column
      {"ab\nc", 0, {1, 1}},
      {"ab\nc", 99, {2, 3}},       // an index past the end stops at the end
      {"a\n\nb\nxy", 7, {4, 4}},
      {"\xC3\xA9\xC3\xA9z", 5, {1, 4}},  // characters, not bytes
  };
  for (const Case& c : cases) {
    JsonDeserializationException e("x", c.index);
    EXPECT_EQ(e.GetLineAndColumn(c.source), c.at) << c.source << " @" << c.index;
    int line = 0, column = 0;
    e.GetLineAndColumn(c.source, line, column);
    EXPECT_EQ(std::make_pair(line, column), c.at);
  }
}

TEST(JsonValue, RoundTripsThroughWriterAndReader) {
  const std::string text =
      R"({"a":[1,-2,3.25,1e+300,"s\u00E9",true,false,null,{}],"b":{"c":[]},"big":18446744073709551615})";
  const JsonValue v = JsonReader::Deserialize<JsonValue>(text);
  EXPECT_EQ(v.Find("a")->AsArray().size(), 9u);
  // 18446744073709551615 is above INT64_MAX, so it is kept as a double.
  EXPECT_EQ(v.Find("big")->kind(), JsonValue::Kind::Double);
  JsonWriterSettings compact;
  compact.PrettyPrint = false;
  std::string again;
  JsonWriter(&again, &compact).Write(v);
  // Comparing the values rather than the texts lets number spelling and layout differ.
  EXPECT_EQ(JsonReader::Deserialize<JsonValue>(again), v);
  EXPECT_EQ(JsonReader::Deserialize<JsonValue>(JsonWriter::Serialize(v)), v);
}

}  // namespace
