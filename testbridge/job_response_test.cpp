/*
 * Pins the reply format from both ends. One test compares whole replies with expected strings byte
 * for byte, spaces before line breaks included, so a change to the writer's layout shows up here.
 * The others parse the reply again with JsonReader and compare values, which leaves the layout out
 * of the question. Status numbers and record members are expected as JSON strings throughout.
 */
#include "testbridge/job_response.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/json.h"
#include "testbridge/error_response.h"
#include "testbridge/json_response.h"
#include "testbridge/requests/get_element_location.h"
#include "testbridge/string_response.h"

namespace Tapwire {
namespace {

using JsonKit::Json::JsonReader;
using JsonKit::Json::JsonValue;
using Object = JsonValue::Object;

using Location = Requests::GetElementLocation::Location;

// A minimal record for FromArray: DescribeMembers is what lets the JSON code list its members, and
// the quoted name given there becomes the key in the reply.
struct ElementRef {
  std::string ELEMENT;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("ELEMENT", &ElementRef::ELEMENT);
  }
};

// A closing bracket stands at the indentation of its contents, not of the line that opened it, and
// an empty array or object still breaks the line.
TEST(JobResponse, WritesTheDriversLayout) {
  struct Case {
    const char* name;
    JobResponse reply;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"empty text", StringResponse(), "{ \n  \"status\": \"0\", \n  \"value\": \"\"\n  }"},
      {"error", ErrorResponse(), "{ \n  \"status\": \"13\", \n  \"value\": \"\"\n  }"},
      {"object in object", JobResponse(JsonValue(Object{{"x", "12"}, {"size", JsonValue(Object{{"width", "3"}})}})),
       "{ \n  \"status\": \"0\", \n  \"value\": { \n    \"x\": \"12\", \n    \"size\": { \n      \"width\": \"3\"\n"
       "      }\n    }\n  }"},
      {"empty array", JobResponse(JsonValue(JsonValue::Array{})),
       "{ \n  \"status\": \"0\", \n  \"value\": [ \n    ]\n  }"},
      {"empty object", JobResponse(JsonValue(Object{})), "{ \n  \"status\": \"0\", \n  \"value\": { \n    }\n  }"},
      {"other values", JobResponse(JsonValue(JsonValue::Array{JsonValue(5), JsonValue(0.5), JsonValue(true), JsonValue()})),
       "{ \n  \"status\": \"0\", \n  \"value\": [ \n    5, \n    0.5, \n    true, \n    null\n    ]\n  }"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.reply.ToString(), c.text) << c.name;
}

TEST(JobResponse, TheStatusIsATextReplacedInPlace) {
  // Starts from a finished reply so that SetStatus has a status to replace; a size of 2 below
  // shows that no second "status" was appended.
  JobResponse reply("done");
  reply.SetStatus(JobResponse::EStatus::UnhandledError);
  EXPECT_EQ(reply.Status(), 13);
  const JsonValue back = JsonReader::Deserialize<JsonValue>(reply.ToString());
  ASSERT_EQ(back.AsObject().size(), 2u);
  EXPECT_EQ(back.AsObject()[0].first, "status");
  EXPECT_EQ(back.AsObject()[0].second, JsonValue("13"));  // a string, never a number
  EXPECT_EQ(back.AsObject()[1].first, "value");
  EXPECT_EQ(static_cast<int>(JobResponse::EStatus::InvalidSelector), 32);
}

// Covers quotes, backslashes, control characters and multi-byte UTF-8: each text must survive both
// the writer's escaping and the reader's unescaping.
TEST(JobResponse, TextsReadBackUnchangedWithAStandardReader) {
  const std::vector<std::string> texts = {
      "say \"hi\"", "C:\\path\\file", "two\nlines\r\n", "tab\tand\x01\x1f", "/slash/", "caf\xC3\xA9 \xF0\x9F\x8E\x88",
  };
  for (const std::string& text : texts) {
    const JsonValue back = JsonReader::Deserialize<JsonValue>(StringResponse(text).ToString());
    EXPECT_EQ(*back.Find("value"), JsonValue(text)) << text;
  }
  // Bytes that are no UTF-8 go out as U+FFFD, so the reply stays readable.
  const JsonValue back = JsonReader::Deserialize<JsonValue>(StringResponse("a\xFF" "b").ToString());
  // The literal is split because a hex escape takes every hex digit after it, and "b" is one. EF
  // BF BD is U+FFFD in UTF-8.
  EXPECT_EQ(*back.Find("value"), JsonValue("a\xEF\xBF\xBD" "b"));
}

TEST(JobResponse, RecordsBecomeObjectsOfTexts) {
  const JobResponse location = JSONResponse::FromObject(Location{12, 34, 0});
  EXPECT_EQ(JsonReader::Deserialize<JsonValue>(location.ToString()).Find("value")->AsObject(),
            (Object{{"x", "12"}, {"y", "34"}, {"z", "0"}}));

  const std::vector<int> ids = {7, 42};
  // The formatter turns each id into a record, so 7 is written as {"ELEMENT": "7"}.
  const JobResponse found = JSONResponse::FromArray(ids, [](int id) { return ElementRef{std::to_string(id)}; });
  EXPECT_EQ(found.Content(), JsonValue(JsonValue::Array{JsonValue(Object{{"ELEMENT", "7"}}),
                                                        JsonValue(Object{{"ELEMENT", "42"}})}));
  // Without a formatter the records are written as they are; no entries still give an array.
  EXPECT_EQ(JSONResponse::FromArray(std::vector<ElementRef>{}).ToString(),
            "{ \n  \"status\": \"0\", \n  \"value\": [ \n    ]\n  }");
}

}  // namespace
}  // namespace Tapwire
