// Qt's own German texts.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installGermanTranslations() {
    static QTranslator qt;
    if (!qt.isEmpty()) return true;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), dir) &&
        !qt.load(QStringLiteral("qtbase_de"), dir))
        return false;
    return QCoreApplication::installTranslator(&qt);
}
