#pragma once
// What the loading screen fills: a bar showing 0..100 percent. The progress-bar sprite of the UI
// effects implements it.

class IProgressBar {
 public:
  virtual ~IProgressBar() = default;
  virtual float Percent() const = 0;
  virtual void SetPercent(float percent) = 0;
};
