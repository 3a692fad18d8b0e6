#pragma once
// The game's touch front: one InputManager that lives for the whole run, so the window's mouse (touch
// 0) and Escape (the back key) reach the game through its events as a phone's finger and back key do.

namespace engine {
class GameObject;
}

namespace app {

// Makes the keep-alive object "InputManager" once; later calls return the same one.
engine::GameObject* InstallGameInput();

}  // namespace app
