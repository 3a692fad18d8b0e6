#pragma once
// The layout the three timed-offer popups share: the frame, the offer's picture, what the offer
// grants (from the catalogue), its countdown and the buy button with the store's price.

#include "engine/game_object.h"
#include "screens/timed_offer_popup.h"

struct TimedOfferLook {
  const char* titleKey;  // string-table key of the title
  const char* picture;   // sprite of the picture, also its object's name
};

// Adds the objects under `root` and fills the handler's fields; gives the picture object.
engine::GameObject* BuildTimedOfferPopup(engine::GameObject& root, TimedOfferPopupHandler& handler,
                                         const TimedOfferLook& look);
