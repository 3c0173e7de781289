// klangora-cli's language: the windows' rule and the windows' translation file.
#include <cstdio>

#include "cli/command.h"
#include "core/language.h"
#include "core/progdir.h"
#include "core/qmcatalog.h"
#include "core/settings.h"

namespace cli {

// Runs before a command so its messages follow the stored interface language; German needs no
// catalog, since every text passed to uiText is already German.
void useInterfaceLanguage() {
    if (chooseLanguage(storedLanguageSetting()) != UiLanguage::English) return;
    // Static so the catalog outlives this call: the lambda given to setTextTranslation reads it
    // for the rest of the run.
    static QmCatalog english;
    if (!english.load(programDir() + "translations/klangora_en.qm")) {
        std::fputs("klangora-cli: translations/klangora_en.qm not found, messages stay German.\n", stderr);
        return;
    }
    setTextTranslation([](const char* context, const char* text) { return english.translate(context, text); });
}

}  // namespace cli
