/*
 * Queues each phase under the same finger id, so that Down, Move and Up make up one finger's
 * stroke.
 */
#include "testbridge/requests/bridge_finger.h"

#include "engine/input/input.h"

namespace Tapwire {

using engine::Input;
using engine::TouchPhase;

void BridgeFinger::Down(engine::Vector2 p) { Input::PushTouch(kFingerId, TouchPhase::Began, p); }
void BridgeFinger::Move(engine::Vector2 p) { Input::PushTouch(kFingerId, TouchPhase::Moved, p); }
void BridgeFinger::Up(engine::Vector2 p) { Input::PushTouch(kFingerId, TouchPhase::Ended, p); }

}  // namespace Tapwire
