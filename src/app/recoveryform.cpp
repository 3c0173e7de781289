// The recovery window at start and the recovery of the songs it lists.
#include "app/recoveryform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/appstate.h"
#include "app/recoverykeeper.h"
#include "core/dialogs.h"
#include "filewindow/fileform.h"
#include "model/model.h"

namespace {

// Paths in the copy are stored as file-system bytes; decodeName turns them into displayable text.
QString shown(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// When the copy recorded no song name, the copy file's own name is shown instead.
QString songName(const RecoveryCopy& c) {
    return c.info.fileName.empty() ? QFileInfo(shown(c.path)).fileName() : shown(c.info.fileName);
}

// The time recorded in the copy is used when positive; otherwise the copy file's modification time
// is used. Either is shown in local time.
QString copyTime(const RecoveryCopy& c) {
    const QDateTime t = c.info.savedAt > 0 ? QDateTime::fromSecsSinceEpoch(c.info.savedAt)
                                           : QFileInfo(shown(c.path)).lastModified();
    return t.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// While a copy is read, the password question names the song it is for; a copy without a password
// never asks (a damaged one is not taken for a scrambled file).
class RecoveryPasswordPrompt {
public:
    // Replaces the model's password hook for this object's lifetime. saved_ keeps the previous
    // hook for the destructor, and copying is deleted so only one object restores it.
    RecoveryPasswordPrompt(const RecoveryCopy& c) : saved_(modelHooks().askPassword) {
        if (!c.info.password) {
            modelHooks().askPassword = [](const std::string&, const std::string&) { return std::string(); };
            return;
        }
        const std::string prompt =
            QCoreApplication::translate("RecoveryForm",
                                        "Die Wiederherstellungskopie von '%1' ist mit einem Passwort "
                                        "geschützt. Bitte geben Sie das Passwort des Songs ein.")
                .arg(songName(c))
                .toStdString();
        // The prompt is captured by value because the hook is called after this constructor
        // returns. The caller's title is kept, and only the prompt text is replaced.
        modelHooks().askPassword = [prompt](const std::string&, const std::string& title) {
            const std::optional<std::string> answer = dialogs().input(prompt, title, {}, '*');
            // Passwords are 8-bit characters, as the password window stores them.
            return answer ? QString::fromStdString(*answer).toLatin1().toStdString() : std::string();
        };
    }
    ~RecoveryPasswordPrompt() { modelHooks().askPassword = saved_; }
    RecoveryPasswordPrompt(const RecoveryPasswordPrompt&) = delete;
    RecoveryPasswordPrompt& operator=(const RecoveryPasswordPrompt&) = delete;

private:
    std::function<std::string(const std::string&, const std::string&)> saved_;
};

}  // namespace

// Adds one row per copy, in the order given. The list takes neither selection nor focus, since
// every button acts on all rows at once.
RecoveryForm::RecoveryForm(const std::vector<RecoveryCopy>& copies, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RecoveryForm"));
    setWindowTitle(tr("Wiederherstellen"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Klangora wurde zuletzt nicht ordnungsgemäß beendet. Von diesen Songs gibt es ungespeicherte Änderungen, "
           "die sich wiederherstellen lassen. Wiederhergestellte Songs öffnen sich unter ihrem bisherigen Namen und "
           "sind noch nicht gespeichert."),
        this);
    intro->setWordWrap(true);
    v->addWidget(intro);

    CopiesLst = new QTreeWidget(this);
    CopiesLst->setObjectName(QStringLiteral("CopiesLst"));
    CopiesLst->setRootIsDecorated(false);
    CopiesLst->setSelectionMode(QAbstractItemView::NoSelection);
    CopiesLst->setFocusPolicy(Qt::NoFocus);
    CopiesLst->setHeaderLabels({tr("Name"), tr("Ursprünglicher Pfad"), tr("Kopie vom"), tr("Zustand")});
    for (const RecoveryCopy& c : copies) {
        // The state column holds the damage text, or "vollständig" for a whole copy. The password
        // note is appended in either case.
        QString state = c.damage.empty() ? tr("vollständig") : QString::fromStdString(c.damage);
        if (c.info.password) state += tr(", passwortgeschützt");
        const QString where =
            c.info.untitled ? tr("(neu, noch nicht gespeichert)") : shown(c.info.filePath + c.info.fileName);
        auto* item = new QTreeWidgetItem(CopiesLst, {songName(c), where, copyTime(c), state});
        item->setToolTip(1, where);
        item->setToolTip(3, state);
        if (!c.damage.empty()) item->setForeground(3, QColor(0xb0, 0x20, 0x20));
    }
    // Columns are sized to their contents first, because the window width below is summed from
    // them.
    for (int col = 0; col < 4; ++col) CopiesLst->resizeColumnToContents(col);
    CopiesLst->header()->setStretchLastSection(true);
    v->addWidget(CopiesLst, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RecoverCb = new QPushButton(tr("Wiederherstellen"), this);
    LaterCb = new QPushButton(tr("Später"), this);
    DiscardCb = new QPushButton(tr("Verwerfen"), this);
    RecoverCb->setToolTip(tr("Alle aufgeführten Songs öffnen"));
    LaterCb->setToolTip(tr("Die Kopien behalten und beim nächsten Start wieder fragen"));
    DiscardCb->setToolTip(tr("Die Kopien löschen; die ungespeicherten Änderungen gehen verloren"));
    buttons->addWidget(RecoverCb);
    buttons->addWidget(LaterCb);
    buttons->addWidget(DiscardCb);
    v->addLayout(buttons);
    // Enter recovers them all.
    RecoverCb->setDefault(true);
    RecoverCb->setFocus();

    connect(RecoverCb, &QPushButton::clicked, this, [this] {
        choice_ = Recover;
        accept();
    });
    connect(LaterCb, &QPushButton::clicked, this, [this] { reject(); });
    connect(DiscardCb, &QPushButton::clicked, this, [this] { DiscardCb_Click(); });
    // Wide enough for every column, the damage messages too, where the screen allows.
    int wanted = 40;
    // Adds 8 px per column to a 40 px base. For example, columns of 120, 300, 130 and 150 give 40
    // + 700 + 32 = 772.
    for (int col = 0; col < 4; ++col) wanted += CopiesLst->columnWidth(col) + 8;
    // Without a screen, an area of 1280 by 800 is assumed.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // The width is held between 640 and nine tenths of the screen width. On a 1920-pixel screen,
    // 772 stays 772 and 2000 becomes 1728.
    resize(std::clamp(wanted, 640, screen.width() * 9 / 10), 280);
}

// Closing the window, Escape and the "Später" button all end here, so each records Later.
void RecoveryForm::reject() {
    choice_ = Later;
    QDialog::reject();
}

// Discard only takes effect after a Yes answer. No leaves the window open and choice_ unchanged.
void RecoveryForm::DiscardCb_Click() {
    if (dialogs().message(tr("Sollen die Wiederherstellungskopien gelöscht werden? Die ungespeicherten Änderungen "
                             "dieser Songs gehen dann endgültig verloren.")
                              .toStdString(),
                          tr("Wiederherstellen").toStdString(), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    choice_ = Discard;
    accept();
}

// Returns null when recovery is off, when no copies are left, or when the user chose Later or
// Discard.
std::unique_ptr<LeftoverCopies> askRecoveryAtStart(RecoveryKeeper& keeper) {
    if (!keeper.active()) return nullptr;
    // Claims the copies left under the root, passing this process's own folder. They stay claimed
    // for as long as left lives.
    std::unique_ptr<LeftoverCopies> left = LeftoverCopies::claim(keeper.root(), keeper.folder()->dir());
    if (left->empty()) return nullptr;
    RecoveryForm form(left->copies());
    form.exec();
    switch (form.choice()) {
        // Ownership passes to the caller, so the claim lasts until the songs are recovered.
        case RecoveryForm::Recover: return left;
        case RecoveryForm::Discard: left->discardAll(); return nullptr;
        case RecoveryForm::Later: break;
    }
    return nullptr;  // the locks go, the copies stay for the next start
}

// Each copy is loaded on its own. A failure is reported and skipped, so the remaining copies still
// open.
void recoverSongs(LeftoverCopies& copies, RecoveryKeeper& keeper) {
    bool any = false;
    // An index is used because copies.adopt takes the copy's position.
    for (size_t i = 0; i < copies.copies().size(); ++i) {
        const RecoveryCopy& c = copies.copies()[i];
        const QString name = songName(c);
        auto song = std::make_shared<File>();
        // The writer keeps track 1 free of channel events; a damaged copy is shown as it is, without a question.
        song->doNotCheckFirstTrack = true;
        bool ok = false;
        {
            RecoveryPasswordPrompt prompt(c);
            // An empty byte buffer counts as a failed load, and the loader is not called.
            ok = !c.songBytes.empty() && song->loadFromBytes(c.songBytes);
        }
        if (!ok) {
            QString text =
                QCoreApplication::translate("RecoveryForm", "Der Song '%1' konnte nicht wiederhergestellt werden.")
                    .arg(name);
            // The loader's error is preferred. The damage noted when the copy was read is used
            // only when the loader gave none.
            const std::string why = !song->lastError.empty() ? song->lastError : c.damage;
            if (!why.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(why);
            text += QStringLiteral("\n\n") +
                    QCoreApplication::translate("RecoveryForm",
                                                "Die Wiederherstellungskopie \"%1\" bleibt erhalten und wird beim "
                                                "nächsten Start wieder angeboten.")
                        .arg(shown(c.path));
            dialogs().message(text.toStdString(),
                              QCoreApplication::translate("RecoveryForm", "Wiederherstellen").toStdString(),
                              MsgIcon::Warning);
            continue;
        }
        // Both the input and output paths come from the copy, so a save writes to the original
        // location.
        song->filePath = c.info.filePath;
        song->filePathOut = c.info.filePath;
        song->fileNameOut = c.info.fileName.empty() ? name.toStdString() : c.info.fileName;
        SongDocument* doc = showSong(song);
        // A song also counts as untitled when the copy had no file name, because its name then
        // came from the copy file.
        doc->untitled = c.info.untitled || c.info.fileName.empty();
        // The copy moves into this process's folder and the keeper takes over its path. Later
        // changes then overwrite that file, and a save or close removes it.
        keeper.adopt(doc, copies.adopt(i, *keeper.folder()));
        doc->markUnsaved();
        if (FileForm* form = fileFormOf(doc)) form->LadeGeneralInformation();
        any = true;
        // A damaged song still opens. The warning comes after the song is shown, and it names both
        // the copy's damage and the loader's.
        if (!c.damage.empty() || song->damaged) {
            QString text =
                QCoreApplication::translate("RecoveryForm", "Die Wiederherstellungskopie von '%1' ist nicht vollständig.")
                    .arg(name);
            if (!c.damage.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(c.damage);
            if (song->damaged) text += QStringLiteral("\n\n") + QString::fromStdString(damageMessage(*song));
            dialogs().message(text.toStdString(),
                              QCoreApplication::translate("RecoveryForm", "Wiederherstellen").toStdString(),
                              MsgIcon::Warning);
        }
    }
    // The tree view and song menus are refreshed once, and only if at least one song opened.
    if (any) {
        RefreshTreeView();
        enableSongMenus();
    }
}
