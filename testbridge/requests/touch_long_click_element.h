#pragma once
// The driver's finger goes down at ("x", "y") and lifts there once "duration" seconds of the engine's
// unscaled clock have passed (the next frame for 0 or less); answered after the lift, so the command
// runs over several frames and the commands behind it wait. The element must exist.

#include <optional>

#include "engine/math/vector2.h"
#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class TouchLongClickElement : public JobRequest {
 public:
  enum class EState { STAGE_1 = 0, STAGE_2 = 1, STAGE_3 = 2 };  // not pressed yet, held, release due

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;

 private:
  EState m_state = EState::STAGE_1;
  double m_startTime = 0;
  double m_endTime = 0;
  engine::Vector2 m_point{};
};

}  // namespace Tapwire::Requests
