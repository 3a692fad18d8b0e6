#pragma once
// `gleamwhirl --check-data FILE`: loads a data file and reports what it holds, before any engine start.

#include <cstdio>
#include <string>

namespace app {

// Prints "<file>: N packages, M levels, K weekend quest sets" to out and returns 0, or prints
// "gleamwhirl: <file>: <why>" to err and returns 1: not there, not a regular file, empty, not a data
// file (bytes that do not decode, or no package), no level the game can start on, or a bubble below
// the rows of level data, named by its level and row.
int CheckDataFile(const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace app
