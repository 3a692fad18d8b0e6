/*
 * Registers both consent templates, adds the attribution component to what the module template
 * puts on its root, and installs the consent prompt.
 */
#include "services/analytics_start.h"

#include "platform/module_context_template.h"
#include "services/apps_flyer_manager.h"
#include "services/consent_prompt.h"
#include "services/consent_templates.h"

void InstallAnalyticsServices() {
  RegisterHFGDPRTemplate();
  RegisterHFTermsTemplate();
  Hollyfen::AddModuleContextComponents([](engine::GameObject& root) { root.AddComponent<AppsFlyerManager>(); });
  ConsentPrompt::Install();
}
