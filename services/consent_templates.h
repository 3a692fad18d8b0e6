#pragma once
// The templates of the consent popups, one per file.

void RegisterHFGDPRTemplate();
void RegisterHFTermsTemplate();
