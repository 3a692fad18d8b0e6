#pragma once
// One theme of the theme settings: its name and its sprite collections. The same position in two
// themes' lists holds the two themes' versions of one collection.

#include <string>
#include <vector>

struct ThemeInfo {
  std::string themeName;
  std::vector<std::string> collections;
};
