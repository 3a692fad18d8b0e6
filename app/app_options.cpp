/*
 * Turns the argument list into an AppOptions and supplies the text shown for help. ParseOptions
 * walks the list once, left to right, and stops at the first error, so ParseResult.error holds one
 * message. The port, frame count, delta and window sizes go through ParseInt or ParseFloat and
 * then a range check before they are stored. Options read before an error stay filled in, so a
 * caller has to look at error before using them.
 */
#include "app/app_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace app {
namespace {

// from_chars takes no leading space or plus sign and reports overflow through ec. Demanding that p
// reach the end refuses trailing text: "80a" reads 80, stops at the a and returns false. By then
// out may already hold the 80, so it counts only when the result is true. Empty text fails too.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Same whole-string rule as ParseInt. from_chars also reads "nan" and "inf", so the range check
// after it has to refuse them.
bool ParseFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Screenshots are always PNG, so the name must say so.
bool EndsInPng(const std::string& name) {
  constexpr std::string_view ext = ".png";
  // A bare ".png" has no name before the extension and is refused. The check also keeps name.end()
  // - ext.size() inside the string.
  if (name.size() <= ext.size()) return false;
  // ext is already lower case, so only the name's characters are lowered and "Shot.PNG" passes.
  // The cast is needed because tolower is undefined for negative char values other than EOF.
  return std::equal(ext.begin(), ext.end(), name.end() - ext.size(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string HelpText() {
  // The limits and defaults below are plain text, so changing kMinWindowSide, kMaxWindowSide or
  // frameDelta means changing these lines as well.
  return "Usage: gleamwhirl [options]\n"
         "\n"
         "  --help                 show this help and exit\n"
         "  --headless             run without a window (also chosen when there is no display)\n"
         "  --frames N             run N frames with a fixed delta, then quit\n"
         "  --frame-delta SECONDS  the fixed delta of those frames (default 0.016667)\n"
         "  --data-dir DIR         keep player data in DIR instead of the user's data directory\n"
         "  --window WxH           window size in pixels, 64 to 8192 on each side (default 640x960)\n"
         "  --screenshot FILE.png  save the last frame (frame N with --frames N) as a PNG\n"
         "  --check-data FILE      load a data file, print its package and level counts, and exit\n"
         "  --touch SCRIPT         touches to play, e.g. '100:down 320,700; 110:move 250,500; 130:up 250,500'\n"
         "                         (frame from 1; down, move or up; pixels from the picture's top left)\n"
         "  --automation           start the test-automation bridge on 127.0.0.1:14813\n"
         "  --automation-port N    start it on port N instead (0: any free port); the game prints\n"
         "                         the bridge's address once it listens\n"
         "  --authoring            developer mode: a level tapped on the map opens even when locked,\n"
         "                         and every level before it is cleared (rewrites the player's progress);\n"
         "                         the ready popup's Edit opens the level editor\n"
         "  --frame-stats FILE     at quit, write the frame statistics to FILE: launch to the first\n"
         "                         frame and screen, frame CPU and work times, memory, threads,\n"
         "                         then one line per frame\n"
         "  --autoplay             shoot by itself whenever a level lets it, topping up the moves\n"
         "                         (benchmarks and soak runs)\n"
         "  --verbose              also print the debug lines of the log\n";
}

// Repeating a single-value flag keeps the last value, while touches add up. --help does not end
// the walk, so a bad flag after it still gives an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  // Moves i on to the value, so the loop's own ++i then lands on the next flag. The next argument
  // is taken whatever it looks like: in "--frames -1" the -1 arrives as the value and fails the
  // range check, rather than being reported as an unknown option. At the end of the list the error
  // is set and null returned.
  auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = "missing value for " + flag;
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--automation") {
      o.automation = true;
    } else if (a == "--automation-port") {
      const std::string* v = need(i, a);
      int port = 0;
      if (v && (!ParseInt(*v, port) || port < 0 || port > 65535))
        r.error = "--automation-port needs a port from 0 to 65535, not '" + *v + "'";
      // Naming a port also turns the bridge on. Port 0 is stored as a value, distinct from an
      // empty automationPort.
      if (v && r.error.empty()) {
        o.automation = true;
        o.automationPort = port;
      }
    } else if (a == "--authoring") {
      o.authoring = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--frames") {
      const std::string* v = need(i, a);
      int n = 0;
      if (v && (!ParseInt(*v, n) || n < 0)) r.error = "--frames needs a whole number of 0 or more, not '" + *v + "'";
      if (v && r.error.empty()) o.frames = n;
    } else if (a == "--frame-delta") {
      const std::string* v = need(i, a);
      float d = 0;
      // !(d > 0) also refuses NaN, for which d <= 0 would be false; d > 1 refuses infinity.
      if (v && (!ParseFloat(*v, d) || !(d > 0) || d > 1)) r.error = "--frame-delta needs seconds in (0, 1], not '" + *v + "'";
      if (v && r.error.empty()) o.frameDelta = d;
    } else if (a == "--data-dir") {
      if (const std::string* v = need(i, a)) {
        if (v->empty()) r.error = "--data-dir needs a directory";
        else o.dataDir = *v;
      }
    } else if (a == "--window") {
      if (const std::string* v = need(i, a)) {
        auto x = v->find('x');
        int w = 0, h = 0;
        auto inRange = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
        // "640x" leaves an empty height and "640x960x2" leaves "960x2"; ParseInt refuses both.
        // Width and height are stored together or not at all.
        if (x == std::string::npos || !ParseInt(v->substr(0, x), w) || !ParseInt(v->substr(x + 1), h) ||
            !inRange(w) || !inRange(h))
          r.error = "--window needs WIDTHxHEIGHT in pixels (" + std::to_string(kMinWindowSide) + " to " +
                    std::to_string(kMaxWindowSide) + " on each side), not '" + *v + "'";
        else {
          o.windowWidth = w;
          o.windowHeight = h;
        }
      }
    } else if (a == "--screenshot") {
      if (const std::string* v = need(i, a)) {
        if (EndsInPng(*v)) o.screenshot = *v;
        else r.error = "--screenshot needs a file name ending in .png, not '" + *v + "'";
      }
    } else if (a == "--frame-stats") {
      if (const std::string* v = need(i, a)) {
        if (v->empty()) r.error = "--frame-stats needs a file name";
        else o.frameStats = *v;
      }
    } else if (a == "--check-data") {
      if (const std::string* v = need(i, a)) o.checkData = *v;
    } else if (a == "--touch") {
      if (const std::string* v = need(i, a)) {
        // Parse reports through r.error, which the loop condition guarantees is empty at this
        // point.
        std::vector<ScriptedTouch> more = TouchScript::Parse(*v, r.error);
        o.touches.insert(o.touches.end(), more.begin(), more.end());
        // The sort must be stable: touches on the same frame keep the order they were given in,
        // across flags too.
        std::stable_sort(o.touches.begin(), o.touches.end(),
                         [](const ScriptedTouch& x, const ScriptedTouch& y) { return x.frame < y.frame; });
      }
    } else {
      r.error = "unknown option '" + a + "' (see --help)";
    }
  }
  return r;
}

}  // namespace app
