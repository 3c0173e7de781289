/*
 * Builds a modal one-line input dialog whose controls are laid out in twips (1/1440 inch) and
 * converted to pixels with the widget's logical DPI. ShowDlg merges each set InputBoxArgs field
 * over the dialog's own properties for that call only, runs exec(), and returns the typed text, or
 * "" when cancelled. cancelled_ is cleared by ShowDlg and OK and set by reject and closeEvent, and
 * it alone decides whether Value is updated. After each run, ShowDlg stores the dialog's position
 * back into XPos/YPos unless the call gave one, so the next showing reopens there.
 */
#include "filewindow/inputdialog.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <cmath>

namespace {
// A widget that reports no positive logical DPI is treated as 96 dots per inch, so the twip
// conversion never yields zero-sized controls.
double dpiX(const QWidget* w) { return w->logicalDpiX() > 0 ? w->logicalDpiX() : 96; }
double dpiY(const QWidget* w) { return w->logicalDpiY() > 0 ? w->logicalDpiY() : 96; }
// Twips to pixels, rounded: at 96 dpi one inch is 1440 twips and 96 px, so 105 twips gives
// lround(105 × 96 / 1440) = 7 px.
int tw(double twips, double dpi) { return int(std::lround(twips * dpi / 1440.0)); }
}  // namespace

frmInput::frmInput(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Title"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    const double dx = dpiX(this), dy = dpiY(this);
    auto box = [&](QWidget* w, int x, int y, int wd, int ht) {
        w->setGeometry(tw(x, dx), tw(y, dy), tw(wd, dx), tw(ht, dy));
    };
    lbl = new QLabel(QStringLiteral("Prompt"), this);
    lbl->setWordWrap(true);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label fills the area left of the button column; at 96 dpi 4050 × 1170 twips is 270 × 78
    // px.
    box(lbl, 105, 150, 4050, 1170);
    txt = new QLineEdit(this);
    // The text box runs below the label across the whole width; its right edge (105 + 5175 = 5280)
    // lines up with the buttons' right edge (4290 + 990).
    box(txt, 105, 1380, 5175, 300);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    box(cmdOK, 4290, 150, 990, 345);
    cmdCancel = new QPushButton(tr("Abbrechen"), this);
    box(cmdCancel, 4290, 555, 990, 345);
    cmdHelp = new QPushButton(tr("Hilfe"), this);
    box(cmdHelp, 4290, 960, 990, 345);
    // OK is the default button, so Enter in the text box accepts; Cancel and Help never become
    // default when focused.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel->setAutoDefault(false);
    cmdHelp->setAutoDefault(false);
    // OK clears cancelled_ before accept(), so ShowDlg takes the typed text as the answer.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cancelled_ = false; accept(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmInput::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmInput::openHelp);
    // The fixed size is 5385 × 1785 twips, 359 × 119 px at 96 dpi.
    setFixedSize(tw(5385, dx), tw(1785, dy));
}

// Zero is accepted and means "no limit" when ShowDlg falls back to this property.
bool frmInput::setMaxLength(int32_t v) {
    if (v < 0) return false;
    maxLength_ = v;
    return true;
}

// Cancel and Escape both come here (QDialog sends Escape to reject), so ShowDlg returns "" and
// leaves Value unchanged.
void frmInput::reject() {
    cancelled_ = true;
    QDialog::reject();
}

void frmInput::closeEvent(QCloseEvent* e) {
    cancelled_ = true;
    QDialog::closeEvent(e);
}

void frmInput::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        // F1 only opens help while the Help button is visible, i.e. a help file is set; the key is
        // consumed either way.
        if (cmdHelp->isVisible()) openHelp();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmInput::openHelp() {
    // A path made only of spaces counts as no help file.
    if (helpFileNow_.trimmed().isEmpty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(helpFileNow_.trimmed()));
}

QString frmInput::ShowDlg(const InputBoxArgs& a) {
    cancelled_ = false;
    // The desktop's viewer opens the help file; it has no notion of topic numbers.
    helpFileNow_ = a.HelpFile.value_or(HelpFile);
    cmdHelp->setVisible(!helpFileNow_.trimmed().isEmpty());
    lbl->setText(a.Prompt.value_or(Prompt));
    // Only the first character of a given PasswordChar counts; a given empty one turns masking off
    // even when the property holds a character.
    QString pc = a.PasswordChar ? a.PasswordChar->left(1) : passwordChar_;
    if (pc.isEmpty()) {
        txt->setEchoMode(QLineEdit::Normal);
    } else {
        txt->setEchoMode(QLineEdit::Password);
        // Qt draws its own mask character; use the one asked for.
        txt->setStyleSheet(QStringLiteral("lineedit-password-character: %1").arg(pc.at(0).unicode()));
    }
    QString text = a.Default.value_or(Value);
    int32_t limit = 0;
    // A MaxLength argument of 0 or less means no limit even if the property has one; only an unset
    // argument falls back to maxLength_. Example: MaxLength 5 and Default "abcdefgh" puts "abcde"
    // in the box and limits typing to 5 characters. Without a limit the box takes 32767.
    if (a.MaxLength && *a.MaxLength > 0) limit = *a.MaxLength;
    else if (!a.MaxLength && maxLength_ != 0) limit = maxLength_;
    if (limit > 0) {
        text = text.left(limit);
        txt->setMaxLength(limit);
    } else {
        txt->setMaxLength(32767);
    }
    txt->setText(text);
    txt->selectAll();
    auto caption = [](const std::optional<QString>& arg, const QString& prop, const QString& def) {
        // A non-empty argument wins; an empty argument skips the property and gives the default;
        // an unset argument uses the property when it is non-empty.
        if (arg && !arg->isEmpty()) return *arg;
        if (!arg && !prop.isEmpty()) return prop;
        return def;
    };
    cmdOK->setText(caption(a.CaptionOK, CaptionOK, QStringLiteral("OK")));
    cmdCancel->setText(caption(a.CaptionCancel, CaptionCancel, tr("Abbrechen")));
    cmdHelp->setText(caption(a.CaptionHelp, CaptionHelp, tr("Hilfe")));
    setWindowTitle(a.Title.value_or(Title));

    const double dx = dpiX(this), dy = dpiY(this);
    QScreen* scr = QGuiApplication::primaryScreen();
    // Centring uses the primary screen's full geometry, or 1024 × 768 when there is no screen.
    QRect avail = scr ? scr->geometry() : QRect(0, 0, 1024, 768);
    int left, top;
    if (a.XPos) left = tw(*a.XPos, dx);
    else if (XPos) left = tw(*XPos, dx);
    else left = avail.x() + (avail.width() - frameGeometry().width()) / 2;
    if (a.YPos) top = tw(*a.YPos, dy);
    else if (YPos) top = tw(*YPos, dy);
    else top = avail.y() + (avail.height() - frameGeometry().height()) / 2;
    // Re-parenting passes the current window flags, so the dialog stays a top-level dialog instead
    // of becoming a child widget.
    if (a.OwnerForm) setParent(a.OwnerForm, windowFlags());
    move(left, top);
    txt->setFocus();

    exec();

    QString result;
    // Value is updated only when the dialog ended through OK.
    if (!cancelled_) {
        Value = txt->text();
        result = Value;
    }
    // The position is remembered in twips only when the call gave none: x = 200 px at 96 dpi is
    // stored as 3000.
    if (!a.XPos) XPos = pos().x() * 1440.0 / dx;
    if (!a.YPos) YPos = pos().y() * 1440.0 / dy;
    hide();
    return result;
}

// A new dialog for each call, so property changes never carry over between calls.
QString ShowInputBox(const InputBoxArgs& a) {
    frmInput dlg;
    return dlg.ShowDlg(a);
}
