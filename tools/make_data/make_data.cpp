// Build step: turns the level texts under <data folder>/Data/text/ into the built-in data file
// "Data.Root.bin" with the game's own wire writer, so the binary is never edited by hand. The texts are
// checked first (cells, codes, colours, stars, moves), and every record holder is keyed by where it
// stands, as the authoring tools key them.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_file.h"
#include "data/json/json.h"
#include "data/resource_file_system.h"
#include "data/root.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

using Data::Level;
using Data::Package;
using Data::Root;

// The bubble kind codes the puzzle knows.
const std::set<int32_t> kKinds = {0,  1,  2,  3,  4,  5,  7,  8,  9,  10,   11,   12,   13,  20,
                                  21, 22, 30, 31, 32, 50, 60, 61, 62, 1000, 1100, 1101, 1200};
constexpr int32_t kColors = 6;   // colour codes 0 to 5
constexpr int32_t kRandom = 99;  // a random colour of the level

// Compares plain ASCII ranges, so accented letters, spaces and dots are refused. The empty name is
// refused too, which is how a package with no name is caught in Check.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char ch : name)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'))
      return false;
  return true;
}

// Returns the fault as text, or an empty string when the code is acceptable. Kinds other than 0
// only have to stay within 0 to 99.
std::string CheckColourCode(const Data::Bubble& b) {
  if (b.c < 0 || b.c > kRandom) return "colour code " + std::to_string(b.c) + " is out of range";
  // This has to come before the digits are split: kRandom is 99, which would otherwise read as the
  // equal pair 9 and 9 and be refused.
  if (b.t != 0 || b.c < kColors || b.c == kRandom) return "";
  // From 10 up, a code packs two colours as its decimal digits. 25 gives low 5 and high 2 and
  // passes; 33 fails for equal colours, and 67 fails because both digits are past 5.
  const int32_t low = b.c % 10, high = b.c / 10;
  if (b.c < 10) return "colour code " + std::to_string(b.c) + " is not a colour";
  if (low >= kColors || high >= kColors || low == high)
    return "colour code " + std::to_string(b.c) + " is not two different colours";
  return "";
}

// Adds every fault it finds to problems instead of stopping at the first, so one run reports them
// all. position is the level's zero-based index in its package, and num must equal it.
void CheckLevel(const std::string& where, size_t position, const Level& level, std::vector<std::string>& problems) {
  auto problem = [&](const std::string& what) { problems.push_back(where + ": " + what); };
  if (level.num != static_cast<int32_t>(position))
    problem("num is " + std::to_string(level.num) + " but the level stands at " + std::to_string(position));
  if (level.bubbles.empty()) problem("no bubbles");
  std::set<std::pair<int32_t, int32_t>> cells;
  for (const Data::Bubble& b : level.bubbles) {
    const std::string at = "bubble (" + std::to_string(b.x) + "," + std::to_string(b.y) + "): ";
    // Rows alternate in width: even rows take x from 0 to 10, odd rows x from 0 to 9. So (10,2) is
    // on the board and (10,3) is not.
    const int32_t columns = b.y % 2 == 0 ? 11 : 10;
    if (b.y < 0 || b.x < 0 || b.x >= columns) problem(at + "outside the board");
    if (b.y >= Level::kMaxRows)
      problem(at + "row " + std::to_string(b.y) + " is past the " + std::to_string(Level::kMaxRows) +
              " rows of level data");
    // insert reports false when the pair is already in the set, so the second and later bubbles of
    // a cell are reported, not the first.
    if (!cells.insert({b.x, b.y}).second) problem(at + "a second bubble in the cell");
    if (!kKinds.contains(b.t)) problem(at + "kind " + std::to_string(b.t) + " does not exist");
    if (std::string colour = CheckColourCode(b); !colour.empty()) problem(at + colour);
  }
  const Data::BoardCondition& bc = level.boardCondition;
  if (bc.color.empty()) problem("no colours");
  std::set<int32_t> colours;
  for (int32_t c : bc.color) {
    if (c < 0 || c >= kColors) problem("colour " + std::to_string(c) + " is not a colour");
    if (!colours.insert(c).second) problem("colour " + std::to_string(c) + " is listed twice");
  }
  // Start colours may repeat or be absent, and are not compared with the level's own colour list;
  // only the range is checked.
  for (int32_t c : bc.startColor)
    if (c < 0 || c >= kColors) problem("start colour " + std::to_string(c) + " is not a colour");
  bool stars = bc.starScore.size() == 3;
  // With a size other than 3 the flag is already false and nothing is indexed. The i == 0 test
  // keeps the first score from being compared with one before it. 100, 200, 200 fails at the third
  // score, since equal thresholds do not rise.
  for (size_t i = 0; stars && i < 3; ++i) stars = bc.starScore[i] >= 1 && (i == 0 || bc.starScore[i] > bc.starScore[i - 1]);
  if (!stars) problem("star scores must be three rising thresholds of 1 or more");
  if (bc.moveCount < 1) problem("move budget " + std::to_string(bc.moveCount) + " leaves no shot");
}

std::vector<std::string> Check(const Root& root) {
  std::vector<std::string> problems;
  if (root.packages.empty()) problems.push_back("no packages");
  std::set<std::string> names;
  for (size_t p = 0; p < root.packages.size(); ++p) {
    const Package& pkg = *root.packages[p];
    // A missing name is treated as an empty one, so it fails the name check below, and a second
    // unnamed package is also reported as a duplicate.
    const std::string name = pkg.name.value_or("");
    const std::string where = "package " + std::to_string(p) + " (" + name + ")";
    if (!IsPlainName(name)) problems.push_back(where + ": a package needs a name of letters, digits, '_' and '-'");
    if (!names.insert(name).second) problems.push_back(where + ": the name is used twice");
    if (pkg.levels.empty()) problems.push_back(where + ": no levels");
    for (size_t l = 0; l < pkg.levels.size(); ++l)
      CheckLevel(name + "_package level " + std::to_string(l), l, *pkg.levels[l], problems);
  }
  return problems;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_data: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_data DATA_FOLDER OUT_FILE\n"
                         "  reads DATA_FOLDER/Data/text/Data.Root.txt and its linked texts, writes OUT_FILE\n");
    return 2;
  }
  engine::Log::SetEcho(false);
  using namespace JsonKit::Json;
  // The data path, the resource roots and the file system must all be in place before the first
  // Read below.
  Data::ResourceFileSystem::SetDataPath(argv[1]);
  engine::Resources::SetRoots({});  // the texts of DATA_FOLDER alone, never the game's own
  JsonFileSystem::SetFileSystem(std::make_shared<Data::ResourceFileSystem>());

  auto root = std::make_unique<Root>();
  // Declared outside the try block because the handler needs the text to turn an error position
  // into a line and column.
  std::string text;
  try {
    text = JsonFileSystem::Read("Data.Root");
    JsonReader reader(text);
    reader.DeserializeInto(*root);
  } catch (const JsonDeserializationException& e) {
    // An empty text name means the error lies in the root text already held. Otherwise it lies in
    // a linked text, which is read again so that the line and column are counted in the right
    // source.
    const std::string name = e.textName().empty() ? "Data.Root" : e.textName();
    const std::string source = e.textName().empty() ? text : JsonFileSystem::Read(name);
    const auto [line, column] = e.GetLineAndColumn(source);
    return Fail(Data::ResourceFileSystem::TextPath(name) + ":" + std::to_string(line) + ":" + std::to_string(column) +
                ": " + e.what());
  } catch (const FileNotFoundException& e) {
    return Fail(e.what());
  }

  const std::vector<std::string> problems = Check(*root);
  // Any problem ends the run with status 1 before the output file is touched.
  for (const std::string& p : problems) std::fprintf(stderr, "make_data: %s\n", p.c_str());
  if (!problems.empty()) return 1;

  // Keys follow the writer's path scheme (a text written as a bare list holds positions instead).
  std::map<const Data::IContextHolder*, std::optional<std::string>> before;
  // The map is keyed by address, so the holders must stay where they are until the comparison
  // after Serialize.
  root->ForEachHolder([&](const Data::IContextHolder& h) { before[&h] = h.GetKey(); });
  try {
    // The returned text is dropped; the call is made for the keys it gives the holders.
    JsonWriter::Serialize(*root);  // the game's file system writes no texts
  } catch (const std::exception& e) {
    return Fail(std::string("cannot key the record holders: ") + e.what());
  }
  // Changed keys are only noted and do not fail the build. The optionals are compared whole, so a
  // missing key and an empty one count as different although both print as "".
  root->ForEachHolder([&](const Data::IContextHolder& h) {
    const std::optional<std::string> now = h.GetKey();
    if (before[&h] != now)
      std::fprintf(stderr, "make_data: note: key \"%s\" becomes \"%s\"\n", before[&h].value_or("").c_str(),
                   now.value_or("").c_str());
  });

  std::string bytes;
  try {
    // Encoding follows the rekeying, so that it works on the final keys.
    bytes = Data::DataBuilder::Encode(*root);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  std::string error;
  if (!Data::DataFile::WriteReplacing(argv[2], bytes, error)) return Fail(error);
  std::printf("make_data: %s: %zu packages, %zu levels, %zu weekend quest sets, %zu bytes\n", argv[2],
              root->packages.size(), root->LevelCount(), root->weekendQuests.size(), bytes.size());
  return 0;
}
