/*
 * Turns wallet entries into one fixed ASCII JSON text and reads such text back, noting what it had
 * to drop or change. Read first parses the whole text into a flat list of values, then walks that
 * list in pairs and converts each count with ToCount. Write goes the other way through Quote,
 * which decodes UTF-8 into code points and escapes them unit by unit. A syntax error anywhere
 * means no entries at all, because pairs are looked at only after the full parse has succeeded.
 */
#include "platform/wallet_record.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Hollyfen {
namespace {

constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();
// The largest 32-bit value marks an unlimited item, so an oversized number is clamped one below it
// and cannot turn an ordinary item into an unlimited one.
constexpr int32_t kMaxCount = kUnlimited - 1;
// Deeper nesting than any record needs is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// Decodes one code point. Accepts encoded surrogates too, so that a lone surrogate read from a \u
// escape is written back as the same escape. An invalid byte gives U+FFFD and is consumed alone.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  // The cast matters where plain char is signed: bytes from 0x80 up would be negative and pass the
  // ASCII test below.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  // The smallest code point that needs this sequence length, used to refuse overlong forms.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The last byte sits at i + extra. A lone C3 at the end has i = 0, extra = 1 and size 1, so it
  // counts as cut short.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    // Only the lead byte is given up, so the next call decodes the offending byte afresh: C3 41
    // gives U+FFFD and then 'A'.
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: for C3 A9, 0x03 << 6 is 0xC0, and with 0x29 that makes
    // 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

// Surrogates are not refused here: 0xD800 becomes ED A0 80, which DecodeUtf8 takes back as 0xD800.
void EncodeUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUnit(std::string& out, char16_t unit) {
  switch (unit) {
    case u'"': out += "\\\""; return;
    case u'\\': out += "\\\\"; return;
    case u'\b': out += "\\b"; return;
    case u'\f': out += "\\f"; return;
    case u'\n': out += "\\n"; return;
    case u'\r': out += "\\r"; return;
    case u'\t': out += "\\t"; return;
    default: break;
  }
  if (unit >= 32 && unit <= 126) {
    out += static_cast<char>(unit);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  // Four bits at a time, highest first: 0x00e9 is written as 0, 0, e, 9.
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// One JSON value of the record: a string, a number, or anything else (kept only as "other").
struct Value {
  enum Kind { String, Number, Other } kind = Other;
  // The decoded characters of a string, or a number exactly as written, so that a problem can
  // quote it. It stays empty for Other.
  std::string text;
  bool integral = false;  // written without fraction or exponent
};

// A recursive-descent parser around one cursor, i_. The Parse methods return false at the first
// syntax error and their callers pass that straight up, so the cursor means nothing after a
// failure. It holds only a view, so the text must outlive the parser.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  bool ParseRecord(std::vector<Value>& elements) {
    SkipWs();
    if (!Eat('[')) return false;
    // Only this outermost array collects its elements; nested arrays get a null output and are
    // merely checked for syntax.
    if (!ParseArrayBody(&elements, 1)) return false;
    SkipWs();
    // Anything but whitespace after the closing bracket makes the whole text invalid.
    return i_ == s_.size();
  }

 private:
  void SkipWs() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool Eat(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  // After '['; fills `out` when given.
  bool ParseArrayBody(std::vector<Value>* out, int depth) {
    SkipWs();
    // An empty array is accepted only here. After a comma the loop demands another value, so a
    // trailing comma fails.
    if (Eat(']')) return true;
    for (;;) {
      Value v;
      if (!ParseValue(v, depth)) return false;
      if (out) out->push_back(std::move(v));
      SkipWs();
      if (Eat(',')) continue;
      return Eat(']');
    }
  }

  // Keys and values are checked for syntax and then dropped, since an object can be neither an id
  // nor a count.
  bool ParseObjectBody(int depth) {
    SkipWs();
    if (Eat('}')) return true;
    for (;;) {
      SkipWs();
      std::string key;
      if (!Eat('"') || !ParseStringBody(key)) return false;
      SkipWs();
      if (!Eat(':')) return false;
      Value v;
      if (!ParseValue(v, depth)) return false;
      SkipWs();
      if (Eat(',')) continue;
      return Eat('}');
    }
  }

  bool ParseValue(Value& v, int depth) {
    SkipWs();
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '"') {
      ++i_;
      v.kind = Value::String;
      return ParseStringBody(v.text);
    }
    if (c == '[' || c == '{') {
      // The outer array body runs at depth 1, so 64 open levels are accepted and the 65th bracket
      // is refused.
      if (depth >= kMaxDepth) return false;
      ++i_;
      v.kind = Value::Other;
      return c == '[' ? ParseArrayBody(nullptr, depth + 1) : ParseObjectBody(depth + 1);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(v);
    // Matches a prefix only: "nullx" passes here, then fails in the caller, which expects a comma
    // or a closing bracket.
    for (std::string_view word : {"true", "false", "null"})
      if (s_.substr(i_, word.size()) == word) {
        i_ += word.size();
        v.kind = Value::Other;
        return true;
      }
    return false;
  }

  bool ParseNumber(Value& v) {
    size_t start = i_;
    auto digits = [&] {
      size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      return i_ > from;
    };
    Eat('-');
    // A leading zero stands alone. In 01 the cursor stops before the 1 and the caller, finding no
    // comma or bracket, refuses the text.
    if (Eat('0')) {
    } else if (!digits()) {
      return false;
    }
    bool integral = true;
    if (Eat('.')) {
      integral = false;
      if (!digits()) return false;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      integral = false;
      ++i_;
      if (!Eat('+')) Eat('-');
      if (!digits()) return false;
    }
    v.kind = Value::Number;
    v.text = std::string(s_.substr(start, i_ - start));
    v.integral = integral;
    return true;
  }

  // After the opening quotation mark. Tolerant of raw control characters, which our writer never makes.
  bool ParseStringBody(std::string& out) {
    while (i_ < s_.size()) {
      char c = s_[i_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return false;
      char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          char32_t unit = 0;
          if (!Hex4(unit)) return false;
          // A high surrogate followed by an escaped low one is one character.
          if (unit >= 0xD800 && unit <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
            size_t save = i_;
            i_ += 2;
            char32_t low = 0;
            if (Hex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
              unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else {
              // Going back to the backslash lets the loop read the second escape in its own right,
              // and a bad hex digit in it then fails there.
              i_ = save;
            }
          }
          EncodeUtf8(out, unit);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  bool Hex4(char32_t& unit) {
    if (i_ + 4 > s_.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      char h = s_[i_++];
      unit <<= 4;
      if (h >= '0' && h <= '9') unit |= static_cast<char32_t>(h - '0');
      else if (h >= 'a' && h <= 'f') unit |= static_cast<char32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') unit |= static_cast<char32_t>(h - 'A' + 10);
      else return false;
    }
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
};

// The 32-bit count of a number's text; empty `problem` when the number was taken as it stands.
int32_t ToCount(const Value& v, std::string& problem) {
  double value = 0;
  if (v.integral) {
    long long whole = 0;
    auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), whole);
    // The parser has already checked the digits, so a failure means overflow. The signed infinity
    // only carries the direction to the clamp at the end.
    if (ec == std::errc()) value = static_cast<double>(whole);
    else value = v.text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    if (ec == std::errc() && whole >= 0 && whole <= kUnlimited) return static_cast<int32_t>(whole);
  } else {
    auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), value);
    if (ec == std::errc::result_out_of_range) {
      bool tiny = v.text.find("e-") != std::string::npos || v.text.find("E-") != std::string::npos;
      // Out of range covers both ends; 1e-400 is taken as too small and reads as 0, with the
      // problem kept.
      if (tiny) {
        problem = "count " + v.text + " is not whole";
        value = 0;
      } else {
        value = v.text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
      }
    }
    double rounded = std::nearbyint(value);  // the default rounding mode takes halves to even
    // 1.0 passes without a problem, while 2.5 becomes 2 and 3.5 becomes 4, each with one.
    if (rounded != value) {
      problem = "count " + v.text + " is not whole";
      value = rounded;
    }
    if (value >= 0 && value <= kUnlimited) return static_cast<int32_t>(value);
  }
  // An earlier rounding problem is kept: -0.6 rounds to -1, is reported as not whole, and still
  // returns 0.
  if (problem.empty()) problem = "count " + v.text + " is out of range";
  return value < 0 ? 0 : kMaxCount;
}

}  // namespace

std::string WalletRecord::Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (size_t i = 0; i < text.size();) {
    char32_t cp = DecodeUtf8(text, i);
    if (cp >= 0x10000) {
      // The reverse of the surrogate sum in ParseStringBody: 0x1F600 leaves 0xF600, whose upper
      // ten bits give D83D and lower ten DE00.
      cp -= 0x10000;
      AppendUnit(out, static_cast<char16_t>(0xD800 + (cp >> 10)));
      AppendUnit(out, static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      AppendUnit(out, static_cast<char16_t>(cp));
    }
  }
  out += '"';
  return out;
}

std::string WalletRecord::Write(const std::vector<Entry>& entries) {
  std::string out = "[";
  for (size_t k = 0; k < entries.size(); ++k) {
    if (k) out += ", ";
    out += Quote(entries[k].id);
    out += ", ";
    // Counts are written unchecked, so a -1 goes out as -1 although Read would bring it back as 0
    // with a problem.
    out += std::to_string(entries[k].count);
  }
  out += ']';
  return out;
}

WalletRecord::ReadResult WalletRecord::Read(std::string_view text) {
  ReadResult result;
  std::vector<Value> elements;
  Parser parser(text);
  if (!parser.ParseRecord(elements)) return result;
  result.array = true;
  // Written as k + 1 < size because size - 1 would wrap round on an empty list. It also leaves out
  // a trailing id.
  for (size_t k = 0; k + 1 < elements.size(); k += 2) {
    const Value& id = elements[k];
    const Value& count = elements[k + 1];
    // A bad element costs its whole pair but the step stays at two, so [1, 2, "coin", 5] still
    // yields coin 5.
    if (id.kind != Value::String) {
      result.problems.push_back("element " + std::to_string(k) + " is not an item id");
      continue;
    }
    if (count.kind != Value::Number) {
      result.problems.push_back("the count of " + id.text + " is not a number");
      continue;
    }
    std::string problem;
    int32_t n = ToCount(count, problem);
    // A changed count is reported and still used; only a pair of the wrong kinds is dropped.
    if (!problem.empty()) result.problems.push_back(id.text + ": " + problem);
    result.entries.push_back({id.text, n});
  }
  return result;
}

}  // namespace Hollyfen
