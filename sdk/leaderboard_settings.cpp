/*
 * Turns the text of a settings file into a host, title id and timeout, or into default settings
 * plus a reason. Load reads the whole file and hands it to Parse, which checks each known key by
 * type and range, ignores unknown keys and passes a non-empty host to CheckHost. An empty host is
 * what the callers get on failure, so the reason in the error text is what tells a bad file from a
 * missing one.
 */
#include "sdk/leaderboard_settings.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <iterator>

namespace sdk {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string> LeaderboardSettings::CheckHost(std::string_view host) {
  const auto sep = host.find("://");
  if (sep == std::string_view::npos) return "the host needs a scheme (https://...)";
  const std::string scheme = Lower(host.substr(0, sep));
  std::string_view authority = host.substr(sep + 3);
  if (authority.empty()) return "the host has no name";
  if (authority.find_first_of("/?#@ \t\r\n") != std::string_view::npos)
    return "the host must be scheme://name[:port] without a path";
  if (scheme == "https") return std::nullopt;
  if (scheme != "http") return "the scheme must be https";
  // The name without a port: "[::1]:8080", "127.0.0.1:8080", "localhost".
  std::string name;
  // An IPv6 address has colons of its own, so it is cut at the bracket: "[::1]:8080" gives "::1".
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return "the host's address is not closed";
    name = std::string(authority.substr(1, close - 1));
  } else {
    name = Lower(authority.substr(0, authority.find(':')));
  }
  if (name == "localhost" || name == "127.0.0.1" || name == "::1") return std::nullopt;
  return "plain http is only for a service on this machine; use https";
}

LeaderboardSettings LeaderboardSettings::Parse(std::string_view json, std::string* error) {
  LeaderboardSettings out;
  // Fresh defaults are returned, not the half-filled result, so a bad timeout also discards a good
  // host.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return LeaderboardSettings{};
  };
  // The false argument turns off exceptions; broken text comes back as a discarded value.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  if (auto it = doc.find("host"); it != doc.end()) {
    if (!it->is_string()) return fail("\"host\" is not a text");
    out.host = it->get<std::string>();
  }
  if (auto it = doc.find("titleId"); it != doc.end()) {
    if (!it->is_string()) return fail("\"titleId\" is not a text");
    out.titleId = it->get<std::string>();
  }
  if (auto it = doc.find("timeoutSeconds"); it != doc.end()) {
    // Zero is refused, 600 is accepted.
    if (!it->is_number() || !(it->get<double>() > 0) || it->get<double>() > 600)
      return fail("\"timeoutSeconds\" is not a number of seconds from 0 to 600");
    out.timeoutSeconds = it->get<double>();
  }
  while (!out.host.empty() && out.host.back() == '/') out.host.pop_back();
  if (!out.host.empty())
    if (auto why = CheckHost(out.host)) return fail("\"host\": " + *why);
  if (error) error->clear();
  return out;
}

LeaderboardSettings LeaderboardSettings::Load(const std::string& path, std::string* error) {
  // Cleared first, so a missing file leaves no stale reason behind.
  if (error) error->clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot be read";
    return {};
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    if (error) *error = "cannot be read";
    return {};
  }
  return Parse(text, error);
}

}  // namespace sdk
