#pragma once
// One country a player can choose: its shown name, its two-letter code in upper case and its flag.

#include <string>

struct CountryData {
  std::string Name;
  std::string Code;
  std::string Sprite;  // the flag's sprite name
};
