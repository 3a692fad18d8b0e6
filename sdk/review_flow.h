#pragma once
// The platform's in-app review flow: a review manager asks the store for a review flow (an operation
// that ends with an error code and, on success, the review information) and launches the flow with that
// information (an operation that ends with an error code). Operations end in a later frame; callers
// poll them once a frame.
//
// No app store runs on this machine, so the stand-in answers what its script says: by default every
// request ends with NoStore, which sends the game to its store-page fallback. Tests script success and
// failure of either step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ReviewErrorCode { NoError = 0, NoStore = 1, InvalidRequest = 2, InternalError = 3 };

// What a successful request hands out; only a launch with information of the same manager works.
struct ReviewInfo {
  int id = 0;
};

class ReviewOperation {
 public:
  // The answer has arrived (from the frame it is due in on).
  bool isDone() const;
  // NoError until done.
  ReviewErrorCode error() const;
  // The review information, once a request is done without error.
  std::optional<ReviewInfo> result() const;

 private:
  friend class ReviewManager;
  int dueFrame_ = 0;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> result_;
};

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // Information this manager did not hand out (or handed out and used already) ends with InvalidRequest.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

 private:
  std::vector<int> issued_;
};

// What the stand-in answers.
struct ReviewScript {
  ReviewErrorCode request = ReviewErrorCode::NoStore;
  ReviewErrorCode launch = ReviewErrorCode::NoError;
  int frames = 1;  // an operation is done this many frames after it began (0: at once)
};

class ReviewFlow {
 public:
  static void SetScript(ReviewScript script);
  static ReviewScript Script();
  // "Request" and "Launch <id>" for every operation begun, in order.
  static std::vector<std::string> Calls();
  // Back to the default script, with no calls seen.
  static void Reset();
};

}  // namespace sdk
