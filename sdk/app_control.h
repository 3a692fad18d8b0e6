#pragma once
// What only the operating system does for the application: open a URL in the user's browser and end
// the process. Both go through replaceable hooks; until the executable installs the real ones they
// only record, so no test can open a browser or end the test run.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

class AppControl {
 public:
  using OpenUrlHook = std::function<void(const std::string& url)>;
  using EndProcessHook = std::function<void(int exitCode)>;

  static void OpenURL(const std::string& url);
  static void EndProcess(int exitCode);

  static void SetOpenUrlHook(OpenUrlHook hook);
  static void SetEndProcessHook(EndProcessHook hook);

  // What the recording defaults saw.
  static std::vector<std::string> OpenedUrls();
  static std::vector<int> EndProcessCalls();

  // Back to the recording defaults.
  static void Reset();
};

}  // namespace sdk
