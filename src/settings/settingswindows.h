#pragma once
// The settings windows' openers: "PropertyForm", "PasswortschutzForm", "UserPropertiesForm", "WelcomeForm",
// "AboutForm" and "SupportForm", and the welcome window of the start-up. Called once by the main window.
void registerSettingsWindows();
