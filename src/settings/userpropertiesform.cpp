/*
 * Edits the user settings in a two-panel window: note hotkeys on one panel, note colours, growth
 * speed, recovery copies, backup file and language on the other. The hotkey list and the note list
 * are two parallel list widgets whose rows belong together by index; adding, replacing and
 * deleting always change both at the same row, and selecting a row in either list selects it in
 * both. Colours live as a property on their buttons until Ok. Ok checks everything first, then
 * writes all values to the shared settings at once and signals the change.
 */
#include "settings/userpropertiesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/shell.h"
#include "settings/latin1text.h"

namespace {

// Shows a translated warning; text must be one of the untranslated source strings marked with
// QT_TRANSLATE_NOOP under the same context, or it is shown untranslated.
void warn(const char* text) {
    dialogs().message(QCoreApplication::translate("UserPropertiesForm", text).toStdString(), "", MsgIcon::Warning);
}

const char* const kEmptyKey =
    QT_TRANSLATE_NOOP("UserPropertiesForm", "Bitte geben Sie ein Zeichen in das Feld 'HotKey' ein");
// Both "Hinzufügen" and "Ersetzen" refuse the same characters, so both name them all.
const char* const kReservedKey = QT_TRANSLATE_NOOP(
    "UserPropertiesForm",
    "Die HotKeys c, d, e, f, g, a, h, C, D, E, F, G, A, H, 1, 2, 3, 4, 5, 6, die Leertaste und Steuerzeichen sind "
    "vorreserviert. Benutzen Sie die Buchstaben, um eine Note der aktuellen Oktave (Oktave, in der sich der "
    "blinkende Positionsanzeiger befindet) zu erstellen. Die Zeichen entsprechen der standartisierten "
    "Noten-Nomenklatur und erzeugen eine entsprechende Note. Mit Hilfe der Zahlen 1 bis 6 können Sie eine Note der "
    "Längen 1 bis 6 in der aktuellen Notenlinie erstellen (Position des Positionsanzeigers).");
const char* const kNotLatin1Key = QT_TRANSLATE_NOOP(
    "UserPropertiesForm", "Als HotKey sind nur Zeichen des westeuropäischen Zeichensatzes (Latin-1) möglich.");

// Uses the same context as warn, so the one message serves both the add and the replace check.
QString duplicateMessage(QChar c) {
    return QCoreApplication::translate("UserPropertiesForm",
                                       "Dem Hotkey '%1' ist schon eine Note zugeordnet. Der HotKey muss eindeutig sein.")
        .arg(c);
}

// A row of the note list: the note's text, its number beside it.
void addNoteRow(QListWidget* list, int note) {
    // The note number goes into UserRole; selectRow and OkCb_Click read it back from there rather
    // than parsing the row text.
    auto* item = new QListWidgetItem(fromLatin1Bytes(noteTextOf(note)), list);
    item->setData(Qt::UserRole, note);
}

// Stored colours keep red in the low byte, green in the next and blue in the third: 0x0000FF gives
// QColor(255, 0, 0) and 0xFF0000 gives QColor(0, 0, 255). Any top byte is ignored.
QColor qColour(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

bool isReservedHotKey(QChar c) {
    static const QString reserved = QStringLiteral("cdefgahCDEFGAH123456 ");
    const char16_t u = c.unicode();
    // Refuses C0 controls below 0x20, DEL and the C1 range 0x7F..0x9F, then the listed note
    // letters, digits 1 to 6 and the space. For example 'b' passes while 'h' and 'H' are refused,
    // because the check is case-sensitive.
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || reserved.contains(c);
}

UserPropertiesForm::UserPropertiesForm(QWidget* parent)
    : ToolWindow("UserPropertiesForm", tr("Benutzereinstellungen"), {520, 480}, Kind::Companion, parent) {
    buildControls();

    // Items are added in note order, so a combo index always equals its note number; selectRow and
    // AddCb_Click rely on this.
    for (int n = 0; n < 128; ++n) NoteCmb->addItem(fromLatin1Bytes(noteTextOf(n)));
    NoteCmb->setCurrentIndex(0);
    // Row i of HotKeyLst and row i of NoteLst are built together from the same entry, which sets
    // up the parallel-row rule the handlers keep.
    for (const HotKey& h : hotKeys) {
        HotKeyLst->addItem(QString(QChar(char16_t(h.key))));
        addNoteRow(NoteLst, h.note);
    }
    setColour(MarkedColCb, markedNoteColour);
    setColour(UnmarkedColCb, unmarkedNoteColour);
    Slider1->setValue(growthSpeed);
    // A stored interval of 0 means off; the spin box then shows the default value, disabled, so
    // switching the option on starts from a sensible value.
    RecoveryChk->setChecked(recoveryInterval > 0);
    RecoverySpin->setValue(recoveryInterval > 0 ? recoveryInterval : defaultRecoveryInterval);
    RecoverySpin->setEnabled(recoveryInterval > 0);
    BackupChk->setChecked(keepBackupFile);
    // The combo index is the stored LanguageSetting value, so the item order in buildControls must
    // match that enum.
    SpracheCmb->setCurrentIndex(int(languageSetting));
    connect(RecoveryChk, &QCheckBox::toggled, RecoverySpin, &QSpinBox::setEnabled);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // Either list may change row; both go through selectRow, which moves the other list to the
    // same row.
    connect(HotKeyLst, &QListWidget::currentRowChanged, this, [this](int r) { selectRow(r); });
    connect(NoteLst, &QListWidget::currentRowChanged, this, [this](int r) { selectRow(r); });
    connect(AddCb, &QPushButton::clicked, this, [this] { AddCb_Click(); });
    connect(ReplaceCb, &QPushButton::clicked, this, [this] { ReplaceCb_Click(); });
    connect(DeleteCb, &QPushButton::clicked, this, [this] { DeleteCb_Click(); });
    connect(MarkedColCb, &QPushButton::clicked, this, [this] { chooseColour(MarkedColCb); });
    connect(UnmarkedColCb, &QPushButton::clicked, this, [this] { chooseColour(UnmarkedColCb); });
    connect(OkCb, &QPushButton::clicked, this, [this] { OkCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(OkCb, AbbrechenCb);
    HotKeyTxt->installEventFilter(this);
    HotKeyLst->installEventFilter(this);
    NoteLst->installEventFilter(this);
}

void UserPropertiesForm::buildControls() {
    auto* top = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(tr("Hotkeys"));
    TabStrip1->addTab(tr("Sonstiges"));
    top->addWidget(TabStrip1);
    panels = new QStackedWidget(this);
    top->addWidget(panels, 1);

    auto* hot = new QWidget(panels);
    hot->setObjectName(QStringLiteral("HotKeyPic"));
    auto* g = new QGridLayout(hot);
    auto* explain = new QLabel(
        tr("Mit den hier festgelegten Tasten erstellen Sie im Noteneditor (Registerkarte \"Noten\" des Dateifensters "
           "oder Beat-Fenster) eine Note in der Länge, deren Schaltfläche unter \"Noten einfügen\" weiß "
           "hervorgehoben ist. Legen Sie fest, welche Taste welche Note erzeugt."),
        hot);
    explain->setWordWrap(true);
    g->addWidget(explain, 0, 0, 1, 3);
    g->addWidget(new QLabel(tr("HotKey:"), hot), 1, 0);
    HotKeyTxt = new QLineEdit(hot);
    // At most one character is accepted, so the text is either empty or the single key checked by
    // checkTypedKey.
    HotKeyTxt->setMaxLength(1);
    HotKeyTxt->setFixedWidth(60);
    g->addWidget(HotKeyTxt, 1, 1);
    g->addWidget(new QLabel(tr("Note:"), hot), 2, 0);
    NoteCmb = new QComboBox(hot);
    g->addWidget(NoteCmb, 2, 1);
    auto* bs = new QVBoxLayout;
    AddCb = new QPushButton(tr("Hinzufügen"), hot);
    ReplaceCb = new QPushButton(tr("Ersetzen"), hot);
    DeleteCb = new QPushButton(tr("Löschen"), hot);
    bs->addWidget(AddCb);
    bs->addWidget(ReplaceCb);
    bs->addWidget(DeleteCb);
    bs->addStretch();
    // The button column spans rows 1 to 4, beside the key, the note and the two lists.
    g->addLayout(bs, 1, 2, 4, 1);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("HotKey"), hot), 0, 0);
    lists->addWidget(new QLabel(tr("Note"), hot), 0, 1);
    HotKeyLst = new QListWidget(hot);
    NoteLst = new QListWidget(hot);
    lists->addWidget(HotKeyLst, 1, 0);
    lists->addWidget(NoteLst, 1, 1);
    g->addLayout(lists, 3, 0, 2, 2);
    g->setRowStretch(4, 1);
    panels->addWidget(hot);

    auto* other = new QWidget(panels);
    other->setObjectName(QStringLiteral("SonstigesPic"));
    auto* v = new QVBoxLayout(other);
    MarkedColCb = new QPushButton(tr("Farbe markierter Noten"), other);
    UnmarkedColCb = new QPushButton(tr("Farbe nicht markierter Noten"), other);
    v->addWidget(MarkedColCb);
    v->addWidget(UnmarkedColCb);
    v->addSpacing(12);
    v->addWidget(new QLabel(tr("Notenwachsgeschwindigkeit beim Drücken der Leertaste"), other));
    Slider1 = new QSlider(Qt::Horizontal, other);
    // This range bounds the growthSpeed that OkCb_Click takes over from the slider.
    Slider1->setRange(1, 50);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    v->addWidget(Slider1);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("sehr langsam"), other));
    ends->addStretch();
    ends->addWidget(new QLabel(tr("sehr schnell"), other));
    v->addLayout(ends);
    v->addSpacing(12);
    auto* recovery = new QHBoxLayout;
    RecoveryChk = new QCheckBox(tr("Wiederherstellungskopien anlegen, spätestens nach"), other);
    RecoverySpin = new QSpinBox(other);
    // 10 to 600 seconds matches the tooltip's 10 seconds to 10 minutes.
    RecoverySpin->setRange(10, 600);
    RecoverySpin->setSingleStep(10);
    RecoverySpin->setSuffix(tr(" Sekunden"));
    RecoveryChk->setToolTip(
        tr("Nach einem Absturz bietet Klangora beim nächsten Start die Songs mit ihren "
           "ungespeicherten Änderungen wieder an (10 Sekunden bis 10 Minuten)."));
    recovery->addWidget(RecoveryChk);
    recovery->addWidget(RecoverySpin);
    recovery->addStretch();
    v->addLayout(recovery);
    BackupChk = new QCheckBox(tr("Beim ersten Speichern die alte Datei als NAME.mid.bak behalten"), other);
    v->addWidget(BackupChk);
    v->addSpacing(12);
    auto* language = new QHBoxLayout;
    language->addWidget(new QLabel(tr("Sprache"), other));
    SpracheCmb = new QComboBox(other);
    SpracheCmb->setObjectName(QStringLiteral("SpracheCmb"));
    // Each language under its own name.
    SpracheCmb->addItems({tr("Automatisch"), QStringLiteral("Deutsch"), QStringLiteral("English")});
    SpracheCmb->setToolTip(tr("Automatisch: Englisch, wenn die Spracheinstellung des Systems Englisch verlangt, "
                              "sonst Deutsch."));
    language->addWidget(SpracheCmb);
    language->addStretch();
    v->addLayout(language);
    v->addWidget(new QLabel(tr("Die Sprache wechselt beim nächsten Start von Klangora."), other));
    v->addStretch();
    panels->addWidget(other);

    OkCb = new QPushButton(tr("Ok"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);
    top->addLayout(buttonRow({OkCb, AbbrechenCb}));
}

void UserPropertiesForm::TabStrip1_Click() { panels->setCurrentIndex(TabStrip1->currentIndex()); }

void UserPropertiesForm::selectRow(int row) {
    // Also filters out -1, which the lists report when the current row is cleared.
    if (row < 0 || row >= HotKeyLst->count()) return;
    // Without the blockers, setting the row of one list would fire currentRowChanged and call
    // selectRow again from inside itself.
    const QSignalBlocker b1(HotKeyLst), b2(NoteLst);
    HotKeyLst->setCurrentRow(row);
    NoteLst->setCurrentRow(row);
    HotKeyTxt->setText(HotKeyLst->item(row)->text());
    // The stored note number doubles as the combo index because the combo holds notes 0 to 127 in
    // order.
    NoteCmb->setCurrentIndex(NoteLst->item(row)->data(Qt::UserRole).toInt());
}

bool UserPropertiesForm::checkTypedKey(QChar& c) {
    const QString t = HotKeyTxt->text();
    if (t.isEmpty()) {
        warn(kEmptyKey);
        return false;
    }
    // c is written only after the emptiness check, so a caller sees a usable character only when
    // true is returned.
    c = t.at(0);
    if (isReservedHotKey(c)) {
        warn(kReservedKey);
        return false;
    }
    // hotkeys.ini keeps 8-bit character codes.
    if (c.unicode() > 0xFF) {
        warn(kNotLatin1Key);
        return false;
    }
    return true;
}

void UserPropertiesForm::AddCb_Click() {
    QChar c;
    if (!checkTypedKey(c)) return;
    // The comparison is exact text, so 'x' and 'X' count as different keys.
    for (int i = 0; i < HotKeyLst->count(); ++i)
        if (HotKeyLst->item(i)->text() == QString(c)) {
            dialogs().message(duplicateMessage(c).toStdString(), "", MsgIcon::Warning);
            return;
        }
    HotKeyLst->addItem(QString(c));
    // The new note row takes the combo index as its note number, keeping both lists the same
    // length.
    addNoteRow(NoteLst, NoteCmb->currentIndex());
    // Focus and selection return to the key box, so the next typed key overwrites the last one.
    HotKeyTxt->setFocus();
    HotKeyTxt->selectAll();
}

void UserPropertiesForm::ReplaceCb_Click() {
    QChar c;
    if (!checkTypedKey(c)) return;
    const int row = HotKeyLst->currentRow();
    // Requires a current row that is still selected; after a delete the current row is -1, so a
    // row has to be picked again first.
    if (row < 0 || !HotKeyLst->item(row)->isSelected()) return;
    for (int i = 0; i < HotKeyLst->count(); ++i)
        if (i != row && HotKeyLst->item(i)->text() == QString(c)) {
            dialogs().message(duplicateMessage(c).toStdString(), "", MsgIcon::Warning);
            return;
        }
    HotKeyLst->item(row)->setText(QString(c));
    // The combo text comes from noteTextOf, the same source addNoteRow uses, so replaced and added
    // rows read alike.
    NoteLst->item(row)->setText(NoteCmb->currentText());
    NoteLst->item(row)->setData(Qt::UserRole, NoteCmb->currentIndex());
    HotKeyTxt->setFocus();
    HotKeyTxt->selectAll();
}

void UserPropertiesForm::DeleteCb_Click() {
    const int row = HotKeyLst->currentRow();
    if (row < 0 || !HotKeyLst->item(row)->isSelected()) return;
    // takeItem moves the current row of each list; blocking signals keeps selectRow from running
    // halfway through, while one list has already lost its row.
    const QSignalBlocker b1(HotKeyLst), b2(NoteLst);
    delete HotKeyLst->takeItem(row);
    delete NoteLst->takeItem(row);
    // With no current row left, Replace and Delete stay inert until the user selects again.
    HotKeyLst->setCurrentRow(-1);
    NoteLst->setCurrentRow(-1);
}

uint32_t UserPropertiesForm::colourOf(const QPushButton* button) const {
    // Reads the colour stored by setColour; toUInt gives 0 when the property was never set.
    return button->property("colour").toUInt();
}

void UserPropertiesForm::setColour(QPushButton* button, uint32_t colour) {
    button->setProperty("colour", colour);
    const QColor c = qColour(colour);
    // Text turns white on dark backgrounds: 0x000080 gives QColor(128, 0, 0), whose qGray is
    // 128*11/32 = 44, below 128.
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                              .arg(c.name(), qGray(c.rgb()) < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

void UserPropertiesForm::chooseColour(QPushButton* button) {
    // A cancelled dialog returns nullopt and the button keeps its colour; the mask keeps only the
    // three colour bytes.
    if (const std::optional<uint32_t> c = dialogs().colour(colourOf(button))) setColour(button, *c & 0xFFFFFF);
}

bool UserPropertiesForm::OkCb_Click() {
    // Everything is checked before anything is taken over.
    if (HotKeyLst->count() == 0) {
        warn(QT_TR_NOOP("Es muss mindestens ein HotKey definiert sein. Es wurden keine Veränderungen gespeichert."));
        return false;
    }
    // Both colours are compared as stored values, so two buttons with the same three channel bytes
    // are refused.
    if (colourOf(MarkedColCb) == colourOf(UnmarkedColCb)) {
        warn(QT_TR_NOOP("Die Farbe für markierte Noten darf nicht gleich der Farbe für nicht markierte Noten sein."));
        return false;
    }
    std::vector<HotKey> keys;
    for (int i = 0; i < HotKeyLst->count(); ++i)
        keys.push_back({int(HotKeyLst->item(i)->text().at(0).unicode()), NoteLst->item(i)->data(Qt::UserRole).toInt()});
    hotKeys = std::move(keys);
    hotKeysChanged = true;
    markedNoteColour = colourOf(MarkedColCb);
    unmarkedNoteColour = colourOf(UnmarkedColCb);
    growthSpeed = Slider1->value();
    // An unchecked box stores 0, the same value the constructor reads as off.
    recoveryInterval = RecoveryChk->isChecked() ? clampRecoveryInterval(RecoverySpin->value()) : 0;
    keepBackupFile = BackupChk->isChecked();
    languageSetting = LanguageSetting(SpracheCmb->currentIndex());
    // Marks are kept apart from colours: the note editors just paint again.
    userSettingsChanged();
    // Reached only after both checks pass; a refused Ok returns earlier and leaves the window and
    // the settings untouched.
    closeWindow();
    return true;
}

bool UserPropertiesForm::eventFilter(QObject* o, QEvent* e) {
    if (o == HotKeyTxt && e->type() == QEvent::FocusIn) {
        // After the focus event the line edit places its cursor: select afterwards.
        QTimer::singleShot(0, HotKeyTxt, [this] { HotKeyTxt->selectAll(); });
    } else if ((o == HotKeyLst || o == NoteLst) && e->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        // Delete on either list removes the selected pair; returning true keeps the list from
        // handling the key as well.
        DeleteCb_Click();
        return true;
    }
    return ToolWindow::eventFilter(o, e);
}
