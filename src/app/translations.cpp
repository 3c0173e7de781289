// Qt's own German texts, or Klangora's English.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/progdir.h"

namespace {
QTranslator& qtGerman() {
    static QTranslator t;
    return t;
}
QTranslator& klangoraEnglish() {
    static QTranslator t;
    return t;
}
}  // namespace

bool installGermanTranslations() {
    QTranslator& qt = qtGerman();
    if (qt.isEmpty()) {
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!qt.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), dir) &&
            !qt.load(QStringLiteral("qtbase_de"), dir))
            return false;
    }
    QCoreApplication::removeTranslator(&qt);  // installed once, even when called again
    return QCoreApplication::installTranslator(&qt);
}

bool installTranslations(UiLanguage language) {
    if (language == UiLanguage::German) {
        QCoreApplication::removeTranslator(&klangoraEnglish());
        setTextTranslation({});
        return installGermanTranslations();
    }
    // English: Qt's own texts are English already, so no Qt translator.
    QCoreApplication::removeTranslator(&qtGerman());
    QTranslator& en = klangoraEnglish();
    if (en.isEmpty() &&
        !en.load(QStringLiteral("klangora_en"), QString::fromStdString(programDir()) + QStringLiteral("translations")))
        return false;
    QCoreApplication::removeTranslator(&en);
    // The tools' and the model's texts (plain C++) go through the same file.
    setTextTranslation([](const char* context, const char* text) {
        return klangoraEnglish().translate(context, text).toStdString();
    });
    return QCoreApplication::installTranslator(&en);
}
