/*
 * Reads and writes the two kinds whose code is too long for templates in a header: dates and
 * untyped values. Dates go out as UTC text and come back through a strict parser that works on
 * fixed positions, then turn into local time if a zone was given. Untyped values are handled by
 * recursion, where the next token picks the kind to build and the stored kind picks the writer
 * call. Syntax and position stay with the reader and writer passed in.
 */
#include "data/json/json_value_traits.h"

#include <cstdio>

namespace JsonKit::Json {
namespace {

// Checks the length before touching the text, so callers may ask past its end. On a non-digit, out
// is left holding the digits before it and must not be used.
bool Digits(std::string_view t, size_t at, size_t count, int& out) {
  if (at + count > t.size()) return false;
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = t[at + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

void JsonValueTraits<engine::DateTime>::Write(JsonWriter& w, const engine::DateTime& v) {
  // A serializer from the settings takes over the whole value, including the conversion to UTC.
  if (w.settings().DateTimeSerializer) {
    w.settings().DateTimeSerializer(w, v);
    return;
  }
  const engine::DateTime utc = v.ToUniversalTime();
  w.WriteString(utc.ToString("yyyy-MM-ddTHH:mm:ss") + "Z");
}

// yyyy-MM-ddTHH:mm:ss, then an optional fraction of up to 7 digits, then "Z", "+HH:MM", "-HH:MM" or
// nothing (a date with no zone is taken as it stands).
std::optional<engine::DateTime> JsonValueTraits<engine::DateTime>::Parse(std::string_view t) {
  int y, mo, d, h, mi, s;
  // The order matters: the length test comes before t[4] and the later separators, so each index
  // up to 18 exists when it is read.
  if (!Digits(t, 0, 4, y) || t.size() < 19 || t[4] != '-' || !Digits(t, 5, 2, mo) || t[7] != '-' ||
      !Digits(t, 8, 2, d) || (t[10] != 'T' && t[10] != ' ') || !Digits(t, 11, 2, h) || t[13] != ':' ||
      !Digits(t, 14, 2, mi) || t[16] != ':' || !Digits(t, 17, 2, s))
    return std::nullopt;
  // Digits alone would let 2024-02-30 through, so the calendar is checked before a date is built.
  if (!engine::DateTime::IsValid(y, mo, d, h, mi, s)) return std::nullopt;
  size_t i = 19;
  int64_t fractionTicks = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    // Each digit is worth a tenth of the one before: ".25" adds 2 tenths and 5 hundredths of a
    // second. Once scale reaches zero, further digits are accepted but add nothing.
    int64_t scale = engine::TimeSpan::TicksPerSecond;
    const size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      scale /= 10;
      fractionTicks += (t[i] - '0') * scale;
      ++i;
    }
    // A dot must be followed by at least one digit.
    if (i == start) return std::nullopt;
  }
  engine::DateTime local(y, mo, d, h, mi, s);
  local = local.AddTicks(fractionTicks);
  if (i == t.size()) return local;
  int64_t offsetTicks = 0;
  if (t[i] == 'Z' && i + 1 == t.size()) {
    offsetTicks = 0;
  } else if ((t[i] == '+' || t[i] == '-') && i + 6 == t.size() && t[i + 3] == ':') {
    int oh, om;
    if (!Digits(t, i + 1, 2, oh) || !Digits(t, i + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
    // The minutes take the sign too: "-03:30" is minus three and a half hours, not minus three
    // plus thirty minutes.
    offsetTicks = (oh * engine::TimeSpan::TicksPerHour + om * engine::TimeSpan::TicksPerMinute) * (t[i] == '+' ? 1 : -1);
  } else {
    return std::nullopt;
  }
  // The text gives local time at the offset, so the offset is subtracted: 00:00+01:00 is 23:00 UTC
  // the day before.
  const engine::DateTime utc(local.Ticks() - offsetTicks, engine::DateTimeKind::Utc);
  // A valid date close to either end of the range can be pushed past it by its offset.
  if (utc < engine::DateTime::MinValue() || utc > engine::DateTime::MaxValue()) return std::nullopt;
  return utc.ToLocalTime();
}

void JsonValueTraits<engine::DateTime>::Read(JsonReader& r, engine::DateTime& v) {
  switch (r.Peek()) {
    case JsonReader::Token::String: {
      // Taken before ReadString moves on, so an error points at the start of the text.
      const size_t at = r.index();
      std::string text;
      r.ReadString(text);
      std::optional<engine::DateTime> parsed = Parse(text);
      if (!parsed) r.TypeError("a date in the form yyyy-MM-ddTHH:mm:ssZ", at);
      v = *parsed;
      return;
    }
    case JsonReader::Token::Null:
      r.AcceptNullForValue();
      v = engine::DateTime();
      return;
    default:
      r.TypeError("a date text", r.index());
  }
}

void JsonValueTraits<JsonValue>::Write(JsonWriter& w, const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null: w.WriteNull(); return;
    case JsonValue::Kind::Bool: w.WriteBool(v.AsBool()); return;
    case JsonValue::Kind::Integer: w.WriteInt(v.AsInt()); return;
    case JsonValue::Kind::Double: w.WriteDouble(v.AsDouble()); return;
    case JsonValue::Kind::String: w.WriteString(v.AsString()); return;
    case JsonValue::Kind::Array: {
      w.BeginArray();
      size_t i = 0;
      for (const JsonValue& item : v.AsArray()) {
        // Item comes before the value so that the writer can separate it from the one before.
        // Every path pushed is popped after its value, or later items would carry a stale index.
        w.Item(i == 0);
        w.PushPathIndex(i);
        Write(w, item);
        w.PopPath();
        ++i;
      }
      w.EndArray(i != 0);
      return;
    }
    case JsonValue::Kind::Object: {
      w.BeginObject();
      bool first = true;
      for (const auto& [name, value] : v.AsObject()) {
        w.PushPath(name);
        w.Member(name, first);
        Write(w, value);
        w.PopPath();
        first = false;
      }
      // The flag tells the writer whether any member was written.
      w.EndObject(!first);
      return;
    }
  }
}

void JsonValueTraits<JsonValue>::Read(JsonReader& r, JsonValue& v) {
  switch (r.Peek()) {
    case JsonReader::Token::Null:
      r.ReadNull();
      v = JsonValue();
      return;
    case JsonReader::Token::True:
    case JsonReader::Token::False:
      v = JsonValue(r.ReadBool());
      return;
    case JsonReader::Token::Number: {
      // Whole numbers up to INT64_MAX stay integers; 9223372036854775808 is one too many and
      // becomes a double.
      const JsonReader::Number n = r.ReadNumber();
      // "-0" stays a negative zero, so it writes back as it was read.
      if (n.integral && n.negative && n.i == 0)
        v = JsonValue(-0.0);
      else if (n.integral && (n.negative || n.u <= static_cast<uint64_t>(INT64_MAX)))
        v = JsonValue(n.negative ? n.i : static_cast<int64_t>(n.u));
      else
        v = JsonValue(n.integral ? static_cast<double>(n.u) : n.d);
      return;
    }
    case JsonReader::Token::String: {
      std::string text;
      r.ReadString(text);
      v = JsonValue(std::move(text));
      return;
    }
    case JsonReader::Token::Array: {
      JsonValue::Array items;
      r.BeginArray();
      bool first = true;
      while (r.NextItem(first)) {
        // The item is added first and filled in place. The reference stays good during the
        // recursion, which grows only the item's own contents.
        items.emplace_back();
        Read(r, items.back());
      }
      v = JsonValue(std::move(items));
      return;
    }
    case JsonReader::Token::Object: {
      JsonValue::Object members;
      r.BeginObject();
      bool first = true;
      std::string name;
      while (r.NextMember(first, name)) {
        // A repeated name is added again rather than replaced, so both members survive a round
        // trip and Find gives the first.
        members.emplace_back(name, JsonValue());
        Read(r, members.back().second);
      }
      v = JsonValue(std::move(members));
      return;
    }
    case JsonReader::Token::End:
      r.Fail("Unexpected end of the text, expected a value", r.index());
    case JsonReader::Token::Other:
      break;
  }
  r.Fail("Expected a value", r.index());
}

}  // namespace JsonKit::Json
