/*
 * A recursive descent parser that moves one cursor, index_, over a view of the text. Value readers
 * can look at the next character with Peek and then call the matching Read method, or open an
 * object or array with Begin and loop over NextMember or NextItem, which also close it. ReadObject
 * finds each member by name and lets the member's own operations read the value, which may lead
 * back into this reader. A linked member is read by a second reader with the same settings and the
 * current depth.
 */
#include "data/json/json_reader.h"

#include <charconv>
#include <cstring>

#include "data/json/json_file_system.h"
#include "data/json/utf8.h"

namespace JsonKit::Json {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Used for unquoted member names and to see that a literal or number really ends.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '$';
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void JsonReader::Fail(const std::string& message, size_t at) const {
  throw JsonDeserializationException(message, at);
}

void JsonReader::TypeError(std::string_view expected, size_t at) {
  index_ = at;
  // Peek may move index_ past blanks, but the exception keeps at, the place the caller named.
  const Token found = Peek();
  throw JsonTypeCoercionException("Expected " + std::string(expected) + " but found " + TokenName(found), at);
}

const char* JsonReader::TokenName(Token t) const {
  switch (t) {
    case Token::End: return "the end of the text";
    case Token::Null: return "null";
    case Token::True:
    case Token::False: return "a boolean";
    case Token::Number: return "a number";
    case Token::String: return "a text";
    case Token::Object: return "an object";
    case Token::Array: return "an array";
    case Token::Other: break;
  }
  return "an unexpected character";
}

void JsonReader::SkipBlanks() {
  const size_t n = text_.size();
  while (index_ < n && IsBlank(text_[index_])) ++index_;
}

void JsonReader::SkipByteOrderMark() {
  if (index_ == 0 && text_.substr(0, 3) == "\xEF\xBB\xBF") index_ = 3;
}

void JsonReader::ExpectEnd() {
  SkipBlanks();
  if (index_ < text_.size()) Fail("Unexpected text after the JSON value", index_);
}

// Judges by the first character alone and leaves it unread: "nothing" counts as Null here and is
// refused later by ReadLiteral.
JsonReader::Token JsonReader::Peek() {
  SkipBlanks();
  if (index_ >= text_.size()) return Token::End;
  switch (text_[index_]) {
    case 'n': return Token::Null;
    case 't': return Token::True;
    case 'f': return Token::False;
    case '"': return Token::String;
    case '{': return Token::Object;
    case '[': return Token::Array;
    case '-': return Token::Number;
    default: return IsDigit(text_[index_]) ? Token::Number : Token::Other;
  }
}

void JsonReader::ReadLiteral(std::string_view word) {
  if (text_.substr(index_, word.size()) != word) Fail("Invalid JSON literal, expected " + std::string(word), index_);
  index_ += word.size();
  // Refuses words that merely begin with the literal, such as "nullx".
  if (index_ < text_.size() && IsNameChar(text_[index_])) Fail("Invalid JSON literal", index_);
}

void JsonReader::ReadNull() {
  SkipBlanks();
  ReadLiteral("null");
}

bool JsonReader::ReadBool() {
  SkipBlanks();
  if (index_ < text_.size() && text_[index_] == 't') {
    ReadLiteral("true");
    return true;
  }
  // Whatever does not start with 't' is held against "false", so a wrong kind of value fails here
  // as a bad literal, not as a type error.
  ReadLiteral("false");
  return false;
}

void JsonReader::AcceptNullForValue() {
  if (!settings_.AllowNullValueTypes) TypeError("a value", index_);
  ReadNull();
}

// Checks the form by hand before converting, as from_chars alone would let "01" through. index_
// moves only once the form is right. Whole numbers within 64 bits fill i or u and leave d at 0.
JsonReader::Number JsonReader::ReadNumber() {
  SkipBlanks();
  const size_t n = text_.size();
  const char* s = text_.data();
  Number num;
  num.start = index_;
  size_t i = index_;
  if (i < n && s[i] == '-') {
    num.negative = true;
    ++i;
  }
  if (i >= n || !IsDigit(s[i])) Fail("Invalid number", index_);
  // "0" and "0.5" pass, "01" and "-01" do not.
  if (s[i] == '0') {
    ++i;
    if (i < n && IsDigit(s[i])) Fail("A number cannot start with 0", num.start);
  } else {
    while (i < n && IsDigit(s[i])) ++i;
  }
  bool fraction = false;
  if (i < n && s[i] == '.') {
    fraction = true;
    ++i;
    if (i >= n || !IsDigit(s[i])) Fail("Invalid number: digits must follow '.'", i);
    while (i < n && IsDigit(s[i])) ++i;
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    fraction = true;
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= n || !IsDigit(s[i])) Fail("Invalid number: digits must follow the exponent", i);
    while (i < n && IsDigit(s[i])) ++i;
  }
  if (i < n && (IsNameChar(s[i]) || s[i] == '.')) Fail("Invalid number", i);
  const char* first = s + num.start;
  const char* last = s + i;
  index_ = i;
  if (!fraction) {
    if (num.negative) {
      if (std::from_chars(first, last, num.i).ec == std::errc()) {
        num.integral = true;
        return num;
      }
    } else if (std::from_chars(first, last, num.u).ec == std::errc()) {
      num.integral = true;
      // Above INT64_MAX, as with 9223372036854775808, only u holds the value and i stays 0.
      if (num.u <= static_cast<uint64_t>(INT64_MAX)) num.i = static_cast<int64_t>(num.u);
      return num;
    }
  }
  // Fractions and exponents come here, and whole numbers beyond 64 bits, such as
  // 18446744073709551616, which then count as not integral.
  auto res = std::from_chars(first, last, num.d);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0; too large is refused.
    const std::string_view digits(first, static_cast<size_t>(last - first));
    const size_t e = digits.find_first_of("eE");
    const bool tiny = (e != std::string_view::npos && digits[e + 1] == '-') ||
                      digits.substr(num.negative ? 1 : 0, 2) == "0.";
    if (!tiny) Fail("The number is out of range", num.start);
    num.d = num.negative ? -0.0 : 0.0;
  } else if (res.ec != std::errc()) {
    Fail("Invalid number", num.start);
  }
  return num;
}

void JsonReader::ReadString(std::string& out) {
  SkipBlanks();
  const size_t n = text_.size();
  const char* s = text_.data();
  if (index_ >= n || s[index_] != '"') TypeError("a text", index_);
  size_t i = index_ + 1;
  out.clear();
  for (;;) {
    // Plain ASCII is copied a run at a time; quotes, backslashes, control characters and bytes
    // from 0x80 up stop the run.
    const size_t run = i;
    while (i < n) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
      ++i;
    }
    out.append(s + run, i - run);
    if (i >= n) Fail("Unterminated text: the closing quote is missing", n);
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"') {
      index_ = i + 1;
      return;
    }
    if (c == '\\') {
      if (i + 1 >= n) Fail("Unterminated text: the closing quote is missing", n);
      const char e = s[i + 1];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          // Gives -1 both for a character that is no hex digit and when fewer than four are left.
          auto hex4 = [&](size_t at) -> int {
            if (at + 4 > n) return -1;
            int v = 0;
            for (size_t k = 0; k < 4; ++k) {
              const int h = HexValue(s[at + k]);
              if (h < 0) return -1;
              v = v * 16 + h;
            }
            return v;
          };
          const int unit = hex4(i + 2);
          if (unit < 0) Fail("Invalid \\u escape: four hexadecimal digits must follow", i);
          i += 6;
          char32_t cp = static_cast<char32_t>(unit);
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate stands for a character only with the low one right after it.
            const int low = (i + 1 < n && s[i] == '\\' && s[i + 1] == 'u') ? hex4(i + 2) : -1;
            if (low >= 0xDC00 && low <= 0xDFFF) {
              cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
              i += 6;
            } else {
              cp = utf8::kReplacement;
            }
          } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            cp = utf8::kReplacement;
          }
          utf8::Append(out, cp);
          // i already stands behind the escape, so the step of two below must be passed over.
          continue;
        }
        default: Fail("Invalid escape sequence in a text", i);
      }
      i += 2;
      continue;
    }
    if (c < 0x20) Fail("Control characters in a text must be escaped", i);
    // Anything that is not proper UTF-8 is kept as U+FFFD, so every text read is valid UTF-8.
    const utf8::Decoded d = utf8::Decode(s + i, s + n);
    if (d.valid)
      out.append(s + i, d.length);
    else
      utf8::Append(out, utf8::kReplacement);
    i += d.length;
  }
}

// Counts first, so exactly MaxDepth levels are allowed. NextEntry takes the level back at the
// closing character, so a loop left early would keep it counted.
void JsonReader::Enter() {
  if (++depth_ > settings_.MaxDepth)
    Fail("The maximum depth of " + std::to_string(settings_.MaxDepth) + " was exceeded", index_);
}

void JsonReader::Expect(char c, const char* what) {
  SkipBlanks();
  if (index_ >= text_.size()) Fail(std::string("Unexpected end of the text, expected ") + what, index_);
  if (text_[index_] != c) Fail(std::string("Expected ") + what, index_);
  ++index_;
}

void JsonReader::BeginObject() {
  SkipBlanks();
  if (index_ >= text_.size() || text_[index_] != '{') TypeError("an object", index_);
  ++index_;
  Enter();
}

void JsonReader::ReadMemberName(std::string& out) {
  SkipBlanks();
  if (index_ < text_.size() && text_[index_] == '"') {
    ReadString(out);
    return;
  }
  const size_t start = index_;
  // An unquoted name is a run of name characters and may start with a digit. With the setting off
  // nothing is consumed and the check below fails.
  if (settings_.AllowUnquotedObjectKeys) {
    while (index_ < text_.size() && IsNameChar(text_[index_])) ++index_;
  }
  if (index_ == start) {
    if (start >= text_.size()) Fail("Unexpected end of the text, expected a member name", start);
    Fail("Expected a member name", start);
  }
  out.assign(text_.data() + start, index_ - start);
}

// first must be true before the first call. For "[1,2]" that call moves nothing, the second passes
// the comma, and the third takes the ']' and gives false. After a comma the closing character is
// not looked for, so {"a":1,} fails for want of a member name.
bool JsonReader::NextEntry(bool& first, char close) {
  SkipBlanks();
  if (index_ >= text_.size()) Fail(std::string("Unexpected end of the text, expected '") + close + "'", index_);
  if (text_[index_] == close) {
    ++index_;
    --depth_;
    return false;
  }
  if (!first) {
    if (text_[index_] != ',') Fail(std::string("Expected ',' or '") + close + "'", index_);
    ++index_;
  }
  first = false;
  return true;
}

// On true the value comes next, and the caller must read or skip it before calling again.
bool JsonReader::NextMember(bool& first, std::string& name) {
  if (!NextEntry(first, '}')) return false;
  ReadMemberName(name);
  Expect(':', "':'");
  return true;
}

void JsonReader::BeginArray() {
  SkipBlanks();
  if (index_ >= text_.size() || text_[index_] != '[') TypeError("an array", index_);
  ++index_;
  Enter();
}

bool JsonReader::NextItem(bool& first) { return NextEntry(first, ']'); }

// Skipped values are parsed in full, so a malformed one still fails and nesting counts against the
// limit.
void JsonReader::SkipValue() {
  switch (Peek()) {
    case Token::Null: ReadNull(); return;
    case Token::True:
    case Token::False: ReadBool(); return;
    case Token::Number: ReadNumber(); return;
    case Token::String: ReadString(scratch_); return;
    case Token::Object: {
      BeginObject();
      bool first = true;
      std::string name;
      while (NextMember(first, name)) SkipValue();
      return;
    }
    case Token::Array: {
      BeginArray();
      bool first = true;
      while (NextItem(first)) SkipValue();
      return;
    }
    case Token::End: Fail("Unexpected end of the text, expected a value", index_);
    case Token::Other: break;
  }
  Fail("Expected a value", index_);
}

// object must be of the class that info describes. Members the text does not name stay as they
// are, and a name given twice is read twice into the same member.
void JsonReader::ReadObject(void* object, const ClassInfo& info) {
  BeginObject();
  bool first = true;
  std::string name;
  while (NextMember(first, name)) {
    const MemberInfo* m = info.FindByJsonName(name);
    if (m == nullptr || m->ignore || (!settings_.TypeHintName.empty() && name == settings_.TypeHintName)) {
      SkipValue();
    } else if (m->fileLink && Peek() == Token::String) {
      // Only a text is taken as a link; an array or object standing in place is read directly
      // below.
      ReadLinked(*m, object);
    } else {
      m->ops->Read(*this, object);
    }
  }
}

void JsonReader::ReadLinked(const MemberInfo& member, void* object) {
  std::string linkName;
  ReadString(linkName);
  // linked must outlive the reader, which only views it. A FileNotFoundException passes through,
  // since the catch below takes only reader failures.
  const std::string linked = JsonFileSystem::Read(linkName);
  JsonReader reader(std::string_view(linked), settings_);
  // Nesting counts on across texts, so texts that link to each other cannot recurse without end.
  reader.depth_ = depth_;
  try {
    reader.SkipByteOrderMark();
    member.ops->Read(reader, object);
    reader.ExpectEnd();
  } catch (JsonDeserializationException& e) {
    // The innermost link sets the name and outer ones leave it, because the index counts in that
    // text. Plain throw keeps the exception's type, such as JsonTypeCoercionException.
    if (e.textName().empty()) e.SetTextName(linkName);
    throw;
  }
}

}  // namespace JsonKit::Json
