/*
 * Takes a request body apart in two steps: DecodeBody turns the bytes into UTF-8 by the declared
 * charset, and Parse reads that text as a JSON command object. An unreadable charset comes back as
 * no value, whereas a body that is not a JSON object comes back as a request whose error is
 * filled.
 */
#include "testbridge/action_request.h"

#include <cctype>

#include "data/json/json.h"
#include "data/json/utf8.h"
#include "testbridge/json_text.h"

namespace Tapwire {

using JsonKit::Json::JsonValue;

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned cast matters: std::tolower is undefined for negative values other than EOF, which
  // bytes above 127 can become.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The charset parameter of a Content-Type value, lower-cased and unquoted; "" when there is none.
std::string CharsetOf(std::string_view contentType) {
  const std::string lower = Lower(contentType);
  size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  // Skips the 8 characters of "charset=", so that 'text/plain; Charset="UTF-8"; x=1' yields utf-8.
  at += 8;
  size_t end = lower.find(';', at);
  std::string value = lower.substr(at, end == std::string::npos ? std::string::npos : end - at);
  std::erase_if(value, [](char c) { return c == '"' || c == ' ' || c == '\t'; });
  return value;
}

}  // namespace

std::optional<std::string> ActionRequest::DecodeBody(std::string_view body, std::string_view contentType) {
  const std::string charset = CharsetOf(contentType);
  // US-ASCII is a subset of UTF-8, so these bytes are copied unchanged and not validated here.
  if (charset.empty() || charset == "utf-8" || charset == "utf8" || charset == "us-ascii")
    return std::string(body);
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "iso8859-1") {
    std::string text;
    text.reserve(body.size());
    // Each ISO-8859-1 byte equals its Unicode code point: 0xE9 becomes the two bytes C3 A9.
    for (char c : body) JsonKit::Json::utf8::Append(text, static_cast<unsigned char>(c));
    return text;
  }
  return std::nullopt;
}

ActionRequest ActionRequest::Parse(std::string_view body) {
  ActionRequest request;
  JsonValue root;
  try {
    JsonKit::Json::JsonReaderSettings strict;
    strict.AllowUnquotedObjectKeys = false;
    root = JsonKit::Json::JsonReader::Deserialize<JsonValue>(body, strict);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    const auto [line, column] = e.GetLineAndColumn(body);
    request.error = std::string("Server: The action request is not JSON: ") + e.what() + " (line " +
                    std::to_string(line) + ", column " + std::to_string(column) + ")";
    return request;
  }
  if (root.kind() != JsonValue::Kind::Object) {
    request.error = "Server: The action request is not a JSON object";
    return request;
  }
  // A missing "cmd" or "action" sets no error, so ok() stays true and the caller has to check for
  // empty text.
  request.cmd = JsonText(root.Find("cmd")).value_or("");
  request.action = JsonText(root.Find("action")).value_or("");
  if (const JsonValue* params = root.Find("params")) request.params = *params;
  return request;
}

}  // namespace Tapwire
