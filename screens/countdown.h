#pragma once
// The countdown labels of the timed offers: hours, minutes and seconds left, written once a second
// until the end has passed.

#include <string>

#include "engine/date_time.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"

class Countdown {
 public:
  // "{0:D2}:{1:D2}:{2:D2}" of the whole hours left (more than two digits past 99), the minutes and the
  // seconds; a time already past reads "00:00:00".
  static std::string Text(engine::TimeSpan left);
  using TextOf = std::string (*)(engine::TimeSpan left);
  // While the time left when last measured is more than 0: measures it again, writes the label (in
  // `text`'s form) and waits a second. An end already past writes nothing: the label keeps its text.
  static engine::Routine Run(engine::Ref<engine::TextMesh> label, engine::DateTime end, TextOf text = &Text);
};
