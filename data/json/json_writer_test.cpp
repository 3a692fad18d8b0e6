/*
 * Pins the writer's output byte for byte and its refusals by exact message. Small local types each
 * describe the members one rule needs, and Compact or Pretty turns a value into text. A table of
 * cases covers layout, member omission, escapes, numbers and untyped values, while dates, the
 * depth limit and bad arguments have tests of their own. The expected texts are literals, so a
 * change to the writer's layout or wording has to be made here too.
 */
#include "data/json/json_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "data/json/json.h"
#include "data/level_record.h"
#include "data/package_record.h"
#include "engine/date_time.h"
#include "engine/test_support.h"

namespace {

using namespace JsonKit::Json;

// Has no members, so it shows that an object without content stays {} even when pretty printed.
struct Empty {
  template <class D>
  static void DescribeMembers(D&) {}
};

struct WithArray {
  std::vector<int> a{1};
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("a", &WithArray::a);
  }
};

// One member per omission rule, and the ones that must stay.
struct Omissions {
  std::optional<std::string> unsetText;
  std::string emptyText;
  // Expected to stay: the word NONE is ordinary text, unlike the empty string above.
  std::string none = "NONE";
  int ignored = 7;
  // Steers whether extra is written, and is itself ignored so that it never shows in the text.
  bool extraSpecified = false;
  int extra = 5;
  // Stays although it is zero, because no default value is declared for it; defaulted goes because
  // its 3 equals the declared 3.
  int zero = 0;
  int defaulted = 3;
  std::unique_ptr<Empty> noObject;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("unsetText", &Omissions::unsetText);
    d.Field("emptyText", &Omissions::emptyText);
    d.Field("none", &Omissions::none);
    d.Field("ignored", &Omissions::ignored).Ignore();
    d.Field("extraSpecified", &Omissions::extraSpecified).Ignore();
    d.Field("extra", &Omissions::extra).SpecifiedBy("extraSpecified");
    d.Field("zero", &Omissions::zero);
    d.Field("defaulted", &Omissions::defaulted).DefaultValue(3);
    d.Field("noObject", &Omissions::noObject);
  }
};

// Properties come before fields whatever the declaration order; a JSON name replaces the member's own.
struct Ordering {
  int field = 1;
  // Not described itself; it reaches the text through prop, as 2 * 10 = 20.
  int hidden = 2;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("field", &Ordering::field).JsonName("renamed");
    d.Property("prop", [](const Ordering& o) { return o.hidden * 10; }, [](Ordering& o, int v) { o.hidden = v / 10; });
  }
};

enum class Kind { Alpha, Beta, Gamma };
// Gamma is left out on purpose, so the table can check that a value without a name is written as
// its number, 2. The parameter only selects the enumeration.
constexpr auto JsonEnumNames(Kind) { return std::array{std::pair{Kind::Alpha, "Alpha"}, std::pair{Kind::Beta, "Beta"}}; }

// Writes on one line, which keeps the expected texts short. Every other setting keeps its default,
// the depth limit of 25 included.
std::string Compact(const auto& value) {
  JsonWriterSettings s;
  s.PrettyPrint = false;
  std::string out;
  JsonWriter w(&out, &s);
  w.Write(value);
  return out;
}

std::string Pretty(const auto& value) { return JsonWriter::Serialize(value); }

// One row of the table: the text is made by a call, so values of unrelated types can share one
// list.
struct WriterCase {
  const char* name;
  std::function<std::string()> write;
  std::string expected;
};

TEST(JsonWriter, WritesEachFormByteExact) {
  // In member order: locked, isClear, isGainReward, starCount, bestScore.
  const Data::LevelRecord cleared{false, true, true, 3, 15200};
  Omissions extra;
  // Turns extra on, so the specified member case differs from the omissions case by "extra":5 and
  // the changed zero.
  extra.extraSpecified = true;
  extra.zero = -4;
  // In the broken UTF-8 case, C3 lacks its second byte and becomes one U+FFFD while the bracket
  // after it survives. ED A0 80 would be a surrogate: A0 is above the 9F allowed after ED, so the
  // three bytes are replaced one by one.
  const std::vector<WriterCase> cases = {
      {"level record, compact", [&] { return Compact(cleared); },
       R"({"locked":false,"isClear":true,"isGainReward":true,"starCount":3,"bestScore":15200})"},
      {"fresh package record, compact", [] { return Compact(Data::PackageRecord{}); },
       R"({"isClear":false,"locked":true})"},
      {"two members, pretty", [] { return Pretty(Data::PackageRecord{}); },
       "{\n\t\"isClear\":false,\n\t\"locked\":true\n}"},
      {"empty object, compact", [] { return Compact(Empty{}); }, "{}"},
      {"empty object, pretty", [] { return Pretty(Empty{}); }, "{}"},
      {"empty array, compact", [] { return Compact(std::vector<int>{}); }, "[]"},
      {"empty array, pretty", [] { return Pretty(std::vector<int>{}); }, "[]"},
      {"nested, pretty", [] { return Pretty(WithArray{}); }, "{\n\t\"a\":[\n\t\t1\n\t]\n}"},
      {"array of objects, pretty", [] { return Pretty(std::vector<Empty>(2)); }, "[\n\t{},\n\t{}\n]"},
      {"omissions", [] { return Compact(Omissions{}); }, R"({"none":"NONE","zero":0})"},
      {"specified member", [&] { return Compact(extra); }, R"({"none":"NONE","extra":5,"zero":-4})"},
      {"properties first, json names", [] { return Compact(Ordering{}); }, R"({"prop":20,"renamed":1})"},
      {"escapes", [] { return Compact(std::string("q\"b\\s/~ \b\f\n\r\t\x01\x1f\x7f")); },
       R"("q\"b\\s/~ \b\f\n\r\t\u0001\u001F\u007F")"},
      {"non-ASCII as UTF-16 units", [] { return Compact(std::string("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")); },
       R"("\u00E9\u20AC\uD83D\uDE00")"},
      {"broken UTF-8 as U+FFFD", [] { return Compact(std::string("a\xC3(\xED\xA0\x80")); },
       R"("a\uFFFD(\uFFFD\uFFFD\uFFFD")"},
      {"integers", [] { return Compact(std::vector<int64_t>{0, -1, INT64_MIN, INT64_MAX}); },
       "[0,-1,-9223372036854775808,9223372036854775807]"},
      {"unsigned", [] { return Compact(std::numeric_limits<uint64_t>::max()); }, "18446744073709551615"},
      {"doubles, shortest exact", [] { return Compact(std::vector<double>{0.1, -2.5, 1e300, 3.0, NAN, INFINITY}); },
       "[0.1,-2.5,1e+300,3,null,null]"},
      {"floats, shortest of the float", [] { return Compact(std::vector<float>{0.1f, 16777216.0f}); },
       "[0.1,16777216]"},
      {"enumerations: name, else number", [] { return Compact(std::vector<Kind>{Kind::Beta, Kind::Gamma}); },
       R"(["Beta",2])"},
      {"map in key order", [] { return Compact(std::map<std::string, int>{{"b", 2}, {"a", 1}}); }, R"({"a":1,"b":2})"},
      {"unset values at top level", [] { return Compact(std::optional<int>{}) + Compact(std::unique_ptr<Empty>{}); },
       "nullnull"},
      {"untyped value", [] {
         return Compact(JsonValue(JsonValue::Object{{"a", JsonValue::Array{1, 2.5, "x", true, nullptr}}}));
       },
       R"({"a":[1,2.5,"x",true,null]})"},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every case that differs, by name.
  for (const WriterCase& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(JsonWriter, WritesDatesAsUtcWithZ) {
  // Nine hours ahead of UTC: 08:30:05 on 1 March becomes 23:30:05 the day before, which is 29
  // February as 2024 is a leap year. The UTC date must come out unshifted.
  engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(9, 0, 0));
  const engine::DateTime local(2024, 3, 1, 8, 30, 5, 0, engine::DateTimeKind::Local);
  const engine::DateTime utc(2024, 3, 1, 8, 30, 5, 0, engine::DateTimeKind::Utc);
  EXPECT_EQ(Compact(std::vector{local, utc}), R"(["2024-02-29T23:30:05Z","2024-03-01T08:30:05Z"])");
  // The offset is set through a static call and would otherwise carry over into later tests. The
  // EXPECT above lets the test reach this line even on a mismatch.
  engine::WallClock::SetFixedUtcOffset(std::nullopt);
}

// A chain of objects nested n deep.
struct Nest {
  // Empty at the innermost object, where the member is omitted and the text ends in {}.
  std::unique_ptr<Nest> child;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("child", &Nest::child);
  }
  // The root is the first level, so the loop adds n - 1 children: Chain(25) makes 24 of them.
  static Nest Chain(int n) {
    Nest root;
    Nest* at = &root;
    for (int i = 1; i < n; ++i) {
      at->child = std::make_unique<Nest>();
      at = at->child.get();
    }
    // The children live on the heap, so they keep their places when the root is moved out.
    return root;
  }
};

TEST(JsonWriter, WritesTwentyFiveLevelsAndRefusesTwentySix) {
  const std::string deepest = Compact(Nest::Chain(25));
  // Each level writes one opening brace and no text here contains another, so the braces count the
  // levels.
  EXPECT_EQ(std::count(deepest.begin(), deepest.end(), '{'), 25);
  try {
    Compact(Nest::Chain(26));
    FAIL() << "26 levels were written";
  } catch (const JsonSerializationException& e) {
    EXPECT_STREQ(e.what(), "The maxiumum depth of 25 was exceeded. Check for cycles in object graph.");
  }
  // Arrays count as levels too.
  std::vector<std::vector<Nest>> arrays(1);
  // Two arrays plus 23 objects make exactly 25 levels; the 24 objects below make 26.
  arrays[0].push_back(Nest::Chain(23));
  EXPECT_NO_THROW(Compact(arrays));
  arrays[0][0] = Nest::Chain(24);
  EXPECT_THROW(Compact(arrays), JsonSerializationException);
}

// Marked as a context holder but describes no key, the one combination WriteObject refuses before
// it writes a brace.
struct Keyless : JsonContextHolderAttribute {
  int x = 0;
  template <class D>
  static void DescribeMembers(D& d) {
    // This name reappears in the expected message below.
    d.FullName("Test.Keyless");
    d.Field("x", &Keyless::x);
  }
};

TEST(JsonWriter, RefusesBadArgumentsAndHoldersWithoutKey) {
  std::string out;
  JsonWriterSettings settings;
  try {
    // The constructor throws, so FAIL is reached only if the null is accepted.
    JsonWriter w(nullptr, &settings);
    FAIL();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.paramName(), "output");
  }
  try {
    JsonWriter w(&out, nullptr);
    FAIL();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.paramName(), "settings");
  }
  try {
    // The holder is the outermost value here: the key check applies there too, with an empty path.
    JsonWriter::Serialize(Keyless{});
    FAIL();
  } catch (const JsonSerializationException& e) {
    EXPECT_STREQ(e.what(), "JsonContextHolder class should have a \"key\" Field! on Type(Test.Keyless)");
  }
}

}  // namespace
