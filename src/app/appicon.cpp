#include "app/appicon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resource lives in a static library: without this its initialiser would not be linked in.
static void initIconResource() { Q_INIT_RESOURCE(klangora); }

QIcon klangoraIcon() {
    static const QIcon icon = [] {
        initIconResource();
        QIcon i;
        QSvgRenderer svg(QStringLiteral(":/klangora/de.klangora.Klangora.svg"));
        if (!svg.isValid()) return i;
        // Pixmaps, not the SVG itself: no icon-engine plugin is needed where the program runs.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            svg.render(&p);
            p.end();
            i.addPixmap(pm);
        }
        return i;
    }();
    return icon;
}

void installKlangoraIcon() { QApplication::setWindowIcon(klangoraIcon()); }
