// The review-flow stand-in: operations end in a later frame with the scripted error, a request hands
// out information only on success, and a launch takes only information its manager handed out, once.
#include "sdk/review_flow.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace sdk {
namespace {

class ReviewFlowTest : public engine::testing::EngineTest {};

TEST_F(ReviewFlowTest, WithoutAStoreEveryRequestFailsInTheNextFrame) {
  ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->error(), ReviewErrorCode::NoError);
  Step();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), ReviewErrorCode::NoStore);
  EXPECT_FALSE(request->result());
}

TEST_F(ReviewFlowTest, AScriptedFlowLaunchesOnceWithItsOwnInformation) {
  ReviewFlow::SetScript({ReviewErrorCode::NoError, ReviewErrorCode::InternalError, 2});
  ReviewManager manager, other;
  auto request = manager.RequestReviewFlow();
  Step();
  EXPECT_FALSE(request->isDone());
  Step();
  ASSERT_TRUE(request->result());
  const ReviewInfo info = *request->result();

  auto strange = other.LaunchReviewFlow(info);
  auto launch = manager.LaunchReviewFlow(info);
  auto again = manager.LaunchReviewFlow(info);
  Step(2);
  EXPECT_EQ(strange->error(), ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(launch->error(), ReviewErrorCode::InternalError);
  EXPECT_EQ(again->error(), ReviewErrorCode::InvalidRequest);
  const std::string id = std::to_string(info.id);
  EXPECT_EQ(ReviewFlow::Calls(), (std::vector<std::string>{"Request", "Launch " + id, "Launch " + id, "Launch " + id}));
}

}  // namespace
}  // namespace sdk
