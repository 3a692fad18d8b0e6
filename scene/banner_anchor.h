#pragma once
// Places its object's bottom on the screen's bottom edge, above the banner strip and a margin in
// millimetres.

#include "scene/banner_anchor_base.h"

class BannerAnchor : public BannerAnchorClass<BannerAnchor> {};
