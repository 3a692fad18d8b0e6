/*
 * Turns values into JSON text appended to a string the caller owns. WriteObject walks a class's
 * member table, and each member's ops call back into the writer for the value. Two records of
 * nesting run alongside: depth_ counts open brackets and sets the indentation, while the path
 * stack names where the current value stands. A linked member goes through a second writer into a
 * text of its own, and the outer text gets just the link name.
 */
#include "data/json/json_writer.h"

#include <charconv>
#include <cmath>

#include "data/json/argument_exception.h"
#include "data/json/json_file_system.h"
#include "data/json/json_serialization_exception.h"
#include "data/json/utf8.h"

namespace JsonKit::Json {
namespace {

// Built on first use, so a writer made during another file's static initialization still finds it.
const JsonWriterSettings& DefaultWriterSettings() {
  static const JsonWriterSettings defaults;
  return defaults;
}

std::string* RequireOutput(std::string* output) {
  if (output == nullptr) throw ArgumentException("JsonWriter needs an output buffer", "output");
  return output;
}

const JsonWriterSettings& RequireSettings(const JsonWriterSettings* settings) {
  if (settings == nullptr) throw ArgumentException("JsonWriter needs settings", "settings");
  return *settings;
}

// The shortest text of value (std::to_chars), appended.
template <class V>
void AppendNumber(std::string& out, V value) {
  // 32 bytes hold the longest text needed here (20 characters for INT64_MIN, 24 for a double), so
  // to_chars cannot run out of room and res.ec is not looked at.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

[[noreturn]] void ThrowTooDeep(int maxDepth) {
  throw JsonSerializationException("The maxiumum depth of " + std::to_string(maxDepth) +
                                   " was exceeded. Check for cycles in object graph.");
}

void AppendUnicodeEscape(std::string& out, unsigned unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const char esc[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                       kHex[unit & 0xF]};
  out.append(esc, sizeof esc);
}

}  // namespace

JsonWriter::JsonWriter(std::string* output) : JsonWriter(output, &DefaultWriterSettings()) {}

// out_ is declared before settings_, so with both pointers null the error names "output". The
// settings are copied; later changes to the caller's object have no effect.
JsonWriter::JsonWriter(std::string* output, const JsonWriterSettings* settings)
    : out_(RequireOutput(output)), settings_(RequireSettings(settings)), path_(&ownPath_) {}

void JsonWriter::WriteNull() { out_->append("null"); }

void JsonWriter::WriteBool(bool value) { out_->append(value ? "true" : "false"); }

void JsonWriter::WriteInt(int64_t value) { AppendNumber(*out_, value); }

void JsonWriter::WriteUInt(uint64_t value) { AppendNumber(*out_, value); }

void JsonWriter::WriteDouble(double value) {
  // JSON has no spelling for NaN or the infinities.
  if (std::isfinite(value))
    AppendNumber(*out_, value);
  else
    WriteNull();
}

// Kept apart from WriteDouble because 0.1f widened to double would come out as
// 0.10000000149011612.
void JsonWriter::WriteFloat(float value) {
  if (std::isfinite(value))
    AppendNumber(*out_, value);
  else
    WriteNull();
}

// Blank to '~' stand as they are (quote and backslash escaped), five control characters get letter
// escapes, everything else is \u with the upper-case hex of each UTF-16 code unit.
void JsonWriter::WriteString(std::string_view text) {
  std::string& out = *out_;
  out.push_back('"');
  const char* p = text.data();
  const char* const end = p + text.size();
  // Marks the first byte not yet copied; plain bytes pile up and are appended in one go at the
  // next escape or the end.
  const char* run = p;
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    out.append(run, p);
    if (c < 0x80) {
      switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\f': out.append("\\f"); break;
        case '\r': out.append("\\r"); break;
        default: AppendUnicodeEscape(out, c); break;
      }
      ++p;
    } else {
      // A bad byte comes back as U+FFFD with length 1, so p moves on in any case.
      const utf8::Decoded d = utf8::Decode(p, end);
      // Needs a surrogate pair: U+1F600 leaves v = 0xF600, whose upper bits 0x3D give D83D and
      // lower ten bits 0x200 give DE00.
      if (d.codePoint >= 0x10000) {
        const char32_t v = d.codePoint - 0x10000;
        AppendUnicodeEscape(out, 0xD800 + static_cast<unsigned>(v >> 10));
        AppendUnicodeEscape(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
      } else {
        AppendUnicodeEscape(out, static_cast<unsigned>(d.codePoint));
      }
      p += d.length;
    }
    run = p;
  }
  out.append(run, p);
  out.push_back('"');
}

void JsonWriter::Enter() {
  // Counts first, then compares: with MaxDepth 25 the 25th level passes and the 26th throws.
  if (++depth_ > settings_.MaxDepth) ThrowTooDeep(settings_.MaxDepth);
}

void JsonWriter::NewLineAndIndent() {
  out_->append(settings_.NewLine);
  for (int i = 0; i < depth_; ++i) out_->append(settings_.Tab);
}

void JsonWriter::BeginObject() {
  out_->push_back('{');
  Enter();
}

void JsonWriter::Member(std::string_view name, bool first) {
  if (!first) out_->push_back(',');
  if (settings_.PrettyPrint) NewLineAndIndent();
  WriteString(name);
  out_->push_back(':');
}

void JsonWriter::EndObject(bool any) {
  // Steps out before indenting, so the closing brace lines up with the line that opened the
  // object. With any false nothing is indented and the text stays {}.
  --depth_;
  if (any && settings_.PrettyPrint) NewLineAndIndent();
  out_->push_back('}');
}

void JsonWriter::BeginArray() {
  out_->push_back('[');
  Enter();
}

void JsonWriter::Item(bool first) {
  if (!first) out_->push_back(',');
  if (settings_.PrettyPrint) NewLineAndIndent();
}

void JsonWriter::EndArray(bool any) {
  --depth_;
  if (any && settings_.PrettyPrint) NewLineAndIndent();
  out_->push_back(']');
}

void JsonWriter::WriteObject(const void* object, const ClassInfo& info) {
  if (object == nullptr) {
    WriteNull();
    return;
  }
  // An array item is named by its key member instead of its position.
  if (!path_->empty()) {
    if (info.arrayKeyProperty != nullptr) {
      path_->Top() = info.arrayKeyProperty->ops->Text(object).value_or("");
    } else {
      for (const MemberInfo* m : info.arrayKeyFields) path_->Top() = m->ops->Text(object).value_or("");
    }
  }
  // Must follow the renaming above, as Join() includes the top entry, and precede the member loop,
  // so that the key is written with its new text.
  if (info.isContextHolder) {
    if (info.keyField == nullptr)
      throw JsonSerializationException("JsonContextHolder class should have a \"key\" Field! on Type(" +
                                       info.fullName + ")");
    // The key is the object's own: writing a holder names it by where it stands.
    info.keyField->ops->SetText(const_cast<void*>(object), path_->Join());
  }
  BeginObject();
  bool first = true;
  if (!settings_.TypeHintName.empty()) {
    Member(settings_.TypeHintName, true);
    WriteString(info.fullName + ", Gleamwhirl");
    // The hint counts as a member, so the next one gets its comma.
    first = false;
  }
  for (const auto& owned : info.members) {
    const MemberInfo& m = *owned;
    if (m.ignore) continue;
    // A flag without a value counts as false and drops the member.
    if (m.specified != nullptr && !m.specified->ops->Bool(object).value_or(false)) continue;
    const MemberOps& ops = *m.ops;
    if (ops.IsUnset(object) || ops.IsEmptyText(object) || ops.HoldsDefaultValue(object)) continue;
    // Pushed before the value is written, so that holders nested in it get this name in their
    // keys.
    path_->Push(m.jsonName);
    std::optional<std::string> link = JsonFileLinkAttribute::GetJsonLinkName(&m, object);
    Member(m.jsonName, first);
    first = false;
    if (link)
      WriteLinked(m, object, *link);
    else
      ops.Write(*this, object);
    path_->Pop();
  }
  EndObject(!first);
}

void JsonWriter::WriteLinked(const MemberInfo& member, const void* object, const std::string& linkName) {
  // A link that leads back to its owner would otherwise recurse for ever.
  if (linkHops_ >= settings_.MaxDepth) ThrowTooDeep(settings_.MaxDepth);
  std::string text;
  JsonWriter linked(&text, &settings_);
  // Shares the outer path, so keys inside the linked text still start from the outermost value.
  linked.path_ = path_;
  linked.linkHops_ = linkHops_ + 1;
  member.ops->Write(linked, object);
  // Runs once the text is complete, so links nested in it have been stored before it.
  JsonFileSystem::Write(linkName, text);
  WriteString(linkName);
}

}  // namespace JsonKit::Json
