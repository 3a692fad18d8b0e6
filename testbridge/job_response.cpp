/*
 * Builds the reply object and writes it out as text. The constructor puts the status at position 0
 * and the value at position 1, and the accessors rely on that order without looking at the names.
 * ToString walks the tree through AppendNode, which calls itself for nested values and passes
 * every string and key to AppendText. RecordValue prepares a described record as such a value.
 */
#include "testbridge/job_response.h"

#include <charconv>

#include "data/json/json.h"
#include "data/json/utf8.h"
#include "testbridge/json_text.h"

namespace Tapwire {

using JsonKit::Json::JsonValue;

namespace {

// Depth 0 gives two spaces and depth 1 four. The closing bracket uses the same depth as the
// members, so it lines up with them and not with the opening line.
void AppendIndent(std::string& out, int depth) { out.append(static_cast<size_t>(2 * (depth + 1)), ' '); }

// Quotation mark, reverse solidus and control characters escaped; bytes that are not UTF-8 become
// U+FFFD, since the reply goes out as UTF-8.
void AppendText(std::string& out, std::string_view text) {
  namespace utf8 = JsonKit::Json::utf8;
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    // Bytes from 0x80 up belong to multi-byte sequences. A valid one is copied whole; an invalid
    // one is replaced, and either way d.length moves past what was decoded.
    if (c >= 0x80) {
      const utf8::Decoded d = utf8::Decode(p, end);
      if (d.valid)
        out.append(p, d.length);
      else
        utf8::Append(out, utf8::kReplacement);
      p += d.length;
      continue;
    }
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (c < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++p;
  }
  out.push_back('"');
}

void AppendNode(std::string& out, const JsonValue& node, int depth) {
  switch (node.kind()) {
    case JsonValue::Kind::String:
      AppendText(out, node.AsString());
      return;
    case JsonValue::Kind::Object: {
      out.append("{ ");
      bool first = true;
      for (const auto& [key, value] : node.AsObject()) {
        // The separator is written before the line break, so the comma ends the previous member's
        // line and none follows the last one.
        if (!first) out.append(", ");
        first = false;
        out.push_back('\n');
        AppendIndent(out, depth);
        AppendText(out, key);
        out.append(": ");
        AppendNode(out, value, depth + 1);
      }
      // Written for an empty object too, which therefore comes out as "{ ", a line break, the
      // indent and "}".
      out.push_back('\n');
      AppendIndent(out, depth);
      out.push_back('}');
      return;
    }
    case JsonValue::Kind::Array: {
      out.append("[ ");
      bool first = true;
      for (const JsonValue& item : node.AsArray()) {
        if (!first) out.append(", ");
        first = false;
        out.push_back('\n');
        AppendIndent(out, depth);
        AppendNode(out, item, depth + 1);
      }
      out.push_back('\n');
      AppendIndent(out, depth);
      out.push_back(']');
      return;
    }
    default:  // numbers, true, false and null as JSON writes them
      out.append(CompactJson(node));
  }
}

}  // namespace

JobResponse::JobResponse(std::string text) : JobResponse(JsonValue(std::move(text))) {}

JobResponse::JobResponse(JsonValue content)
    : node_(JsonValue::Object{{"status", JsonValue("0")}, {"value", std::move(content)}}) {}

int JobResponse::Status() const {
  // The status is kept as text, as the driver reads it, and parsed back here; SetStatus stores a
  // string as well, which AsString depends on.
  const std::string& text = node_.AsObject()[0].second.AsString();
  int status = 0;
  std::from_chars(text.data(), text.data() + text.size(), status);
  return status;
}

void JobResponse::SetStatus(int status) { node_.AsObject()[0].second = JsonValue(std::to_string(status)); }

std::string JobResponse::ToString() const {
  std::string out;
  AppendNode(out, node_, 0);
  return out;
}

// Every member value becomes a JSON string, whatever its type: a list of 1 and 2 is sent as the
// text "[1,2]", not as an array. Members marked ignore are left out.
JsonValue JobResponse::RecordValue(const void* record, const JsonKit::Json::ClassInfo& info) {
  JsonValue::Object members;
  for (const auto& member : info.members) {
    if (member->ignore) continue;
    std::optional<std::string> text = member->ops->Text(record);
    if (!text) {  // a value without a plain text form (a float, a list) goes as its compact JSON
      JsonKit::Json::JsonWriterSettings settings;
      // Keeps line breaks and indentation out of the text that is about to become a string value.
      settings.PrettyPrint = false;
      std::string json;
      JsonKit::Json::JsonWriter writer(&json, &settings);
      member->ops->Write(writer, record);
      text = std::move(json);
    }
    members.emplace_back(member->name, JsonValue(std::move(*text)));
  }
  return JsonValue(std::move(members));
}

}  // namespace Tapwire
