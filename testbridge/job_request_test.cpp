/*
 * Pins down how parameters read as text, number and flag, which params values a command accepts,
 * and how a request body is decoded. One table gives all three readings of each value, since a
 * value that is no number may still be a true flag.
 */
#include "testbridge/job_request.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/json/json.h"
#include "testbridge/action_request.h"

namespace Tapwire {
namespace {

using JsonKit::Json::JsonReader;
using JsonKit::Json::JsonValue;

// Makes the abstract base constructible; the tests call only its readers, so Process has nothing
// to do.
class Reads : public JobRequest {
 public:
  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override { return std::nullopt; }
};

TEST(JobRequest, ReadsParametersAsTextNumberAndFlag) {
  const Reads params(JsonReader::Deserialize<JsonValue>(R"({
    "text": "abc", "int": 12, "intText": "12", "real": 1.5, "padded": " 1.5 ", "plus": "+2", "exp": "2e3",
    "junk": "1.5x", "huge": "1e39", "inf": "inf", "true": true, "TRUE": "TRUE", "False": "False", "yes": "yes",
    "zero": 0, "empty": "", "null": null, "object": {"a": 1}})"));
  struct Case {
    const char* key;
    std::optional<std::string> text;
    float number;
    bool flag;
  };
  // "huge" is 1e39, above the largest float of about 3.4e38, so its number is 0. The flag of
  // "zero" is true because its text "0" is neither empty nor "false".
  const std::vector<Case> cases = {
      {"text", "abc", 0, true},       {"int", "12", 12, true},          {"intText", "12", 12, true},
      {"real", "1.5", 1.5f, true},    {"padded", " 1.5 ", 1.5f, true},  {"plus", "+2", 2, true},
      {"exp", "2e3", 2000, true},     {"junk", "1.5x", 0, true},        {"huge", "1e39", 0, true},
      {"inf", "inf", 0, true},        {"true", "true", 0, true},        {"TRUE", "TRUE", 0, true},
      {"False", "False", 0, false},   {"yes", "yes", 0, true},          {"zero", "0", 0, true},
      {"empty", "", 0, false},        {"null", std::nullopt, 0, false}, {"missing", std::nullopt, 0, false},
      {"object", R"({"a":1})", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(params.GetText(c.key), c.text);
    EXPECT_EQ(params.GetNumber(c.key), c.number);
    EXPECT_EQ(params.GetFlag(c.key), c.flag);
  }
}

// An empty object is enough; null, a text and an array are refused in the constructor, and null
// has a message of its own.
TEST(JobRequest, OnlyAParamsObjectMakesACommand) {
  EXPECT_NO_THROW(Reads(JsonValue(JsonValue::Object{})));
  try {
    Reads{JsonValue()};
    ADD_FAILURE() << "null params accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "JobRequest cannot assign null data");
  }
  EXPECT_THROW(Reads{JsonValue("params")}, std::invalid_argument);
  EXPECT_THROW(Reads{JsonValue(JsonValue::Array{})}, std::invalid_argument);
}

TEST(ActionRequest, ReadsTheBodyInItsDeclaredCharset) {
  // The byte E9 is é in Latin-1 and becomes the two bytes C3 A9 in UTF-8. With no charset
  // declared, UTF-8 input comes back unchanged, and utf-16 yields no text.
  const std::string latin1 = "caf\xE9";
  EXPECT_EQ(ActionRequest::DecodeBody(latin1, "application/json; charset=ISO-8859-1"), "caf\xC3\xA9");
  EXPECT_EQ(ActionRequest::DecodeBody(latin1, "text/plain; charset=\"latin1\"; x=y"), "caf\xC3\xA9");
  EXPECT_EQ(ActionRequest::DecodeBody("caf\xC3\xA9", "application/json; charset=UTF-8"), "caf\xC3\xA9");
  EXPECT_EQ(ActionRequest::DecodeBody("caf\xC3\xA9", ""), "caf\xC3\xA9");
  EXPECT_EQ(ActionRequest::DecodeBody("x", "text/plain; charset=utf-16"), std::nullopt);
}

}  // namespace
}  // namespace Tapwire
