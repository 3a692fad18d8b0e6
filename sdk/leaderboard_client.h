#pragma once
// The client of the online leaderboard service: five calls, each a POST of a JSON body to
// host + "/leaderboard/v1/" + the call's name, answered with a JSON body (an error answer carries
// {"error": code, "errorMessage": text}). Every call returns at once and runs on a worker thread of its
// own; its result or error callback runs later on the main thread, when the client's pump (hooked into
// the engine's input phase) finds it finished. A worker fills only its own reply and never touches the
// game or the engine. Without a host every call fails as NotConfigured; a call that gets no answer in
// time fails as Timeout; an answer that is not what the call expects fails as MalformedReply. Nothing
// is reported as a success the service did not give.
//
// The login's session ticket goes with every later call and is never logged.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/leaderboard_models.h"
#include "sdk/leaderboard_settings.h"

namespace sdk {

class LeaderboardClient {
 public:
  template <class Result>
  using ResultCallback = std::function<void(const Result&)>;
  using ErrorCallback = std::function<void(const LeaderboardError&)>;

  static constexpr std::string_view kPathPrefix = "/leaderboard/v1/";
  static constexpr std::string_view kSessionHeader = "X-Session-Ticket";
  static constexpr std::string_view kTitleHeader = "X-Title-Id";
  // Longer answers are cut off and fail as MalformedReply.
  static constexpr size_t kMaxReplyBytes = 1 << 20;

  // Replaces the settings; calls already running finish against the old host.
  static void Configure(LeaderboardSettings settings);
  static const LeaderboardSettings& Settings();
  static bool IsConfigured();
  // The title id every call is made for: the settings' one, or the one set here.
  static const std::string& TitleId();
  static void SetTitleId(std::string titleId);
  // Whether a login has given a session.
  static bool IsSignedIn();

  static void LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultCallback<LoginResult> onResult,
                                ErrorCallback onError);
  static void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                         ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
                                         ErrorCallback onError);
  static void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                     ResultCallback<UpdatePlayerStatisticsResult> onResult, ErrorCallback onError);
  static void GetPlayerProfile(const GetPlayerProfileRequest& request, ResultCallback<GetPlayerProfileResult> onResult,
                               ErrorCallback onError);
  static void GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult,
                             ErrorCallback onError);

  // Runs the callbacks of the calls that have finished, in the order the calls were made; once a frame.
  static void Pump();
  // Calls made whose callbacks have not run yet.
  static int PendingCount();

  // Stops the calls still running (their callbacks never run), waits for their workers and forgets the
  // settings, the title id and the session; Engine::Reset() runs it, and the game at quit.
  static void Reset();
};

}  // namespace sdk
