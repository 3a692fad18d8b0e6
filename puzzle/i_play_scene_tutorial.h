#pragma once
// The play screen's side of the tutorial messages the level controller sends: the level-play screen's
// handler implements it, and the controller reaches it with Scene::SendMessage typed to this role and
// the message "ShowTutorial" carrying the step as an int. The screen shows the step's tutorial when it
// is due and sets the controller's shooterState back to Stay when it is done or not due; after step 1
// the controller relies on that to release the launcher.

#include <any>

class IPlaySceneTutorial {
 public:
  static constexpr const char* kShowTutorial = "ShowTutorial";

  virtual ~IPlaySceneTutorial() = default;
  virtual void ShowTutorial(int step) = 0;

  // Binds the message to the handler's ShowTutorial (a component that implements this role).
  template <class Handler>
  static void RegisterTutorialMessage(Handler* handler) {
    handler->RegisterMessage(kShowTutorial, [handler](const std::any& p) {
      if (const int* step = std::any_cast<int>(&p)) handler->ShowTutorial(*step);
    });
  }
};
