// The filter window: conditions and the hit list through its fields, every action as one undo step that undo
// takes back exactly, the conversion question, refusals that leave the song alone, and a song changed or
// closed elsewhere while the window is open.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "app/appstate.h"
#include "app/translations.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "tools/filterform.h"
#include "tools/toolwindows.h"

namespace {

// Tests the filter tool window by driving it with synthetic key and mouse events and checking its
// hit list, the song's events and the song's undo history. SetUp installs the fake dialogs, loads
// the name tables and opens one song. TearDown closes the window, delivers its deferred deletion
// and closes every song. Tests that loop over cases call TearDown and reopen the song themselves,
// so each case starts from a fresh song. A snapshot that includes each event's address lets a test
// compare the song before an action with the song after its undo. Answers for the fake's dialogs
// are queued before the click that asks for them.
QString U(const char* s) { return QString::fromUtf8(s); }

// Every track and event with its identity, so "undo restores exactly" means the same objects with the same
// values in the same order.
std::string snapshot(const File& f) {
    std::ostringstream o;
    for (const auto& t : f.trackCol) {
        o << "T " << t->header << ' ' << t->Startzeit << '\n';
        // Printing e.get() makes two snapshots differ when an event was replaced by an equal copy,
        // so matching snapshots after undo mean the same objects came back. The int casts make
        // narrow fields print as numbers.
        for (const auto& e : t->eventsCol)
            o << e.get() << ' ' << e->description << ' ' << e->Starttime << ' ' << int(e->Kanal) << ' '
              << int(e->value1) << ' ' << int(e->value2) << ' ' << e->Length << '\n';
    }
    return o.str();
}

// Each character goes in as a key press and a key release with no key code and the character as
// text. The widget's own key handling, such as the note-text conversion tested below, therefore
// runs as it does for a user; setText would bypass it.
void typeInto(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

class FilterWindow : public ::testing::Test {
public:  // the tables of actions below reach the fixture through a reference
    // The fake dialogs record each prompt and answer from the queued messageAnswers and
    // inputAnswers that tests fill before a click.
    FakeDialogs fake;
    // Set by SetUp; loop tests replace it after calling TearDown themselves.
    SongDocument* doc = nullptr;
    // Set by openFilter. TearDown closes it only when it is set, so calling TearDown twice, once
    // in a loop and once at the end by the framework, is harmless.
    FilterForm* form = nullptr;

    void SetUp() override {
        // The fake is installed before anything that could show a message.
        setDialogs(&fake);
        // The name tables let the hit list show note texts such as "C 5", instrument names and
        // controller names.
        loadNoteNames();
        loadInstrumentNames();
        loadControllerNames();
        // Registering the tool windows lets runWindowOpener find "FilterForm" by name.
        registerToolWindows();
        doc = open(song());
    }
    void TearDown() override {
        if (form) form->closeWindow();
        form = nullptr;
        // Pending events are processed, then deferred deletions are sent explicitly, so a window
        // that closing scheduled for deletion is destroyed before its songs are closed.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clearing the open tool window makes the next openFilter create a new window instead of
        // bringing a stale one forward.
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }

    // A conductor, a piano track with every filter type and a bass track.
    static FilePtr song() {
        // In track 2 the five NoteOns start at 1, 10, 21, 100 and 1920, on channels 3, 10, 1, 12
        // and 16, with velocities 100, 120, 3, 5 and 80 and lengths 96, 48, 10, 0 and 96. The
        // cases below rely on these values, and index 5 of the track is the NoteOn at 10.
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = "lied.mid";
        f->progressValue = 100;
        f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tempo;120", 0)}, 0, "Dirigent"),
                       trk({ev("ProgramChange", 0, 1, 0), ev("ControlChange", 0, 1, 7, 100),
                            ev("NoteOn", 1, 3, 60, 100, 96), ev("PitchWheel", 5, 1, 0, 64),
                            ev("PitchWheel", 6, 1, 0, 0), ev("NoteOn", 10, 10, 62, 120, 48),
                            ev("NoteOn", 21, 1, 64, 3, 10), ev("NoteOn", 100, 12, 59, 5, 0),
                            ev("NoteOn", 1920, 16, 72, 80, 96)},
                           0, "Klavier"),
                       trk({ev("ControlChange", 0, 2, 10, 64), ev("NoteOn", 0, 2, 36, 90, 0)}, 0, "Bass")};
        return f;
    }
    static SongDocument* open(FilePtr f) {
        // The song's file window is filled once here, so fileWindowShows has a track list and
        // event rows to compare.
        SongDocument* d = showSong(std::move(f));
        fileFormOf(d)->LadeGeneralInformation();
        return d;
    }
    // The window as the menu opens it, on track nr of the first song.
    FilterForm* openFilter(int track = 2) {
        // The window is opened as the menu opens it. Afterwards the form is taken from
        // openToolForm, and the 1-based track number maps to combo index track - 1.
        EXPECT_TRUE(runWindowOpener(QStringLiteral("FilterForm")));
        form = qobject_cast<FilterForm*>(openToolForm.data());
        EXPECT_NE(form, nullptr);
        form->Combo2->setCurrentIndex(track - 1);
        return form;
    }
    std::vector<int> hitStarts() const {
        std::vector<int> out;
        // The starts are read from column 0 in list order, which is track order and not sorted by
        // time.
        for (int r = 0; r < form->hitModel->rowCount(); ++r) out.push_back(form->hitModel->text(r, 0).toInt());
        return out;
    }
    QStringList row(int r) const {
        QStringList out;
        // The five columns are the start, value 1 (a note text for NoteOn), value 2, the length
        // and the channel.
        for (int c = 0; c < 5; ++c) out << form->hitModel->text(r, c);
        return out;
    }
    bool checked(int r) const {
        return form->hitModel->data(form->hitModel->index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Space on a row's first cell toggles its check box, as a user does it.
    void toggle(int r) {
        // The row is made current first, because Space acts on the view's current cell.
        form->HitLst->setCurrentIndex(form->hitModel->index(r, 0));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(form->HitLst, &press);
    }
    void clickRow(int r, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The row is scrolled into view so that the centre of its column-2 cell lies inside the
        // viewport. With Ctrl held, a click adds the row to the selection instead of replacing it.
        form->HitLst->scrollTo(form->hitModel->index(r, 2));
        const QPoint p = form->HitLst->visualRect(form->hitModel->index(r, 2)).center();
        QWidget* vp = form->HitLst->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, mods);
        QMouseEvent release(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &press);
        QApplication::sendEvent(vp, &release);
    }
    void setWert(const char* text) {
        // The box is emptied and the text is typed, so the note conversion runs. For example, "c
        // 5" becomes "C 5".
        form->Wert->clear();
        typeInto(form->Wert, U(text));
    }
    // What the song's file window shows of track 2: its track list and event rows.
    QStringList fileWindowShows() const {
        // The items of the track combo come first, then each event row with its cells joined by
        // '|'. This gives a value that can be compared before and after an action.
        FileForm* w = fileFormOf(doc);
        QStringList out;
        for (int i = 0; i < w->TrackCmb->count(); ++i) out << w->TrackCmb->itemText(i);
        auto* m = w->EventsPic->model;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < evtext::ColCount; ++c) cells << m->text(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    void showTrackInFileWindow(int nr) {
        FileForm* w = fileFormOf(doc);
        // The track is chosen by its 1-based number and the Events tab is selected, so the file
        // window's event table shows that track's rows.
        w->TrackCmb->setCurrentIndex(nr - 1);
        w->TrackCmb_Click();
        w->selectTab(QStringLiteral("Events"));
    }
    File& songOf() const { return doc->song(); }
    // nr is 1-based, as in the window's own track numbers.
    const TrackPtr& track(int nr) const { return songOf().trackCol[size_t(nr - 1)]; }
    int history() const { return doc->history()->count(); }
};

}  // namespace

TEST_F(FilterWindow, ConditionsTypedIntoTheFieldsGiveTheHitList) {
    openFilter();
    struct Case {
        int type;  // index in EventTypeCmb
        const char* field;
        const char* comparison;
        const char* typed;
        std::vector<int> starts;
    };
    // Worked cases: channels starting with "1" are 10, 1, 12 and 16, so the starts are 10, 21, 100
    // and 1920. Starts ending in 0 are 10, 100 and 1920. A typed 60 finds no note, while "c 5"
    // finds the note shown as C 5. "kleiner als C 5" finds only the note 59 at start 100.
    // Velocities of at least 100 are at 1 and 10, and lengths under 20 are at 21 and 100.
    const Case cases[] = {
        {0, "Starttime", "beginnt mit", "1", {1, 10, 100, 1920}},
        {0, "Starttime", "endet mit", "0", {10, 100, 1920}},
        {0, "Kanal", "beginnt mit", "1", {10, 21, 100, 1920}},
        {0, "Kanal", "ist gleich", "1", {21}},
        {0, "Notenwert", "ist gleich", "60", {}},
        {0, "Notenwert", "ist gleich", "c 5", {1}},
        {0, "Notenwert", "kleiner als", "C 5", {100}},
        {0, "Notenwert", "kleiner als", "60", {}},
        {0, "Lautstärke", "größer gleich", "100", {1, 10}},
        {0, "Length", "kleiner als", "20", {21, 100}},
        {0, "Starttime", "beginnt mit", "", {1, 10, 21, 100, 1920}},
        {5, "Notenwert", "größer als", "-100", {5}},
        {5, "Starttime", "beginnt mit", "", {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.comparison + " " + c.typed);
        form->EventTypeCmb->setCurrentIndex(c.type);
        // Filter löschen is enabled only while a condition box holds text, so this empties the
        // previous case's box before the next one is typed.
        if (form->DelFilter->isEnabled()) form->DelFilter->click();
        auto* box = form->findChild<QLineEdit*>(U(c.field));
        ASSERT_NE(box, nullptr);
        // Each condition box has its own comparison combo. Kanal is the fallback for any other
        // field name.
        const QString comboName = box == form->Starttime ? "StarttimeCmb"
                                  : box == form->Notenwert ? "Value1Cmb"
                                  : box == form->Lautstärke ? "Value2Cmb"
                                  : box == form->Length    ? "LengthCmb"
                                                           : "KanalCmb";
        form->findChild<QComboBox*>(comboName)->setCurrentText(U(c.comparison));
        typeInto(box, U(c.typed));
        EXPECT_EQ(hitStarts(), c.starts);
        EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: %1").arg(c.starts.size()));
        for (int r = 0; r < int(c.starts.size()); ++r) EXPECT_TRUE(checked(r));
        // The comparison is reset to its first entry, so the next case does not inherit it.
        form->findChild<QComboBox*>(comboName)->setCurrentIndex(0);
    }
}

// In English the property and comparison lists show English words; the window reads the German keys behind them,
// which the filter and klangora-cli share, so it finds and changes what it does in German.
TEST_F(FilterWindow, InEnglishTheListsShowEnglishAndTheWindowReadsTheirKeys) {
    // The language variable is set before the English translations are installed. The end of the
    // test switches both back to German for the later tests.
    setenv("KLANGORA_LANG", "en", 1);
    ASSERT_TRUE(installTranslations(UiLanguage::English));
    openFilter();
    const auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    };
    // Only the first three comparison entries are checked. The note column offers the same list as
    // the start column.
    EXPECT_EQ(items(form->StarttimeCmb).mid(0, 3), QStringList({"begins with", "ends with", "equals"}));
    EXPECT_EQ(items(form->Was).first(), QStringLiteral("Start time"));
    EXPECT_EQ(items(form->Value1Cmb), items(form->StarttimeCmb));
    // "greater than 50" leaves the NoteOns at 100 and 1920.
    form->StarttimeCmb->setCurrentIndex(form->StarttimeCmb->findText(QStringLiteral("greater than")));
    typeInto(form->Starttime, QStringLiteral("50"));
    EXPECT_EQ(hitStarts(), std::vector<int>({100, 1920}));
    EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Events shown: 2"));
    // "Start time" + 5 on the hits: the property is read from its key.
    form->Rechenzeichen->setCurrentText(QStringLiteral("+"));
    form->Wert->setText(QStringLiteral("5"));
    // Adding 5 moves the two hits to 105 and 1925. After the filter is cleared, all five starts
    // show, and the three that were not hit are unchanged.
    form->Anwenden->click();
    form->StarttimeCmb->setCurrentIndex(0);
    form->DelFilter->click();
    EXPECT_EQ(hitStarts(), std::vector<int>({1, 10, 21, 105, 1925}));
    setenv("KLANGORA_LANG", "de", 1);
    installTranslations(UiLanguage::German);
}

TEST_F(FilterWindow, NoteEntryBecomesANoteTextWhileTyping) {
    openFilter();
    // "c#4" is rewritten to "C# 4" while it is typed, and the cursor stays at its end, position 4.
    typeInto(form->Notenwert, QStringLiteral("c#4"));
    EXPECT_EQ(form->Notenwert->text(), QStringLiteral("C# 4"));
    EXPECT_EQ(form->Notenwert->cursorPosition(), 4);
    form->DelFilter->click();
    // Numbers and the types without note texts stay as typed.
    typeInto(form->Notenwert, QStringLiteral("60"));
    EXPECT_EQ(form->Notenwert->text(), QStringLiteral("60"));
    // ControlChange has no note texts, so the same letters stay as typed.
    form->EventTypeCmb->setCurrentText(QStringLiteral("ControlChange"));
    form->DelFilter->click();
    typeInto(form->Notenwert, QStringLiteral("c4"));
    EXPECT_EQ(form->Notenwert->text(), QStringLiteral("c4"));
}

TEST_F(FilterWindow, ManualFilteringWaitsForFilternAndFilterLöschenEmptiesTheBoxes) {
    openFilter();
    // Automatic filtering is on by default. In that state the manual Filtern button is disabled,
    // and Filter löschen is disabled while every box is empty.
    EXPECT_TRUE(form->FilterSofortErstellen->isChecked());
    EXPECT_FALSE(form->FilterNowCb->isEnabled());
    EXPECT_FALSE(form->DelFilter->isEnabled());
    form->FilterSofortErstellen->click();
    EXPECT_TRUE(form->FilterNowCb->isEnabled());
    typeInto(form->Kanal, QStringLiteral("16"));
    EXPECT_TRUE(form->DelFilter->isEnabled());
    // With automatic filtering off, typing a condition leaves all five hits in the list until
    // Filtern is clicked.
    EXPECT_EQ(hitStarts(), (std::vector<int>{1, 10, 21, 100, 1920}));
    form->FilterNowCb->click();
    EXPECT_EQ(hitStarts(), std::vector<int>{1920});
    EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 1"));
    // Automatic filtering is switched back on before the boxes are emptied, so the list returns to
    // all five hits at once.
    form->FilterSofortErstellen->click();
    form->DelFilter->click();
    EXPECT_TRUE(form->Kanal->text().isEmpty());
    EXPECT_FALSE(form->DelFilter->isEnabled());
    EXPECT_EQ(hitStarts().size(), 5u);
}

TEST_F(FilterWindow, TheEventTypeSetsConditionsColumnsAndProperties) {
    openFilter();
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    };
    auto header = [&](int c) { return form->hitModel->headerData(c, Qt::Horizontal).toString(); };
    // For NoteOn, value 1 is named Notenwert and value 2 Lautstärke, and the channel condition
    // offers seven comparisons without "endet mit".
    EXPECT_EQ(items(form->Was), (QStringList{"Startzeit", "Notenwert", U("Lautstärke"), U("Länge"), "Kanal"}));
    EXPECT_EQ(header(1), QStringLiteral("Notenwert"));
    EXPECT_EQ(row(0), (QStringList{"1", "C 5", "100", "96", "3"}));
    EXPECT_EQ(items(form->KanalCmb).size(), 7);
    EXPECT_FALSE(items(form->KanalCmb).contains(QStringLiteral("endet mit")));

    typeInto(form->Lautstärke, QStringLiteral("1"));
    form->Value2Cmb->setCurrentText(QStringLiteral("ungleich"));
    // ProgramChange has one value. The value 2 box is disabled, its text is dropped, its
    // comparison goes back to the first entry, and the length box is disabled as well.
    form->EventTypeCmb->setCurrentText(QStringLiteral("ProgramChange"));
    EXPECT_FALSE(form->Lautstärke->isEnabled());
    EXPECT_TRUE(form->Lautstärke->text().isEmpty());
    EXPECT_EQ(form->Value2Cmb->currentText(), QStringLiteral("beginnt mit"));
    EXPECT_FALSE(form->Length->isEnabled());
    EXPECT_EQ(form->Value1Lbl->text(), QStringLiteral("Wert 1"));
    EXPECT_EQ(items(form->Was), (QStringList{"Startzeit", "Wert 1", "Kanal"}));
    EXPECT_EQ(row(0), (QStringList{"0", "0:Acoustic Grand Piano", "", "", "1"}));
    // Choosing an event type shows that type's help text.
    EXPECT_EQ(lastHelpText, helpText(QStringLiteral("ProgramChange")));

    // Controller names are Latin-1 bytes in the name table.
    form->EventTypeCmb->setCurrentText(QStringLiteral("ControlChange"));
    EXPECT_TRUE(form->Lautstärke->isEnabled());
    EXPECT_EQ(header(2), QStringLiteral("Wert 2"));
    EXPECT_EQ(row(0), (QStringList{"0", U("7:Kanallautstärke (MSB)"), "100", "", "1"}));
    // Invertieren is enabled only for the value properties and not for the start or the channel.
    for (auto [property, invertible] : {std::pair{"Startzeit", false}, {"Wert 1", true}, {"Wert 2", true}, {"Kanal", false}}) {
        form->Was->setCurrentText(U(property));
        EXPECT_EQ(form->Invert->isEnabled(), invertible) << property;
    }
}

TEST_F(FilterWindow, EveryActionIsOneUndoStepThatUndoTakesBackExactly) {
    struct Action {
        const char* step;
        std::function<void(FilterWindow&)> run;
        std::function<void(FilterWindow&)> check;
    };
    // Each action comes with its own check. The first action raises the velocities by 20, so 120
    // becomes 127 because it stops at the top, and 3 becomes 23.
    const Action actions[] = {
        {"Werte verändern",
         [](FilterWindow& t) {
             t.form->Was->setCurrentText(U("Lautstärke"));
             t.form->Rechenzeichen->setCurrentText(QStringLiteral("+"));
             t.setWert("20");
             t.form->Anwenden->click();
         },
         [](FilterWindow& t) {
             EXPECT_EQ(t.row(1)[2], QStringLiteral("127"));
             EXPECT_EQ(t.row(2)[2], QStringLiteral("23"));
         }},
        {"Werte verändern",
         [](FilterWindow& t) {
             t.form->Was->setCurrentText(QStringLiteral("Notenwert"));
             t.form->Rechenzeichen->setCurrentText(QStringLiteral("="));
             t.setWert("c 5");
             t.form->Anwenden->click();
         },
         [](FilterWindow& t) {
             EXPECT_EQ(t.form->Wert->text(), QStringLiteral("C 5"));
             for (int r = 0; r < 5; ++r) EXPECT_EQ(t.row(r)[1], QStringLiteral("C 5"));
         }},
        {"Werte invertieren",
         [](FilterWindow& t) {
             // Row 4 is unticked before inverting. Row 0 goes from 100 to 127 - 100 = 27, and row
             // 4 keeps 80.
             t.toggle(4);
             t.form->Was->setCurrentText(U("Lautstärke"));
             t.form->Invert->click();
         },
         [](FilterWindow& t) {
             EXPECT_EQ(t.row(0)[2], QStringLiteral("27"));
             EXPECT_EQ(t.row(4)[2], QStringLiteral("80"));  // unchecked
             EXPECT_TRUE(t.checked(4));                     // the list shows every row checked again
         }},
        {"Eventtyp ändern",
         [](FilterWindow& t) {
             // The hits become ProgramChanges, so a NoteOn filter lists none of them afterwards.
             t.form->UmwandelnCmb->setCurrentText(QStringLiteral("ProgramChange"));
             t.form->Umwandeln->click();
         },
         [](FilterWindow& t) {
             EXPECT_EQ(t.hitStarts(), std::vector<int>{});
             EXPECT_EQ(t.form->Anzahl->text(), QStringLiteral("Angezeigte Events: 0"));
         }},
        {"Markierte Events löschen",
         [](FilterWindow& t) {
             // Unticking the NoteOn at 10 and deleting removes the other four NoteOns. Nine events
             // become five, and only the NoteOn at 10 stays listed.
             t.toggle(1);
             t.form->Löschen->click();
         },
         [](FilterWindow& t) {
             EXPECT_EQ(t.hitStarts(), std::vector<int>{10});
             EXPECT_EQ(t.track(2)->eventsCol.size(), 5u);
         }},
        {"Neuen Track erstellen",
         [](FilterWindow& t) {
             // A click on row 1 and a Ctrl-click on row 3 select the hits at 10 and 100. The new
             // track is named by the queued input answer.
             t.clickRow(1);
             t.clickRow(3, Qt::ControlModifier);
             t.fake.inputAnswers.push_back(std::string("Kopie"));
             t.form->NewTrack->click();
         },
         [](FilterWindow& t) {
             ASSERT_EQ(t.songOf().trackCol.size(), 4u);
             const TrackPtr& copy = t.track(4);
             EXPECT_EQ(copy->header, "Kopie");
             ASSERT_EQ(copy->eventsCol.size(), 2u);
             EXPECT_EQ(copy->eventsCol[0]->Starttime, 10);
             EXPECT_EQ(copy->eventsCol[1]->Starttime, 100);
             EXPECT_NE(copy->eventsCol[0], t.track(2)->eventsCol[5]);  // copies, not the song's events
             EXPECT_EQ(t.form->Combo2->count(), 4);
             EXPECT_EQ(t.form->Combo2->itemText(3), QStringLiteral("4# Kopie"));
             EXPECT_EQ(t.form->sourceTrackNr, 2);
         }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.step);
        // Each action starts on a fresh song with track 2 shown in the file window, so a change
        // shows up in fileWindowShows.
        TearDown();
        doc = open(song());
        showTrackInFileWindow(2);
        openFilter();
        const std::string before = snapshot(songOf());
        const QStringList shownBefore = fileWindowShows();
        a.run(*this);
        a.check(*this);
        EXPECT_EQ(history(), 1);
        EXPECT_EQ(doc->undoText(), U(a.step));
        EXPECT_TRUE(doc->isModified());
        const std::string after = snapshot(songOf());
        EXPECT_NE(after, before);
        // The file window follows at once, not when the filter closes.
        EXPECT_NE(fileWindowShows(), shownBefore);
        // Undo must restore both the song and the file window and clear the modified flag. Redo
        // must bring back the exact state after the action.
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(snapshot(songOf()), before);
        EXPECT_EQ(fileWindowShows(), shownBefore);
        EXPECT_FALSE(doc->isModified());
        ASSERT_TRUE(doc->redo());
        EXPECT_EQ(snapshot(songOf()), after);
    }
}

TEST_F(FilterWindow, ConversionAsksFirstAndNeinChangesNothing) {
    // The first pass answers Nein and the second answers Ja, each on a fresh song.
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Ja" : "Nein");
        TearDown();
        doc = open(song());
        openFilter();
        const std::string before = snapshot(songOf());
        fake.prompts.clear();
        fake.messageAnswers = {answer};
        form->UmwandelnCmb->setCurrentText(QStringLiteral("ProgramChange"));
        form->Umwandeln->click();
        ASSERT_EQ(fake.count("message"), 1);
        const auto& q = *fake.last();
        EXPECT_EQ(q.title, "Achtung!");
        EXPECT_EQ(q.icon, MsgIcon::Warning);
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        // rfind with position 0 checks that the text starts with this prefix.
        EXPECT_EQ(q.text.rfind("Achtung! \nDie Eventtypen NoteOn und ProgramChange haben unterschiedliche", 0), 0u)
            << q.text;
        if (answer == MsgResult::No) {
            EXPECT_EQ(snapshot(songOf()), before);
            EXPECT_EQ(history(), 0);
            EXPECT_EQ(hitStarts().size(), 5u);
        } else {
            EXPECT_EQ(history(), 1);
            EXPECT_EQ(hitStarts().size(), 0u);
            // Index 2 of track 2 is the NoteOn at 1, which the Ja answer converted.
            EXPECT_EQ(track(2)->eventsCol[2]->description, "ProgramChange");
        }
    }
    // Same number of values: no question; a converted event of length 0 gets length 1.
    form->Combo2->setCurrentIndex(2);
    form->EventTypeCmb->setCurrentText(QStringLiteral("ControlChange"));
    fake.prompts.clear();
    form->UmwandelnCmb->setCurrentText(QStringLiteral("NoteOn"));
    form->Umwandeln->click();
    EXPECT_EQ(fake.count("message"), 0);
    EXPECT_EQ(track(3)->eventsCol[0]->description, "NoteOn");
    EXPECT_EQ(track(3)->eventsCol[0]->Length, 1);
}

TEST_F(FilterWindow, DeletingWithNoRowCheckedChangesNothingAndChecksTheRowsAgain) {
    openFilter();
    const std::string before = snapshot(songOf());
    // All five rows are unticked, so Löschen has nothing to delete.
    for (int r = 0; r < 5; ++r) toggle(r);
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(checked(r));
    form->Löschen->click();
    EXPECT_EQ(snapshot(songOf()), before);
    EXPECT_EQ(history(), 0);
    EXPECT_EQ(hitStarts().size(), 5u);
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(checked(r));
}

TEST_F(FilterWindow, RefusedActionsShowWhyAndChangeNothing) {
    openFilter();
    struct Case {
        const char* property;
        const char* op;  // "" = none chosen
        const char* wert;
        const char* message;
    };
    // Each case chooses a property, an operator or none, and a value. It expects the start of the
    // warning, and the typed value must stay in the box.
    const Case cases[] = {
        {"Lautstärke", "/", "0", "Durch 0 kann nicht geteilt werden"},
        {"Lautstärke", "", "5", "Bitte wählen Sie zuerst ein Rechenzeichen"},
        {"Notenwert", "=", "xyz", "Der von Ihnen eingegebene Wert konnte nicht interpretiert werden"},
    };
    const std::string before = snapshot(songOf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fake.prompts.clear();
        form->Was->setCurrentText(U(c.property));
        if (*c.op) form->Rechenzeichen->setCurrentText(U(c.op));
        else form->Rechenzeichen->setCurrentIndex(-1);
        setWert(c.wert);
        form->Anwenden->click();
        ASSERT_EQ(fake.count("message"), 1);
        EXPECT_EQ(fake.last()->text.rfind(c.message, 0), 0u) << fake.last()->text;
        EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
        EXPECT_EQ(form->Wert->text(), U(c.wert));
    }
    // "Erstellen" cancelled, and a name a MIDI file cannot hold.
    clickRow(0);
    fake.prompts.clear();
    // No input answer is queued yet, so the fake's input dialog returns without a name and no
    // track is made.
    form->NewTrack->click();
    ASSERT_EQ(fake.count("input"), 1);
    EXPECT_EQ(fake.last()->text, "Bitte geben Sie den Track-Header ein");
    EXPECT_EQ(fake.last()->title, "Track Header");
    // A Cyrillic name is given, and the second click must end in one message and no new track.
    fake.inputAnswers.push_back(std::string("Спур"));
    form->NewTrack->click();
    EXPECT_EQ(fake.count("message"), 1);

    EXPECT_EQ(snapshot(songOf()), before);
    EXPECT_EQ(history(), 0);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(form->Combo2->count(), 3);
}

TEST_F(FilterWindow, EventsDeletedElsewhereLeaveTheListAndNoActionHitsAnotherEvent) {
    openFilter();
    // Filtering by hand: the list stays as it was built while the song changes elsewhere.
    form->FilterSofortErstellen->setChecked(false);
    // Index 5 of track 2 is the NoteOn at 10.
    const EventPtr at10 = track(2)->eventsCol[5];
    // The file window deletes a hit: it leaves the list before any action runs.
    doc->edit(QStringLiteral("Events löschen"), [&](SongEdit& e) { e.remove(track(2), at10); });
    EXPECT_EQ(hitStarts(), (std::vector<int>{1, 21, 100, 1920}));
    EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 4"));
    // An undo elsewhere brings it back to the track, not into the list (which says it is out of date); an
    // event added elsewhere in front shifts every position. The action still changes exactly the listed events.
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(hitStarts(), (std::vector<int>{1, 21, 100, 1920}));
    EXPECT_TRUE(form->Anzahl->text().contains(U("nicht mehr aktuell"))) << form->Anzahl->text().toStdString();
    const EventPtr added = ev("NoteOn", 0, 1, 40, 50, 10);
    // The insertion at position 0 shifts every event's index in the track by one.
    doc->edit(QStringLiteral("Event hinzufügen"), [&](SongEdit& e) { e.insert(track(2), 0, added); });
    form->Was->setCurrentText(U("Lautstärke"));
    form->Rechenzeichen->setCurrentText(QStringLiteral("="));
    setWert("77");
    // Setting the velocity to 77 reaches exactly the four listed events, at 1, 21, 100 and 1920.
    // The event at 10 keeps 120 and the inserted one keeps 50.
    form->Anwenden->click();
    EXPECT_EQ(at10->value2, 120);
    EXPECT_EQ(added->value2, 50);
    int changed = 0;
    for (const auto& e : track(2)->eventsCol) changed += e->value2 == 77;
    EXPECT_EQ(changed, 4);

    // An event the list shows, taken away by an undo elsewhere, leaves the list too.
    form->BuildFilter();
    ASSERT_EQ(hitStarts().front(), 0);
    ASSERT_TRUE(doc->undo());  // the action
    ASSERT_TRUE(doc->undo());  // the insertion
    // After both undos the inserted event is gone from the list, and the list again shows the five
    // original hits.
    EXPECT_EQ(hitStarts(), (std::vector<int>{1, 10, 21, 100, 1920}));
    // Inverting the velocities turns the NoteOn at 10 from 120 into 127 - 120 = 7. The removed
    // event stays at 50.
    form->Invert->click();
    EXPECT_EQ(added->value2, 50);
    EXPECT_EQ(at10->value2, 7);
}

// With automatic filtering the hit list follows every change of the song, undo and redo of the window's own
// actions included, and keeps the rows the user unticked; filtering by hand, a list that hits came back to
// says that it is out of date until "Filtern" builds it anew.
TEST_F(FilterWindow, TheHitListFollowsUndoAndRedo) {
    // Both actions remove every NoteOn from the list, one by deleting them and one by converting
    // them to Aftertouch.
    const std::vector<int> all{1, 10, 21, 100, 1920};
    struct Action { const char* what; std::function<void(FilterWindow&)> run; };
    const Action actions[] = {
        {"Löschen", [](FilterWindow& t) { t.form->Löschen->click(); }},
        {"Umwandeln",
         [](FilterWindow& t) {
             t.form->UmwandelnCmb->setCurrentText(QStringLiteral("Aftertouch"));
             t.form->Umwandeln->click();
         }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        TearDown();
        doc = open(song());
        openFilter();
        ASSERT_EQ(hitStarts(), all);
        a.run(*this);
        EXPECT_EQ(hitStarts(), std::vector<int>{});
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(hitStarts(), all);
        EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 5"));
        // After an undo the rebuilt list shows each row ticked again.
        for (int r = 0; r < 5; ++r) EXPECT_TRUE(checked(r)) << r;
        ASSERT_TRUE(doc->redo());
        EXPECT_EQ(hitStarts(), std::vector<int>{});
        EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 0"));
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(hitStarts(), all);
    }
    // A change elsewhere rebuilds the list; a row unticked before stays unticked.
    toggle(1);
    ASSERT_FALSE(checked(1));
    doc->edit(QStringLiteral("Event hinzufügen"),
              [&](SongEdit& e) { e.append(track(2), ev("NoteOn", 50, 1, 40, 50, 10)); });
    // The appended event is listed last because the list follows the track's order, not the start
    // times. Its new row comes ticked.
    EXPECT_EQ(hitStarts(), (std::vector<int>{1, 10, 21, 100, 1920, 50}));  // in track order
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(5));
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(hitStarts(), all);

    // Filtering by hand: the list keeps what "Löschen" left and says that it is out of date after the undo.
    form->FilterSofortErstellen->setChecked(false);
    // Only the four ticked rows are deleted, so the unticked NoteOn at 10 remains the one listed
    // row.
    form->Löschen->click();
    EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 1"));  // the unticked row stays
    ASSERT_TRUE(doc->undo());
    EXPECT_EQ(hitStarts(), std::vector<int>{10});
    // After the undo, the manual list still shows only the row at 10 and adds the out-of-date note
    // until Filtern rebuilds it.
    EXPECT_EQ(form->Anzahl->text(),
              U("Angezeigte Events: 1 – die Liste ist nicht mehr aktuell, „Filtern“ erstellt sie neu."));
    form->FilterNowCb->click();
    EXPECT_EQ(hitStarts(), all);
    EXPECT_EQ(form->Anzahl->text(), QStringLiteral("Angezeigte Events: 5"));
}

TEST_F(FilterWindow, ATimeOrLengthBeyondWhatAFileStoresIsRefusedAndChangesNothing) {
    // Each entry is an operator and a value separated by '|'. Start times times 100000000 and a
    // length of 300000000 both pass the 268435455-tick limit named in the message.
    const std::pair<const char*, const char*> actions[] = {{"Startzeit", "*|100000000"}, {"Länge", "=|300000000"}};
    for (const auto& [property, action] : actions) {
        SCOPED_TRACE(property);
        openFilter();
        const std::string before = snapshot(songOf());
        const QStringList parts = QString::fromUtf8(action).split(QLatin1Char('|'));
        form->Was->setCurrentText(U(property));
        form->Rechenzeichen->setCurrentText(parts[0]);
        setWert(parts[1].toUtf8().constData());
        fake.prompts.clear();
        form->Anwenden->click();
        ASSERT_EQ(fake.count("message"), 1);
        EXPECT_NE(fake.last()->text.find("läge damit über 268435455 Ticks; weiter reicht keine MIDI-Datei. Es wurde "
                                         "nichts verändert."),
                  std::string::npos)
            << fake.last()->text;
        EXPECT_EQ(fake.last()->title, "Filter");
        EXPECT_EQ(snapshot(songOf()), before);
        EXPECT_EQ(history(), 0);
        // Each pass closes its own window and clears form, so the next openFilter opens a new
        // window and TearDown finds nothing to close.
        form->closeWindow();
        QApplication::processEvents();
        form = nullptr;
    }
}

TEST_F(FilterWindow, FollowsSongsAndTracksOpenedClosedAndChangedElsewhere) {
    openFilter();
    EXPECT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->sourceFileNr(), 1);
    // Opening a second song adds it to the song list, but the window stays on the first song and
    // its track 2.
    SongDocument* second = open(song());
    EXPECT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->document(), doc);
    EXPECT_EQ(form->sourceTrackNr, 2);

    // Switching songs chooses track 1 of the new song. Index 2 is then its bass track, whose only
    // NoteOn starts at 0.
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->document(), second);
    EXPECT_EQ(form->sourceTrackNr, 1);
    form->Combo2->setCurrentIndex(2);
    EXPECT_EQ(hitStarts(), std::vector<int>{0});

    // A track inserted in front: the window stays on the same track, now number 4.
    second->edit(QStringLiteral("Neuer Track"), [&](SongEdit& e) { e.insertTrack(0, trk({}, 0, "Neu")); });
    EXPECT_EQ(form->Combo2->count(), 4);
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("4# Bass"));
    EXPECT_EQ(form->sourceTrackNr, 4);
    // The chosen track removed: the track now at its place is chosen and filtered.
    second->edit(QStringLiteral("Track löschen"),
                 [&](SongEdit& e) { e.removeTrack(second->song().trackCol[3]); });
    EXPECT_EQ(form->Combo2->count(), 3);
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("3# Klavier"));
    EXPECT_EQ(hitStarts().size(), 5u);

    // The chosen song closed: the window goes back to the first one.
    openToolForm = nullptr;
    ASSERT_TRUE(closeSong(second));
    // After the second song closes, the window falls back to the remaining song and its track 1.
    openToolForm = form;
    EXPECT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->document(), doc);
    EXPECT_EQ(form->sourceTrackNr, 1);
}

TEST_F(FilterWindow, OpensOnceAsTheToolWindowWithItsHelpText) {
    // With help messages on, opening the window shows its help text.
    helpMessagesOn = true;
    openFilter();
    EXPECT_EQ(form->objectName(), QStringLiteral("FilterForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Filter"));
    EXPECT_EQ(lastHelpText, helpText(QStringLiteral("FilterForm")));
    // A second open succeeds but brings forward the same window, so exactly one FilterForm exists
    // among the top-level widgets.
    ASSERT_TRUE(runWindowOpener(QStringLiteral("FilterForm")));
    EXPECT_EQ(openToolForm.data(), form);
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) forms += qobject_cast<FilterForm*>(w) != nullptr;
    EXPECT_EQ(forms, 1);
    QPointer<FilterForm> gone = form;
    // OK clears the open tool window at once. The form itself is destroyed only when deferred
    // deletions are delivered, which the QPointer then shows as null.
    form->OkCb->click();
    form = nullptr;
    EXPECT_EQ(openToolForm.data(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}
