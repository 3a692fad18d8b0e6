/*
 * Sorts the results by level number once, on construction, and derives each table from that order.
 * The printed forms show levels and indexes counted from 1, though they are stored from 0; the
 * workers' line form keeps the stored numbers. Share is the measure of difficulty behind both the
 * package lines and the hardest list. Encode and Decode must agree on field order, since a line
 * carries no field names.
 */
#include "tools/autoplay/autoplay_report.h"

#include <algorithm>
#include <sstream>

AutoplayReport::AutoplayReport(std::vector<PlayResult> results) : results_(std::move(results)) {
  std::sort(results_.begin(), results_.end(),
            [](const PlayResult& a, const PlayResult& b) { return a.levelNumber < b.levelNumber; });
}

size_t AutoplayReport::NotCleared() const {
  return static_cast<size_t>(std::count_if(results_.begin(), results_.end(), [](const PlayResult& r) { return !r.cleared; }));
}

void AutoplayReport::PrintRow(std::FILE* out, const PlayResult& r) {
  std::fprintf(out, "%5d  %-10s %3d  %-11s %4d/%-4d %8d  %d  %8.1f  %s\n", r.levelNumber + 1, r.package.c_str(),
               r.index + 1, r.cleared ? "cleared" : "NOT CLEARED", r.moves, r.budget, r.score, r.stars, r.milliseconds,
               r.cleared ? "" : (r.note + ", " + std::to_string(r.mustClearLeft) + " bubbles left").c_str());
}

static void PrintHeader(std::FILE* out) {
  std::fprintf(out, "level  package    no.  result      moves     score  *        ms\n");
}

void AutoplayReport::PrintTable(std::FILE* out) const {
  PrintHeader(out);
  for (const PlayResult& r : results_) PrintRow(out, r);
}

void AutoplayReport::PrintSummary(std::FILE* out) const {
  double ms = 0;
  int stars[4] = {0, 0, 0, 0};
  for (const PlayResult& r : results_) {
    ms += r.milliseconds;
    // The clamp keeps an unexpected star count inside the four slots; levels not cleared count in
    // none of them.
    if (r.cleared) ++stars[std::clamp(r.stars, 0, 3)];
  }
  const size_t n = results_.size();
  std::fprintf(out, "autoplay: %zu levels, %zu cleared, %zu not cleared; stars 3/2/1/0: %d/%d/%d/%d; %.0f ms of play, %.1f ms per level\n",
               n, n - NotCleared(), NotCleared(), stars[3], stars[2], stars[1], stars[0], ms, n ? ms / n : 0.0);
}

namespace {
// The share of its moves a level took; a level not cleared counts as all of them.
double Share(const PlayResult* r) {
  if (!r->cleared || r->budget <= 0) return 1.0;
  // A budget of 30 with 12 left gives 18 / 30 = 0.6.
  return static_cast<double>(r->budget - r->left) / r->budget;
}
}  // namespace

void AutoplayReport::PrintPackages(std::FILE* out) const {
  // Each pass takes one run of neighbouring results with the same package. The inner loop accepts
  // at least the result at i, so the run is never empty and the divisions below are never by zero.
  // A package split by another in level order prints one line per run.
  for (size_t i = 0; i < results_.size();) {
    size_t j = i, cleared = 0;
    double sum = 0;
    const PlayResult* hardest = &results_[i];
    for (; j < results_.size() && results_[j].package == results_[i].package; ++j) {
      const PlayResult* r = &results_[j];
      cleared += r->cleared ? 1 : 0;
      sum += Share(r);
      if (Share(r) > Share(hardest)) hardest = r;
    }
    std::fprintf(out, "%-10s %2zu/%-2zu cleared, %3.0f%% of the moves used on average, hardest: level %d (%.0f%%)\n",
                 results_[i].package.c_str(), cleared, j - i, 100 * sum / static_cast<double>(j - i),
                 hardest->levelNumber + 1, 100 * Share(hardest));
    i = j;
  }
}

void AutoplayReport::PrintHardest(std::FILE* out) const {
  // Pointers are sorted instead of the results, which stay in level order; the stable sort then
  // leaves ties in that order too.
  std::vector<const PlayResult*> order;
  for (const PlayResult& r : results_) order.push_back(&r);
  auto share = Share;
  std::stable_sort(order.begin(), order.end(), [&](const PlayResult* a, const PlayResult* b) {
    if (a->cleared != b->cleared) return !a->cleared;
    return share(a) > share(b);
  });
  std::fprintf(out, "hardest %zu (not cleared first, then the largest share of moves used):\n",
               std::min(kHardest, order.size()));
  PrintHeader(out);
  for (size_t i = 0; i < order.size() && i < kHardest; ++i) PrintRow(out, *order[i]);
}

bool AutoplayReport::WriteTsv(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "level\tpackage\tindex\tcleared\tmoves\tbudget\tleft\tscore\tstars\tms\n");
  for (const PlayResult& r : results_)
    std::fprintf(f, "%d\t%s\t%d\t%s\t%d\t%d\t%d\t%d\t%d\t%.1f\n", r.levelNumber + 1, r.package.c_str(), r.index + 1,
                 r.cleared ? "yes" : "no", r.moves, r.budget, r.left, r.score, r.stars, r.milliseconds);
  return std::fclose(f) == 0;
}

std::string AutoplayReport::Encode(const PlayResult& r) {
  std::string note = r.note;
  // A tab in the note would end the field early and a line break would split the record.
  std::replace_if(note.begin(), note.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  std::ostringstream s;
  s << r.levelNumber << '\t' << r.package << '\t' << r.index << '\t' << r.cleared << '\t' << r.moves << '\t'
    << r.budget << '\t' << r.left << '\t' << r.score << '\t' << r.stars << '\t' << r.mustClearLeft << '\t' << r.frames << '\t'
    << r.milliseconds << '\t' << note;
  return s.str();
}

bool AutoplayReport::Decode(const std::string& line, PlayResult& r) {
  std::istringstream s(line);
  std::string field;
  std::vector<std::string> f;
  while (std::getline(s, field, '\t')) f.push_back(field);
  // An encoded line with an empty note ends in a tab, and getline yields no field after it, so 12
  // fields are enough and a 13th is the note.
  if (f.size() < 12) return false;
  // A field that is no number makes the conversion throw. The fields before it are already stored
  // by then, so r is only meaningful when this returns true.
  try {
    r.levelNumber = std::stoi(f[0]);
    r.package = f[1];
    r.index = std::stoi(f[2]);
    r.cleared = f[3] == "1";
    r.moves = std::stoi(f[4]);
    r.budget = std::stoi(f[5]);
    r.left = std::stoi(f[6]);
    r.score = std::stoi(f[7]);
    r.stars = std::stoi(f[8]);
    r.mustClearLeft = std::stoi(f[9]);
    r.frames = std::stoll(f[10]);
    r.milliseconds = std::stod(f[11]);
    r.note = f.size() > 12 ? f[12] : "";
  } catch (const std::exception&) {
    return false;
  }
  return true;
}
