#pragma once
// What the analytics and consent services add to the game at start-up: the consent templates, the
// attribution shell on the module template (after the analytics logger) and the consent prompt.

void InstallAnalyticsServices();
