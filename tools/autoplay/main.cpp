// tools/autoplay: plays the levels of a data file with the automatic player and reports, per level,
// whether it was cleared, the moves used, the score and the stars. Not part of the game.
//
//   autoplay DATA_FILE [--levels A-B] [--seed N] [--jobs N] [--table] [--tsv FILE] [--trace]
//
// Levels are numbered from 1 over all packages. Levels are shared out over worker processes (each plays
// its levels in fresh worlds, so the results do not depend on the number of workers). Prints the
// difficulty curve by package, the ten hardest levels and a summary, with --table every level; --trace writes each shot to the error
// output. Exits 1 when a level was not cleared,
// 2 on a usage or data error.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/level.h"
#include "data/package.h"
#include "data/root.h"
#include "engine/log.h"
#include "tools/autoplay/autoplay_data.h"
#include "tools/autoplay/autoplay_report.h"
#include "tools/autoplay/level_player.h"

namespace {

struct Options {
  std::string data;
  int first = 1, last = 0;  // 0: to the last level
  uint32_t seed = 1;
  int jobs = 0;
  bool table = false;
  bool trace = false;
  std::string tsv;
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "autoplay: %s\nusage: autoplay DATA_FILE [--levels A-B] [--seed N] [--jobs N] [--table] [--tsv FILE] [--trace]\n",
               why);
  return 2;
}

struct Entry {
  Data::Level* level;
  std::string package;
};

// Plays `entries[k]` for k = worker, worker + jobs, ... and writes one line per result to `fd`.
void Work(const std::vector<Entry>& entries, int worker, int jobs, uint32_t seed, bool trace, int fd) {
  LevelPlayer player(seed, trace ? stderr : nullptr);
  for (size_t k = static_cast<size_t>(worker); k < entries.size(); k += static_cast<size_t>(jobs)) {
    const std::string line = AutoplayReport::Encode(player.Play(*entries[k].level, entries[k].package)) + "\n";
    for (size_t done = 0; done < line.size();) {
      const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--levels") {
      const char* v = value();
      if (!v || std::sscanf(v, "%d-%d", &o.first, &o.last) < 1) return Usage("--levels takes A-B or A");
      if (!std::strchr(v, '-')) o.last = o.first;
    } else if (a == "--seed") {
      const char* v = value();
      if (!v) return Usage("--seed takes a number");
      o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
    } else if (a == "--jobs") {
      const char* v = value();
      if (!v || (o.jobs = std::atoi(v)) < 1) return Usage("--jobs takes a number of 1 or more");
    } else if (a == "--table") {
      o.table = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--tsv") {
      const char* v = value();
      if (!v) return Usage("--tsv takes a file");
      o.tsv = v;
    } else if (!a.empty() && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else if (o.data.empty()) {
      o.data = a;
    } else {
      return Usage("one data file only");
    }
  }
  if (o.data.empty()) return Usage("no data file");

  engine::Log::SetEcho(false);
  std::string error;
  const std::unique_ptr<Data::Root> root = AutoplayData::Load(o.data, error);
  if (!root) return Usage(error.c_str());
  std::vector<Entry> entries;
  for (const auto& package : root->packages)
    for (const auto& level : package->levels) {
      const int n = level->levelNumber + 1;
      if (n >= o.first && (o.last == 0 || n <= o.last)) entries.push_back({level.get(), package->name.value_or("")});
    }
  if (entries.empty()) return Usage("no level in that range");

  int jobs = o.jobs ? o.jobs : static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  jobs = std::min<int>(jobs, static_cast<int>(entries.size()));
  std::fflush(nullptr);
  std::vector<pid_t> pids;
  std::vector<int> fds;
  for (int w = 0; w < jobs; ++w) {
    int p[2];
    if (::pipe(p) != 0) return Usage("cannot make a pipe");
    const pid_t pid = ::fork();
    if (pid < 0) return Usage("cannot start a worker");
    if (pid == 0) {
      ::close(p[0]);
      for (int fd : fds) ::close(fd);
      Work(entries, w, jobs, o.seed, o.trace, p[1]);
      ::close(p[1]);
      std::_Exit(0);
    }
    ::close(p[1]);
    pids.push_back(pid);
    fds.push_back(p[0]);
  }

  // Collect every worker's lines as they come.
  std::vector<std::string> pending(fds.size());
  std::map<int32_t, PlayResult> got;
  std::vector<pollfd> polls;
  for (int fd : fds) polls.push_back({fd, POLLIN, 0});
  size_t open = fds.size();
  char buf[4096];
  while (open > 0) {
    if (::poll(polls.data(), polls.size(), -1) < 0) break;
    for (size_t w = 0; w < polls.size(); ++w) {
      if (polls[w].fd < 0 || !(polls[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = ::read(polls[w].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(polls[w].fd);
        polls[w].fd = -1;
        --open;
        continue;
      }
      pending[w].append(buf, static_cast<size_t>(n));
      for (size_t nl; (nl = pending[w].find('\n')) != std::string::npos;) {
        PlayResult r;
        if (AutoplayReport::Decode(pending[w].substr(0, nl), r)) got[r.levelNumber] = r;
        pending[w].erase(0, nl + 1);
      }
    }
  }
  std::vector<int> statuses(pids.size(), 0);
  for (size_t w = 0; w < pids.size(); ++w) ::waitpid(pids[w], &statuses[w], 0);

  // A level whose worker died before reporting it is not cleared.
  std::vector<PlayResult> results;
  for (size_t k = 0; k < entries.size(); ++k) {
    const Data::Level& level = *entries[k].level;
    auto it = got.find(level.levelNumber);
    if (it != got.end()) {
      results.push_back(it->second);
      continue;
    }
    PlayResult r;
    r.levelNumber = level.levelNumber;
    r.package = entries[k].package;
    r.index = level.num;
    r.budget = level.boardCondition.moveCount;
    const int status = statuses[k % static_cast<size_t>(jobs)];
    r.note = WIFSIGNALED(status) ? "the player died (signal " + std::to_string(WTERMSIG(status)) + ")"
                                 : "the player stopped before this level";
    results.push_back(r);
  }

  const AutoplayReport report(std::move(results));
  if (o.table) report.PrintTable(stdout);
  report.PrintPackages(stdout);
  report.PrintHardest(stdout);
  report.PrintSummary(stdout);
  if (!o.tsv.empty() && !report.WriteTsv(o.tsv)) {
    std::fprintf(stderr, "autoplay: cannot write %s\n", o.tsv.c_str());
    return 2;
  }
  return report.NotCleared() == 0 ? 0 : 1;
}
