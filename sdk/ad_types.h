#pragma once
// The small value types of the ads network: what a request carries, what an error says, what a paid
// or rewarded report holds, where a banner goes, and how a scripted load ends.

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

enum class AdKind { Interstitial, Rewarded, Banner };

// One ad request; the game sends a plain one with a fixed keyword.
struct AdRequest {
  std::vector<std::string> keywords;

  std::string KeywordText() const {
    std::string text;
    for (const std::string& k : keywords) text += (text.empty() ? "" : ",") + k;
    return text;
  }
};

struct AdError {
  std::string message;
};

// A paid-value report (the network's revenue estimate in micros of a currency).
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// Requests treated as directed at children: -1 unspecified, 0 no, 1 yes.
struct RequestConfiguration {
  int tagForChildDirectedTreatment = -1;
};

// A banner as wide as the screen, as tall as the network's adaptive size for the orientation.
struct AdSize {
  enum class Kind { AnchoredAdaptive };
  Kind kind = Kind::AnchoredAdaptive;
  bool portrait = true;
};

enum class AdPosition { Bottom, Top };

// How the stand-in network answers one load request.
struct LoadOutcome {
  enum class Kind { Ad, Error, Nothing };
  Kind kind = Kind::Ad;
  std::string message;  // the error's, for Kind::Error

  static LoadOutcome Filled() { return {Kind::Ad, {}}; }
  static LoadOutcome Failed(std::string message) { return {Kind::Error, std::move(message)}; }
  // Neither an ad nor an error, as a network may answer.
  static LoadOutcome Empty() { return {Kind::Nothing, {}}; }
};

}  // namespace sdk
