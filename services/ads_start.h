#pragma once
// Puts the ads layer in at start-up: the ads driver over the stand-in network in its demo mode, with the
// demo's texts. Ad events go to the debug log until an analytics service takes them.

void InstallAdsServices();
