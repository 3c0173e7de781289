/*
 * Implements the Dialogs interface with Qt. Message boxes are built from an icon and a button set,
 * and the clicked button is mapped back to a MsgResult; the other methods wrap the program's own
 * input dialog and Qt's file and colour dialogs. Each dialog is parented to the application's
 * active window, and std::string arguments are converted by q(). A cancelled input or colour
 * dialog gives std::nullopt, while a cancelled file dialog gives an empty string.
 */
#include "app/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "filewindow/inputdialog.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
QWidget* owner() { return QApplication::activeWindow(); }
}  // namespace

MsgResult QtDialogs::message(const std::string& text, const std::string& title, MsgIcon icon,
                             MsgButtons buttons, const std::string& details) {
    QMessageBox box(owner());
    box.setWindowTitle(title.empty() ? QStringLiteral("Klangora") : q(title));
    box.setText(q(text));
    if (!details.empty()) box.setDetailedText(q(details));
    switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
    }
    QAbstractButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr;
    switch (buttons) {
        case MsgButtons::Ok: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
        case MsgButtons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QCoreApplication::translate("QtDialogs", "Abbrechen"), QMessageBox::RejectRole);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QCoreApplication::translate("QtDialogs", "Ja"), QMessageBox::YesRole);
            no = box.addButton(QCoreApplication::translate("QtDialogs", "Nein"), QMessageBox::NoRole);
            break;
        case MsgButtons::YesNoCancel:
            yes = box.addButton(QCoreApplication::translate("QtDialogs", "Ja"), QMessageBox::YesRole);
            no = box.addButton(QCoreApplication::translate("QtDialogs", "Nein"), QMessageBox::NoRole);
            cancel = box.addButton(QCoreApplication::translate("QtDialogs", "Abbrechen"), QMessageBox::RejectRole);
            break;
    }
    // Escape, and closing the box, picks the most negative button present: Cancel, else No, else
    // OK. So YesNo maps Escape to No.
    if (cancel) box.setEscapeButton(cancel);
    else if (no) box.setEscapeButton(no);
    else box.setEscapeButton(ok);
    box.exec();
    // The result is read from the clicked button rather than from exec(), because buttons added by
    // text carry no standard button code.
    QAbstractButton* c = box.clickedButton();
    if (c == yes && yes) return MsgResult::Yes;
    if (c == no && no) return MsgResult::No;
    if (c == ok && ok) return MsgResult::Ok;
    // No listed button was clicked. The result falls back in the same order the escape button was
    // chosen above.
    if (cancel) return MsgResult::Cancel;
    if (no) return MsgResult::No;
    return MsgResult::Ok;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText, char passwordChar) {
    frmInput dlg(owner());
    InputBoxArgs a;
    a.Prompt = q(prompt);
    a.Title = q(title);
    a.Default = q(defaultText);
    // The entry is masked only when passwordChar is non-zero. QChar reads the char as a Latin-1
    // code point.
    if (passwordChar) a.PasswordChar = QString(QChar(passwordChar));
    QString r = dlg.ShowDlg(a);
    // Cancel is asked of the dialog, so an accepted empty answer still returns a value.
    if (dlg.Cancelled()) return std::nullopt;
    return r.toStdString();
}

std::string QtDialogs::openFileName(const std::string& title, const std::string& filter,
                                    const std::string& dir) {
    return QFileDialog::getOpenFileName(owner(), q(title), q(dir), q(filter)).toStdString();
}

std::string QtDialogs::saveFileName(const std::string& title, const std::string& filter,
                                    const std::string& suggested) {
    return QFileDialog::getSaveFileName(owner(), q(title), q(suggested), q(filter)).toStdString();
}

std::optional<uint32_t> QtDialogs::colour(uint32_t initial) {
    // initial is packed as 0x00BBGGRR, with red in the low byte. For example, 0x0000FF80 gives red
    // 0x80, green 0xFF and blue 0.
    QColor init(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    QColor c = QColorDialog::getColor(init, owner(), QCoreApplication::translate("QtDialogs", "Farbe wählen"));
    if (!c.isValid()) return std::nullopt;
    // The colour is packed back in the same red-low order, so it round-trips with initial.
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}
