#pragma once
// Qt's own German texts for standard dialogs and buttons (file dialogs, "Abbrechen", "Ja", "Nein").

// Loads Qt's German translations into the running application. False when they are not installed
// (Debian's qt6-translations-l10n); the standard dialogs then stay English.
bool installGermanTranslations();
