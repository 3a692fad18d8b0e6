/*
 * Checks a command's parameters when it is made and reads them on demand. The number, flag and
 * element readers all start from GetText, so the JSON number 12 and the text "12" read alike. A
 * missing member gives 0, false or the empty id, and GetElementById refuses that last one.
 */
#include "testbridge/job_request.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "testbridge/ascii_case.h"
#include "testbridge/json_text.h"

namespace Tapwire {

using JsonKit::Json::JsonValue;

JobRequest::JobRequest(JsonValue data) : m_data(std::move(data)) {
  if (m_data.IsNull()) throw std::invalid_argument("JobRequest cannot assign null data");
  if (m_data.kind() != JsonValue::Kind::Object) throw std::invalid_argument("JobRequest params must be a JSON object");
}

JobRequest::~JobRequest() = default;

std::optional<std::string> JobRequest::GetText(std::string_view key) const { return JsonText(GetValue(key)); }

float JobRequest::GetNumber(std::string_view key) const {
  const std::optional<std::string> text = GetText(key);
  if (!text) return 0;
  std::string_view s = *text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // from_chars accepts a minus sign but no plus, so "+2" is read as "2"; "+-2" keeps its plus and
  // so gives 0 instead of -2.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Infinity and NaN are no distance, duration or position a driver means.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return 0;
  return value;
}

bool JobRequest::GetFlag(std::string_view key) const {
  const std::optional<std::string> text = GetText(key);
  if (!text || text->empty()) return false;
  return !EqualsIgnoringCase(*text, "false");
}

Element JobRequest::GetElementParam() const { return GetElementById(GetText("elementId").value_or("")); }

}  // namespace Tapwire
