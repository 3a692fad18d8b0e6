/*
 * Publishes this component in its Context slot; the consent check is in Awake alone, so calling
 * Init directly bypasses it.
 */
#include "platform/standin/apps_flyer_helper.h"

#include "platform/context.h"
#include "platform/platform.h"

void AppsFlyerHelper::Awake() {
  if (!Hollyfen::Platform::IsConsentGateClosed()) Init();
}

void AppsFlyerHelper::Init() {
  initialised_ = true;
  Hollyfen::Context::AppsFlyerHelper = this;
}
