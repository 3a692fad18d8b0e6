#pragma once
// Puts the ads layer in at start-up: its provider for the layers below, the screen manager's
// interstitial gate, and the stand-in network's demo mode with its texts. Ad events go to the debug log
// until an analytics service takes them.

void InstallAdsServices();
