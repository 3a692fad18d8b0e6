#pragma once
// The reply to one command: a JSON object of exactly two members, "status" (the code as decimal digits
// in a string) and then "value", written in the layout the driver reads. The derived replies
// (StringResponse, ErrorResponse, JSONResponse) only name ways of making one.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/json/class_builder.h"
#include "data/json/json_value.h"

namespace Tapwire {

class JobResponse {
 public:
  // The driver's status codes; the bridge itself sends only Success and UnhandledError.
  enum class EStatus {
    Success = 0,
    IndexOutOfBounds = 1,
    NoCollection = 2,
    NoString = 3,
    NoStringLength = 4,
    NoStringWrapper = 5,
    NoSuchDriver = 6,
    NoSuchElement = 7,
    NoSuchFrame = 8,
    UnknownCommand = 9,
    ObsoleteElement = 10,
    ElementNotDisplayed = 11,
    InvalidElementState = 12,
    UnhandledError = 13,
    ExpectedError = 14,
    ElementNotSelectable = 15,
    NoSuchDocument = 16,
    UnexpectedJavaScriptError = 17,
    NoScriptResult = 18,
    XPathLookupError = 19,
    NoSuchCollection = 20,
    Timeout = 21,
    NullPointer = 22,
    NoSuchWindow = 23,
    InvalidCookieDomain = 24,
    UnableToSetCookie = 25,
    UnexpectedAlertOpen = 26,
    NoAlertPresent = 27,
    AsyncScriptTimeout = 28,
    InvalidElementCoordinates = 29,
    InvalidSelector = 32,
  };

  // The value is the text.
  explicit JobResponse(std::string text);
  explicit JobResponse(const char* text) : JobResponse(std::string(text)) {}
  // The value is the node as it is (an object, an array or a text).
  explicit JobResponse(JsonKit::Json::JsonValue content);
  // The value is an object with one text member per member of the record, in declaration order.
  template <JsonKit::Json::Described T>
  explicit JobResponse(const T& record) : JobResponse(RecordValue(record)) {}
  // The value is an array: each entry passed through the formatter, then made an object as above.
  template <class T, class ArrayEntryFormatter = std::identity>
  explicit JobResponse(const std::vector<T>& entries, ArrayEntryFormatter formatter = {});

  int Status() const;
  // Replaces the status in place, so "status" stays the first member.
  void SetStatus(int status);
  void SetStatus(EStatus status) { SetStatus(static_cast<int>(status)); }
  const JsonKit::Json::JsonValue& Content() const { return node_.AsObject()[1].second; }
  void SetContent(JsonKit::Json::JsonValue content) { node_.AsObject()[1].second = std::move(content); }
  // The whole reply object.
  const JsonKit::Json::JsonValue& node() const { return node_; }

  // The reply text: "{ ", then each member on a line of its own indented 2 x (depth + 1) spaces and
  // joined by ", ", then a line break, the same indent and "}"; arrays alike with "[ " and "]"; texts
  // in quotes with the JSON escapes, always as valid UTF-8.
  std::string ToString() const;

  // A record as a reply value: its members in declaration order, each converted to text.
  template <JsonKit::Json::Described T>
  static JsonKit::Json::JsonValue RecordValue(const T& record) {
    return RecordValue(&record, JsonKit::Json::ClassOf<T>());
  }
  static JsonKit::Json::JsonValue RecordValue(const void* record, const JsonKit::Json::ClassInfo& info);

 private:
  JsonKit::Json::JsonValue node_;
};

template <class T, class ArrayEntryFormatter>
JobResponse::JobResponse(const std::vector<T>& entries, ArrayEntryFormatter formatter)
    : JobResponse(JsonKit::Json::JsonValue(JsonKit::Json::JsonValue::Array{})) {
  JsonKit::Json::JsonValue::Array& items = node_.AsObject()[1].second.AsArray();
  items.reserve(entries.size());
  for (const T& entry : entries) items.push_back(RecordValue(formatter(entry)));
}

}  // namespace Tapwire
