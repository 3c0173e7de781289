/*
 * Lets the user pick an open song in Combo1, shows that song's stored password in both masked
 * fields, and on Ok stores the typed password in the song. SongChoice keeps the box in step with
 * the open songs and calls Combo1_Click on each choice. It closes the window once no song is open.
 * Ok_Click checks, in order, that both entries match, that every character fits Latin-1, and that
 * a nonempty password passes scrambledFileRecognisable. It then applies the password as one named
 * edit; an empty password removes the protection.
 */
#include "settings/passwortschutzform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialogs.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songregistry.h"
#include "model/songio.h"
#include "settings/latin1text.h"

namespace {
// text: a message marked for the window's translation.
void warn(const char* text) {
    // Shown as a warning box with an empty title; the text is looked up in the
    // "PasswortschutzForm" context, where the QT_TRANSLATE_NOOP markers at the call sites register
    // it.
    dialogs().message(QCoreApplication::translate("PasswortschutzForm", text).toStdString(), "", MsgIcon::Warning);
}
}  // namespace

PasswortschutzForm::PasswortschutzForm(QWidget* parent)
    : ToolWindow("PasswortschutzForm", tr("Mididateien mit Passwörtern schützen"), {520, 260}, Kind::Tool, parent) {
    auto* g = new QGridLayout(this);
    Combo1 = new QComboBox(this);
    g->addWidget(Combo1, 0, 0, 1, 2);
    g->addWidget(new QLabel(tr("Passwort:"), this), 1, 0);
    Text1 = new QLineEdit(this);
    Text1->setEchoMode(QLineEdit::Password);
    // Qt's own mask is a dot; the window shows each character as "*".
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    g->addWidget(Text1, 1, 1);
    g->addWidget(new QLabel(tr("Passwort wiederholen:"), this), 2, 0);
    Text2 = new QLineEdit(this);
    Text2->setEchoMode(QLineEdit::Password);
    // Copies the first field's style sheet, so both fields use the same mask character.
    Text2->setStyleSheet(Text1->styleSheet());
    g->addWidget(Text2, 2, 1);
    Label2 = new QLabel(tr("Achtung! Sollten Sie eine Midi-Datei mit einem Passwort versehen, so wird sie für alle "
                           "anderen Musikprogramme sowie musikabspielenden Programme unlesbar. Der Passwortschutz kann "
                           "dann nur durch dieses Programm wieder entfernt werden."),
                        this);
    Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label2->setWordWrap(true);
    g->addWidget(Label2, 3, 0, 1, 2);
    auto* h = new QHBoxLayout;
    PasswortSchutzDeaktivieren = new QPushButton(tr("Passwortschutz deaktivieren"), this);
    Ok = new QPushButton(tr("Ok"), this);
    Abbrechen = new QPushButton(tr("Abbrechen"), this);
    h->addWidget(PasswortSchutzDeaktivieren);
    h->addStretch();
    h->addWidget(Ok);
    h->addWidget(Abbrechen);
    g->addLayout(h, 4, 0, 1, 2);
    g->setRowStretch(5, 1);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(PasswortSchutzDeaktivieren, &QPushButton::clicked, this, [this] { PasswortSchutzDeaktivieren_Click(); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Registers Ok and Abbrechen as the window's dialog buttons, so its keyboard handling can
    // trigger them.
    setDialogButtons(Ok, Abbrechen);
    // Songs opened, closed or renamed: the box follows, the typed password stays while its song is open.
    songs_ = new SongChoice(this, Combo1);
    songs_->chosen = [this] {
        // With no song left there is nothing to protect, so the window closes instead of showing
        // an empty box.
        if (songRegistry().empty()) closeWindow();
        else Combo1_Click();
    };
    songs_->start();
}

// Null when no song is chosen; each handler below checks for that before reading the song.
SongDocument* PasswortschutzForm::document() const { return songs_->document(); }

// Another song: its own password shows. The lock images are left alone; they show what each song stores.
void PasswortschutzForm::Combo1_Click() {
    const SongDocument* doc = document();
    // The stored bytes are widened back from Latin-1, so a password stored here shows exactly as
    // it was typed.
    const QString pass = doc ? fromLatin1Bytes(doc->song().pass) : QString();
    Text1->setText(pass);
    Text2->setText(pass);
    // The remove button only makes sense when there is a password to clear.
    PasswortSchutzDeaktivieren->setEnabled(!pass.isEmpty());
}

// Only Text1 drives the button; a password typed only into Text2 leaves it disabled.
void PasswortschutzForm::Text1_Change() { PasswortSchutzDeaktivieren->setEnabled(!Text1->text().isEmpty()); }

// Clears the fields only, and the song keeps its password until Ok is pressed. Ok then sees two
// empty entries and stores the empty password, which removes the protection.
void PasswortschutzForm::PasswortSchutzDeaktivieren_Click() {
    Text1->clear();
    Text2->clear();
    PasswortSchutzDeaktivieren->setEnabled(false);
}

bool PasswortschutzForm::Ok_Click() {
    SongDocument* doc = document();
    if (!doc) return false;
    // Compared before conversion, so a mismatch is reported even when the characters would also
    // fail the Latin-1 check.
    if (Text1->text() != Text2->text()) {
        warn(QT_TRANSLATE_NOOP(
            "PasswortschutzForm",
            "Die beiden eingegebenen Passwörter stimmen nicht überein. Bitte geben Sie das Passwort in beide Felder "
            "gleich ein."));
        return false;
    }
    const std::optional<std::string> pass = latin1Bytes(Text1->text());
    if (!pass) {
        warn(QT_TRANSLATE_NOOP(
            "PasswortschutzForm",
            "Das Passwort enthält Zeichen, die nicht gespeichert werden können. Erlaubt sind nur Zeichen des "
            "westeuropäischen Zeichensatzes (Latin-1)."));
        return false;
    }
    // The reader asks for a password only when a file does not begin like a MIDI file.
    if (!pass->empty() && !scrambledFileRecognisable(*pass)) {
        warn(QT_TRANSLATE_NOOP(
            "PasswortschutzForm",
            "Mit diesem Passwort wäre die geschützte Datei beim Öffnen nicht als geschützt zu erkennen. Bitte "
            "wählen Sie ein anderes Passwort."));
        return false;
    }
    // An unchanged password makes no edit and the window still closes, so pressing Ok without
    // changes adds no step.
    if (*pass != doc->song().pass) {
        const QString name = pass->empty() ? tr("Passwortschutz entfernen") : tr("Passwortschutz setzen");
        // The step is named for what it does, either removing or setting the protection. A refused
        // edit leaves the window open with the typed values, so the user can press Ok again.
        if (!doc->edit(name, [&](SongEdit& e) { e.setPassword(*pass); })) {
            warn(QT_TRANSLATE_NOOP(
                "PasswortschutzForm",
                "Der Song ist gerade mit einer anderen Aufgabe beschäftigt. Bitte versuchen Sie es gleich noch "
                "einmal."));
            return false;
        }
    }
    closeWindow();
    return true;
}
