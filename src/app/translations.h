#pragma once
// The interface's language: Qt's own German texts for standard dialogs and buttons (file dialogs,
// "Abbrechen", "Ja", "Nein"), or Klangora's English translation with Qt's own English.

#include <QString>

#include "core/language.h"

// Loads Qt's German translations into the running application. False when they are not installed
// (Debian's qt6-translations-l10n); the standard dialogs then stay English.
bool installGermanTranslations();

// Installs the translators of the language, removing those of the other one (windows built
// afterwards speak it). English loads translations/klangora_en.qm from the program directory;
// false when a translation could not be loaded.
bool installTranslations(UiLanguage language);
