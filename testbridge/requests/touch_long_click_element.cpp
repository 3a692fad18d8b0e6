/*
 * Spreads one press over repeated calls of Process: the first presses and returns no response,
 * later ones wait, and the last lifts and answers.
 */
#include "testbridge/requests/touch_long_click_element.h"

#include "engine/time.h"
#include "testbridge/requests/bridge_finger.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> TouchLongClickElement::Process() {
  const double now = engine::Time::unscaledTimeAsDouble();
  switch (m_state) {
    case EState::STAGE_1:
      (void)GetElementParam();
      m_point = DriverPoint::Of(*this);
      m_startTime = now;
      m_endTime = now + GetNumber("duration");
      BridgeFinger::Down(m_point);
      m_state = EState::STAGE_2;
      return std::nullopt;
    case EState::STAGE_2:
      // With a press at 10.0 and a duration of 2, calls before 12.0 return nothing; the first one
      // from 12.0 on lifts.
      if (now < m_endTime) return std::nullopt;
      m_state = EState::STAGE_3;
      [[fallthrough]];
    case EState::STAGE_3:
      m_startTime = m_endTime = 0;
      BridgeFinger::Up(m_point);
      m_state = EState::STAGE_1;
      return StringResponse();
  }
  return std::nullopt;
}

}  // namespace Tapwire::Requests
