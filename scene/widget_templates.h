#pragma once
// The widget templates of the screen framework ("widgets/IOSSwitch", "widgets/MessageBlock",
// "widgets/TextButton") and the drawings they use. Start-up registers them once; tests after each
// engine reset.

void RegisterWidgetTemplates();

// One per template file.
void RegisterIOSSwitchTemplate();
void RegisterMessageBlockTemplate();
void RegisterTextButtonTemplate();
