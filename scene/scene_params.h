#pragma once
// The parameter objects of the screens that take more than one value, as Scene::ChangeTo hands them on:
// "PlayScene" takes a dictionary {"isEdit": bool, "addMoveCount": int}; "LevelScene" an array of two
// booleans (both false from every caller).

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>

using ParamDictionary = std::map<std::string, std::any, std::less<>>;
using LevelSceneParam = std::array<bool, 2>;
