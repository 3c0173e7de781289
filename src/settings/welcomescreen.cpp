/*
 * Builds the start-up welcome dialog, a frameless about box and a support dialog; they share a
 * painted picture and a version text. The welcome dialog records which button was pressed and
 * stores the "do not show again" box whenever it closes; runWelcomeScreen destroys the dialog
 * first and only then queues the chosen action on the event loop. The about box closes on any key,
 * or on a mouse press on itself or one of its children. The support dialog turns left clicks on
 * two labels into opening a mail message or the PDF documentation.
 */
#include "settings/welcomescreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "core/shell.h"

#ifndef KLANGORA_VERSION_TEXT
// Used only when the build defines no version text.
#define KLANGORA_VERSION_TEXT "0.1.0"
#endif

const char* const kSupportAddress = "support@klangora.de";
// Set by the WelcomeScreen constructor, so it becomes true only once the dialog has actually been
// built.
bool welcomeShown = false;

namespace {


// The program's picture: a few notes on a staff, drawn so that no image file has to ship.
QLabel* pictureLabel(QWidget* parent, int w, int h) {
    QPixmap pm(w, h);
    pm.fill(QColor(30, 60, 120));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 230, 255), 2));
    const int top = h / 3, gap = h / 12;
    for (int i = 0; i < 5; ++i) p.drawLine(8, top + i * gap, w - 8, top + i * gap);
    p.setBrush(QColor(255, 210, 80));
    p.setPen(QPen(QColor(255, 210, 80), 3));
    const int xs[] = {w / 5, w * 2 / 5, w * 3 / 5, w * 4 / 5};
    const int ys[] = {4, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        const int y = top + ys[i] * gap;
        p.drawEllipse(QPoint(xs[i], y), gap * 3 / 4, gap / 2 + 1);
        // Each stem starts at the right edge of its head (gap * 3 / 4, 8 px for a gap of 11) and
        // rises three line gaps.
        p.drawLine(xs[i] + gap * 3 / 4, y, xs[i] + gap * 3 / 4, y - 3 * gap);
    }
    // The painter must end before the pixmap is handed to the label.
    p.end();
    auto* l = new QLabel(parent);
    l->setPixmap(pm);
    return l;
}

// Returns the QMainWindow type itself, because the quit path calls close on it.
QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) return m;
    return nullptr;
}

// Only looks like a link; clicks are handled by SupportForm::eventFilter, not by the label.
QLabel* linkLabel(const char* text, QWidget* parent) {
    auto* l = new QLabel(QCoreApplication::translate("SupportForm", text), parent);
    l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

QString versionText() {
    return QCoreApplication::translate("AboutForm", "Version %1").arg(QStringLiteral(KLANGORA_VERSION_TEXT));
}

// ---------------------------------------------------------------- welcome

WelcomeScreen::WelcomeScreen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WelcomeScreen"));
    setWindowTitle(tr("Willkommen!"));
    setModal(true);
    // Translucent with a constant opacity of 200 of 255; where the platform cannot, it just stays opaque.
    setWindowOpacity(200.0 / 255.0);
    // Set at construction, so the start-up hook will not show the dialog again even if it is
    // closed at once.
    welcomeShown = true;

    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(tr("Willkommen beim Klangora !"), this);
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    Label1->setFont(big);
    v->addWidget(Label1);
    auto* h = new QHBoxLayout;
    h->addWidget(pictureLabel(this, 180, 140), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    Label2 = new QLabel(tr("Was möchten Sie tun ?"), this);
    right->addWidget(Label2);
    NewFileCb = new QPushButton(tr("Neue Midi-Datei anlegen"), this);
    Command1 = new QPushButton(tr("Eine Midi-Datei öffnen"), this);
    EndCb = new QPushButton(tr("Das Programm beenden"), this);
    for (QPushButton* b : {NewFileCb, Command1, EndCb}) {
        // With auto-default off, Enter in the modal dialog does not quietly trigger one of the
        // three actions.
        b->setAutoDefault(false);
        right->addWidget(b);
    }
    right->addStretch();
    h->addLayout(right, 1);
    v->addLayout(h);
    ShowNextTime = new QCheckBox(tr("Diesen Dialog beim nächsten Start nicht anzeigen"), this);
    // The box is the inverse of showWelcome: checked means the dialog is skipped next time.
    ShowNextTime->setChecked(!showWelcome);
    v->addWidget(ShowNextTime);
    VersionLbl = new QLabel(versionText(), this);
    v->addWidget(VersionLbl, 0, Qt::AlignRight);

    connect(NewFileCb, &QPushButton::clicked, this, [this] { choose(Choice::NewSong); });
    connect(Command1, &QPushButton::clicked, this, [this] { choose(Choice::OpenSong); });
    connect(EndCb, &QPushButton::clicked, this, [this] { choose(Choice::Quit); });
}

void WelcomeScreen::choose(Choice c) {
    choice_ = c;
    accept();
}

void WelcomeScreen::done(int r) {
    // Every way of closing (a button, Escape, the close box) ends in done, so the box's state is
    // always stored.
    showWelcome = !ShowNextTime->isChecked();
    QDialog::done(r);
}

void runWelcomeScreen() {
    // Returns without building the dialog, so welcomeShown stays false in this case.
    if (!showWelcome) return;
    WelcomeScreen::Choice choice;
    {
        WelcomeScreen w(mainWindow());
        w.exec();
        choice = w.choice();
    }
    // After the window is gone, once the main window shows (at start-up it is shown right after this).
    switch (choice) {
        case WelcomeScreen::Choice::NewSong: QTimer::singleShot(0, qApp, [] { newSong(); }); break;
        case WelcomeScreen::Choice::OpenSong: QTimer::singleShot(0, qApp, [] { openSongDialog(); }); break;
        case WelcomeScreen::Choice::Quit:
            // Through the main window's close, so the settings are written as at every end.
            QTimer::singleShot(0, qApp, [] {
                if (QMainWindow* m = mainWindow()) m->close();
                else QApplication::quit();
            });
            break;
        // No action is started.
        case WelcomeScreen::Choice::None: break;
    }
}

// ---------------------------------------------------------------- about

AboutForm::AboutForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // Frameless, so the one-pixel border comes from the style sheet set below.
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("About"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setStyleSheet(QStringLiteral("QDialog { border: 1px solid #808080; }"));
    auto* h = new QHBoxLayout(this);
    QLabel* pic = pictureLabel(this, 160, 120);
    h->addWidget(pic);
    auto* v = new QVBoxLayout;
    lblProductName = new QLabel(tr("Klangora"), this);
    QFont big = lblProductName->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    lblProductName->setFont(big);
    lblVersion = new QLabel(versionText(), this);
    v->addStretch();
    v->addWidget(lblProductName);
    v->addWidget(lblVersion);
    v->addStretch();
    h->addLayout(v);
    // Presses on the picture and labels go to eventFilter, so a click anywhere on the box closes
    // it.
    for (QWidget* w : {static_cast<QWidget*>(pic), static_cast<QWidget*>(lblProductName),
                       static_cast<QWidget*>(lblVersion)})
        w->installEventFilter(this);
    resize(440, 180);
}

// Any mouse press or key closes the box with accept.
void AboutForm::mousePressEvent(QMouseEvent*) { accept(); }
void AboutForm::keyPressEvent(QKeyEvent*) { accept(); }

bool AboutForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        accept();
        // The press is consumed, so the child does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- support

SupportForm::SupportForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SupportForm"));
    setWindowTitle(tr("Support und Bugfix-Center"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    // Adds a word-wrapped label at the end of the layout and returns it, so the text appears in
    // call order.
    auto text = [this, v](const QString& t) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        v->addWidget(l);
        return l;
    };
    QLabel* l1 = text(tr("Brauchen Sie Hilfe oder haben Sie einen Bug gefunden?"));
    QFont bold = l1->font();
    bold.setBold(true);
    l1->setFont(bold);
    text(tr("Setzen Sie sich mit uns in Verbindung und wir garantieren Ihnen eine Antwort binnen von 24h!"));
    auto* mailRow = new QHBoxLayout;
    mailRow->addWidget(new QLabel(tr("Um uns zu kontaktieren, "), this));
    Label4 = linkLabel(QT_TRANSLATE_NOOP("SupportForm", "klicken Sie hier"), this);
    mailRow->addWidget(Label4);
    mailRow->addStretch();
    v->addLayout(mailRow);
    text(tr("Es öffnet sich Ihr Standard-Mailprogramm mit einer neuen Nachricht an ") +
         QString::fromUtf8(kSupportAddress) + tr("."));
    v->addSpacing(10);
    text(
        tr("Möchten Sie nicht auf unsere Antwort warten müssen, dann versuchen Sie, mit Hilfe der Hilfemeldungen "
           "unter ?->Hilfemeldungen eine Antwort zu finden. Sollte das nicht helfen, stöbern Sie in der "
           "Dokumentation. Um diese zu lesen,"));
    Label7 = linkLabel(QT_TRANSLATE_NOOP("SupportForm", "klicken Sie hier"), this);
    v->addWidget(Label7);
    v->addSpacing(10);
    FrmCloseCb = new QPushButton(tr("Fenster schließen"), this);
    v->addWidget(FrmCloseCb, 0, Qt::AlignRight);
    connect(FrmCloseCb, &QPushButton::clicked, this, &QDialog::accept);
    Label4->installEventFilter(this);
    Label7->installEventFilter(this);
    // The width is fixed; the height is the layout's hint plus 20 px.
    setFixedSize(520, sizeHint().height() + 20);
}

QUrl SupportForm::mailLink() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromUtf8(kSupportAddress));
    // QUrlQuery encodes the translated subject, so spaces and umlauts stay valid in the mailto
    // link.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), tr("Klangora: Support/Bugfix-Meldung"));
    url.setQuery(query);
    return url;
}

void SupportForm::Label4_Click() {
    // openUrl returns false when no mail program takes the link; the message then names the
    // address so the user can write by hand.
    if (!QDesktopServices::openUrl(mailLink()))
        dialogs().message(tr("Das Mailprogramm konnte nicht geöffnet werden. Bitte schreiben Sie Ihre Nachricht an %1.")
                              .arg(QString::fromUtf8(kSupportAddress))
                              .toStdString(),
                          tr("Support und Bugfix-Center").toStdString(), MsgIcon::Warning);
}

void SupportForm::Label7_Click() {
    const QString dir = QString::fromStdString(programDir());
    // An installed copy keeps the manual in share/doc/klangora.
    const std::string installed = documentationFile();
    // An empty documentationFile result means no installed manual, so the program directory is
    // used.
    const QString path = installed.empty() ? dir + QStringLiteral("Dokumentation.pdf") : QString::fromStdString(installed);
    // Checking the file first gives a missing file its own message, apart from a missing PDF
    // viewer.
    if (!QFileInfo(path).isFile()) {
        dialogs().message((tr("Die Dokumentation (Dokumentation.pdf) wurde im Programmverzeichnis ") + dir +
                           tr(" nicht gefunden. Bitte installieren Sie das Programm neu."))
                              .toStdString(),
                          "Support und Bugfix-Center", MsgIcon::Warning);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        dialogs().message(tr("Die Dokumentation (Dokumentation.pdf) konnte nicht geöffnet werden. Es ist kein Programm "
                             "zum Anzeigen von PDF-Dateien eingerichtet.")
                              .toStdString(),
                          tr("Support und Bugfix-Center").toStdString(), MsgIcon::Warning);
}

bool SupportForm::eventFilter(QObject* o, QEvent* e) {
    // Only the release of the left button counts; the event is still passed on to QDialog
    // afterwards.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Label4) Label4_Click();
        else if (o == Label7) Label7_Click();
    }
    return QDialog::eventFilter(o, e);
}
