#pragma once
// Staged roll-out of a feature: whether the feature of a key is active yet on this device, spreading
// devices over a number of days by their advertising id. The day is chosen once, on the first question,
// and kept in the store under the key.

#include <string>

class IncrementalUpdate {
 public:
  static bool IsActive(const std::string& id, int days);
  // The byte sum of the advertising id (characters outside ASCII count as 63): itself for 0, 0 for -1,
  // else its remainder by `index`.
  static int GetSeedIdx(int index);
};
