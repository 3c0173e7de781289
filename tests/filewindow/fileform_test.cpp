// Window tests of the file window: track list, track commands, event list and editor,
// event clipboard and sliders. Offscreen, with scripted dialogs.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "core/settings.h"
#include "filewindow/eventlist.h"
#include "filewindow/eventtext.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"

namespace {

// Tests drive a FileForm offscreen through its widgets and handlers, and the FileWindow fixture
// opens each song built from the ev() and track() helpers with showSong and fileFormOf. Every
// dialog goes to this one static FakeDialogs, which SetUp resets and installs before each test.
// Tests queue answers in inputAnswers or messageAnswers and read the recorded prompts back. Some
// tests change the song straight through its track vectors, which the views only show after a
// reload; others use SongDocument::edit, whose changes the tests expect in the rows at once.
// Table-driven tests call TearDown and SetUp between cases to close every song and clear the fake
// and the clipboard.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

// Builds one event from plain values. v1, v2 and kanal are narrowed to uint8_t, so a value above
// 255 would wrap; every caller here passes 127 or less. kanal defaults to 0, although the editor's
// channel list runs 1..16.
EventPtr ev(const std::string& d, int32_t start, int v1 = 0, int v2 = 0, int kanal = 0, int32_t len = 0) {
    auto e = std::make_shared<EventO>();
    e->description = d;
    e->Starttime = start;
    e->value1 = uint8_t(v1);
    e->value2 = uint8_t(v2);
    e->Kanal = uint8_t(kanal);
    e->Length = len;
    return e;
}

// Wraps a header and its events, in the given order, into a new Track; the vector is moved in, not
// copied.
TrackPtr track(const std::string& header, std::vector<EventPtr> evs = {}) {
    auto t = std::make_shared<Track>();
    t->header = header;
    t->eventsCol = std::move(evs);
    return t;
}

// Fixture shared by all tests below; its helpers reach into the window's public widgets and its
// document's song.
class FileWindow : public ::testing::Test {
protected:
    // Assigning a fresh FakeDialogs drops answers and prompts left by an earlier test or case
    // before it is installed. eventClipboard is global, so without the reset copied events would
    // carry into the next test.
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        eventClipboard.reset();
    }
    // Clears the global openToolForm and activeEditor pointers and closes every registered song,
    // always taking the entry at 1. Loops of cases call TearDown then SetUp so that each case
    // starts with an empty registry.
    void TearDown() override {
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        activeEditor = nullptr;
    }
    // Builds a File with the given tracks and resolution (the tests assume 96 ticks a quarter),
    // shows it and returns its window. LadeGeneralInformation runs once before returning, so the
    // track list and views are filled before any check. fileNameOut is what the tests later expect
    // as the window title, with "*" once the song has changed.
    FileForm* open(std::vector<TrackPtr> tracks, int32_t res = 96) {
        auto f = std::make_shared<File>();
        f->auflösung = res;
        f->trackCol = std::move(tracks);
        f->fileNameOut = "test.mid";
        f->progressValue = 100;
        FileForm* w = fileFormOf(showSong(f));
        w->LadeGeneralInformation();
        return w;
    }
    // The song the window edits, reached through its document; tests read it and sometimes change
    // it directly.
    static File& songOf(FileForm* w) { return w->document()->song(); }
    // An edit of the song, as any window makes one.
    static void touch(FileForm* w) {
        // Needs at least one track, since back() on an empty trackCol is undefined.
        w->document()->edit("Test", [](SongEdit& e) { e.setStartzeit(e.song().trackCol.back(), 1); });
    }
    // nr is 1-based, like trackNr, so track 1 is combo index 0. After setting the index this runs
    // TrackCmb_Click, the handler the tests use to make the window take up the choice.
    static void selectTrack(FileForm* w, int nr) {
        w->TrackCmb->setCurrentIndex(nr - 1);
        w->TrackCmb_Click();
    }
    // Collects the evtext::ColCount column texts of list row r, taken from the event list model
    // and not from the widget.
    static QStringList rowTexts(FileForm* w, int r) {
        QStringList out;
        for (int c = 0; c < evtext::ColCount; ++c) out << w->EventsPic->model->text(r, c);
        return out;
    }
    // Start times in track vector order, which can differ from the start-sorted list order.
    static std::vector<int32_t> starts(const Track& t) {
        std::vector<int32_t> s;
        for (auto& e : t.eventsCol) s.push_back(e->Starttime);
        return s;
    }
};

// Each combo item reads "N# header" with N 1-based; an empty header still gets "2# ".
TEST_F(FileWindow, TrackListNamesEveryTrackAndSelectsTheFirst) {
    FileForm* w = open({track("Bass"), track(""), track("Drums")});
    ASSERT_EQ(w->TrackCmb->count(), 3);
    EXPECT_EQ(w->TrackCmb->itemText(0), "1# Bass");
    EXPECT_EQ(w->TrackCmb->itemText(1), "2# ");
    EXPECT_EQ(w->TrackCmb->itemText(2), "3# Drums");
    EXPECT_EQ(w->trackNr, 1);
    EXPECT_EQ(w->selectedTabName(), "Noten");

    // Another window appends a track and reloads: the list shows it, views go back to track 1.
    selectTrack(w, 3);
    // The track goes straight into the song and bypasses the document, so only the explicit reload
    // below makes it visible. Selecting track 3 first shows that a reload puts trackNr back to 1.
    songOf(w).trackCol.push_back(track("Neu"));
    w->LadeGeneralInformation();
    EXPECT_EQ(w->TrackCmb->count(), 4);
    EXPECT_EQ(w->TrackCmb->itemText(3), "4# Neu");
    EXPECT_EQ(w->trackNr, 1);
    EXPECT_EQ(w->windowTitle(), "test.mid");
    // A document edit marks the song changed; the following reload must not clear the "*" in the
    // title.
    touch(w);
    w->LadeGeneralInformation();
    EXPECT_EQ(w->windowTitle(), "test.mid*") << "reloading keeps the changed mark";
}

TEST_F(FileWindow, F2RenamesKeepingTheSelectionWithoutReloading) {
    // A nullopt answer stands for a cancelled input dialog, after which the header must stay
    // "Piano".
    struct Case {
        std::optional<std::string> answer;
        std::string header;
    } cases[] = {{std::string("Streicher"), "Streicher"}, {std::nullopt, "Piano"}};
    for (const auto& c : cases) {
        FileForm* w = open({track("Bass"), track("Piano", {ev("NoteOn", 0, 60, 100, 1, 96)})});
        selectTrack(w, 2);
        w->selectTab("Events");
        ASSERT_EQ(w->eventsRowCount(), 1);
        // A change the views have not seen yet: a reload would show it.
        songOf(w).trackCol[1]->eventsCol.push_back(ev("NoteOn", 96, 62, 100, 1, 96));
        fake().inputAnswers.push_back(c.answer);
        // F2 is sent to the combo box itself, the way a key press reaches it. The rename must keep
        // track 2 selected and the single listed row, although the event pushed above would add a
        // second row on any reload.
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(w->TrackCmb, &f2);
        EXPECT_EQ(fake().last()->title, "Track umbenennen");
        EXPECT_EQ(songOf(w).trackCol[1]->header, c.header);
        EXPECT_EQ(w->trackNr, 2);
        EXPECT_EQ(w->TrackCmb->currentIndex(), 1);
        EXPECT_EQ(w->TrackCmb->currentText(), QString::fromStdString("2# " + c.header));
        EXPECT_EQ(w->eventsRowCount(), 1) << "renaming must not reload the views";
        // The song counts as changed only when a name was entered.
        EXPECT_EQ(songOf(w).changed, c.answer.has_value());
        // Resets the registry and the fake so that the next case sees no leftover answers or
        // prompts.
        TearDown();
        SetUp();
    }
}

TEST_F(FileWindow, NewTrackFromTheMenuAndCancelAddsNothing) {
    FileForm* w = open({track("Bass")});
    // Answers are used in order: the first "Track" command is cancelled and adds nothing, the
    // second gets "Flöte".
    fake().inputAnswers = {std::nullopt, std::string("Flöte")};
    w->menuCommand("Track");
    EXPECT_EQ(songOf(w).trackCol.size(), 1u);
    w->menuCommand("Track");
    ASSERT_EQ(songOf(w).trackCol.size(), 2u);
    EXPECT_EQ(songOf(w).trackCol[1]->header, "Fl\xF6te");  // stored as Latin-1
    // The combo shows the stored header converted back into readable text.
    EXPECT_EQ(w->TrackCmb->itemText(1), QString::fromUtf8("2# Flöte"));
}

TEST_F(FileWindow, DeletingTracks) {
    // The last track of a song is refused, whichever way deletion is asked for.
    for (const char* how : {"button", "menu"}) {
        FileForm* w = open({track("Solo", {ev("NoteOn", 0, 60, 90, 1, 10)})});
        w->selectTab("Events");
        // The "Löschen" toolbar button and the "Track " menu command (with a trailing space,
        // unlike the "Track" command that adds a track) both ask to delete.
        if (std::string(how) == "button") w->toolbarCommand(QString::fromUtf8("Löschen"));
        else w->menuCommand("Track ");
        EXPECT_EQ(songOf(w).trackCol.size(), 1u) << how;
        // Exactly two messages: the confirmation question comes first and the refusal follows it,
        // so the last track is refused only after the user has confirmed.
        ASSERT_EQ(fake().count("message"), 2) << how;
        EXPECT_EQ(fake().prompts[0].text, "Sind Sie sicher, dass Sie diesen Track löschen möchten?");
        EXPECT_EQ(fake().prompts[1].text, "Sie können den letzten Track einer Datei nicht löschen.");
        TearDown();
        SetUp();
    }
    // Declining changes nothing; Yes removes the current track.
    FileForm* w = open({track("A"), track("B"), track("C")});
    selectTrack(w, 2);
    // The first delete is declined. The second delete below has no scripted answer queued, and the
    // test expects it to remove the track.
    fake().messageAnswers = {MsgResult::No};
    w->menuCommand("Track ");
    EXPECT_EQ(songOf(w).trackCol.size(), 3u);
    // Track 2 is selected again so that the second attempt targets "B".
    selectTrack(w, 2);
    w->menuCommand("Track ");
    ASSERT_EQ(songOf(w).trackCol.size(), 2u);
    EXPECT_EQ(songOf(w).trackCol[1]->header, "C");
    EXPECT_EQ(w->TrackCmb->itemText(1), "2# C");
    // After the removal "C" moves up to number 2 and the views return to track 1.
    EXPECT_EQ(w->trackNr, 1);
}

TEST_F(FileWindow, PlayingThisTrackLeavesEveryTrackActive) {
    // The temporary directory takes whatever the play command writes, and it is removed when the
    // test ends.
    QTemporaryDir dir;
    FileForm* w = open({track("Tempo", {ev("Tempo;100", 0)}), track("A", {ev("NoteOn", 0, 60, 90, 1, 96)}),
                        track("B", {ev("NoteOn", 0, 64, 90, 2, 96)})});
    File& f = songOf(w);
    f.filePathOut = QDir(dir.path()).absolutePath().toStdString() + "/";
    // Both instrument tracks start deactivated. After playing track 2, every track must be active
    // again, and the file name, the changed flag and the window's enabled state must be as they
    // were before.
    f.trackCol[1]->deAktiviert = true;
    f.trackCol[2]->deAktiviert = true;
    f.changed = false;
    selectTrack(w, 2);
    w->menuCommand("Diesen Track");
    EXPECT_EQ(f.trackCol.size(), 3u);
    for (auto& t : f.trackCol) EXPECT_FALSE(t->deAktiviert);
    EXPECT_EQ(f.fileNameOut, "test.mid");
    EXPECT_FALSE(f.changed) << "a play file is no save of the song";
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(FileWindow, ClosingTheWindowOnlyHidesIt) {
    FileForm* w = open({track("A")});
    // After close the window is hidden, but the song stays registered and fileFormOf still returns
    // the same window object.
    w->show();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(songRegistry().count(), 1);
    EXPECT_EQ(fileFormOf(songRegistry().at(1)), w);
}

TEST_F(FileWindow, ProgressDisplayEndsEvenWhenASaveFails) {
    QTemporaryDir dir;
    FileForm* w = open({track("A", {ev("NoteOn", 0, 60, 90, 1, 10)})});
    File& f = songOf(w);
    struct Case {
        std::string dir;
        bool ok;
    } cases[] = {{QDir(dir.path()).absolutePath().toStdString() + "/", true},
                 {"/nonexistent-klangora-dir/", false},
                 {"/nonexistent-klangora-dir/", false}};  // the same failure twice
    // Each case starts the progress display and then saves into the given directory. The loop
    // processes events for up to 2000 ms while Timer2 runs, so a timer left running fails the case
    // instead of hanging the test. The failing directory is tried twice to show that a repeated
    // failure also stops the display.
    for (const auto& c : cases) {
        f.filePathOut = c.dir;
        w->startProgress("SaveFile");
        EXPECT_EQ(f.SaveFile(true, true), c.ok) << c.dir;
        QElapsedTimer clock;
        clock.start();
        while (w->Timer2->isActive() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(w->Timer2->isActive()) << c.dir;
        EXPECT_TRUE(w->isEnabled()) << c.dir;
    }
}

TEST_F(FileWindow, TrackinfoSummarisesTheCurrentTrack) {
    FileForm* w = open({track("A", {ev("NoteOn", 0, 60, 90, 1, 10), ev("ProgramChange", 0, 5, 0, 1)})});
    // The track holds two events, so the summary message must contain "2 Events".
    w->toolbarCommand("Trackinfo");
    ASSERT_EQ(fake().count("message"), 1);
    EXPECT_NE(fake().last()->text.find("2 Events"), std::string::npos) << fake().last()->text;
}

TEST_F(FileWindow, DiagramZoomStaysWithinItsLimits) {
    FileForm* w = open({track("A")});
    w->selectTab("Diagramm");
    // Forty zoom-in steps overshoot on purpose; the zoom must stop at 10. The eighty zoom-out
    // steps that follow must stop at 0.25.
    for (int i = 0; i < 40; ++i) w->toolbarCommand(QString::fromUtf8("Vergrößern"));
    EXPECT_FLOAT_EQ(w->diagramZoom, 10);
    for (int i = 0; i < 80; ++i) w->toolbarCommand("Verkleinern");
    EXPECT_FLOAT_EQ(w->diagramZoom, 0.25f);
}

// ---------------------------------------------------------------- event list rows

// "Takt" is where the event plays in the song: its track's Startzeit counts, and every track's signatures.
TEST_F(FileWindow, TheTaktColumnFollowsTheSignaturesOfEveryTrack) {
    // Track 1 holds only a 3/4 signature at tick 0. The note on track 2 is at 600: two bars of 288
    // end at 576, which leaves 24 ticks into beat 1 of bar 3.
    FileForm* w = open({track("Takt", {ev("Takt;", 0, 3, 4)}), track("Noten", {ev("NoteOn", 600, 60, 100, 1, 96)})});
    selectTrack(w, 2);
    w->selectTab("Events");
    ASSERT_EQ(w->eventsRowCount(), 1);
    EXPECT_EQ(w->EventsPic->model->headerData(evtext::ColBar, Qt::Horizontal).toString(), "Takt");
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColBar], "3:1:024");  // 3/4 at 96 ticks a quarter: bars of 288
    SongDocument* doc = w->document();
    // Going through the document, the new signature changes the row at once without a reload: bar
    // 1 ends at 288, bar 2 covers 288..479, and 600 is 120 ticks into bar 3, which is beat 2 (96
    // ticks) plus 24.
    doc->edit("Takt", [](SongEdit& e) { e.append(e.song().trackCol[0], ev("Takt;", 288, 2, 4)); });
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColBar], "3:2:024");  // 2/4 from bar 2: bars of 192
    doc->edit("Startzeit", [](SongEdit& e) { e.setStartzeit(e.song().trackCol[1], 96); });
    // With Startzeit 96 the note plays at 696; bar 4 starts at 480 + 192 = 672, so it is 24 ticks
    // in. The Start column keeps the track-local 600.
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColBar], "4:1:024");
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColStart], "0000000600");
    // Two undos revert both edits, and the row returns to the text it had before them.
    doc->undo();
    doc->undo();
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColBar], "3:1:024");
}

TEST_F(FileWindow, EventRowsShowEveryTypeInItsColumns) {
    // With no signature or tempo event the expectations imply 4/4 and half a second a quarter: 480
    // ticks is bar 2 beat 2, at 2.5 s. PitchWheel combines value1 as the low and value2 as the
    // high 7 bits, minus 8192: 0,64 gives 0; 0,0 gives -8192; 127,127 gives 16383 - 8192 = 8191.
    // Meta events leave the length and channel columns empty.
    struct Case {
        EventPtr e;
        QStringList cols;  // the eight columns
    } cases[] = {
        {ev("Text;x", 480), {"0000000480", "2:2:000", "0:02.500", "Text", "x", "", "", ""}},
        {ev("Tempo;120", 0), {"0000000000", "1:1:000", "0:00.000", "Tempo", "120", "", "", ""}},
        {ev("Takt;", 0, 3, 4), {"0000000000", "1:1:000", "0:00.000", "Takt", "3", "4", "", ""}},
        {ev("NoteOn", 96, 60, 100, 10, 96), {"0000000096", "1:2:000", "0:00.500", "NoteOn", "C 5", "100", "96", "10"}},
        {ev("PitchWheel", 0, 0, 64, 3), {"0000000000", "1:1:000", "0:00.000", "PitchWheel", "0", "", "", "3"}},
        {ev("PitchWheel", 0, 0, 0, 3), {"0000000000", "1:1:000", "0:00.000", "PitchWheel", "-8192", "", "", "3"}},
        {ev("PitchWheel", 0, 127, 127, 3), {"0000000000", "1:1:000", "0:00.000", "PitchWheel", "8191", "", "", "3"}},
        {ev("ChannelPressure", 0, 77, 0, 2), {"0000000000", "1:1:000", "0:00.000", "ChannelPressure", "77", "", "", "2"}},
        {ev("SysEx;", 0), {"0000000000", "1:1:000", "0:00.000", "SysEx", "0", "", "", ""}},
        {ev("Lyric;la la", 0), {"0000000000", "1:1:000", "0:00.000", "Lyric", "la la", "", "", ""}},
        {ev(std::string("Meta;\x54\x60\x00\x03\x00\x00", 11), 0),
         {"0000000000", "1:1:000", "0:00.000", "Meta", "54: 60 00 03 00 00", "", "", ""}},
        {ev(std::string("SysExF7;\x43\x10\xF7", 11), 0), {"0000000000", "1:1:000", "0:00.000", "SysExF7", "43 10 F7", "", "", ""}},
        {ev("Header;Zweiter Name", 0), {"0000000000", "1:1:000", "0:00.000", "Header", "Zweiter Name", "", "", ""}},
    };
    for (const auto& c : cases) {
        FileForm* w = open({track("A", {c.e})});
        w->selectTab("Events");
        ASSERT_EQ(w->eventsRowCount(), 1);
        EXPECT_EQ(rowTexts(w, 0), c.cols) << c.e->description;
        // In these tests the key role holds "A" followed by the event's 1-based position in the
        // track vector, here "A1".
        EXPECT_EQ(w->EventsPic->model->data(w->EventsPic->model->index(0, 0), EventListModel::KeyRole), "A1");
        // Events kept as they stood in the file are shown, not edited.
        w->EventsPic->selectRows({0});
        w->EventsPic->EventLst->selectionModel()->setCurrentIndex(w->EventsPic->model->index(0, 0),
                                                                  QItemSelectionModel::NoUpdate);
        w->EventsPic->ShowSelectedEvent();
        // Meta, SysExF7 and Header events count as raw, and the editor's Edit button must be
        // disabled for them.
        const bool raw = c.e->description.rfind("Meta;", 0) == 0 || c.e->description.rfind("SysExF7;", 0) == 0 ||
                         c.e->description.rfind("Header;", 0) == 0;
        EXPECT_EQ(w->EventsPic->Edit->isEnabled(), !raw) << c.e->description;
        TearDown();
        SetUp();
    }
}

// Start order puts Text at 0 first, then Tempo and the second note (both at 96, kept in track
// order as A2 before A4), and the first note at 192 last. Real time is 0.5 s at tick 96, where the
// tempo drops to 60; 96 more ticks then take 1 s, so tick 192 plays at 1.5 s.
TEST_F(FileWindow, FillingSortsByStartAndGivesMetaEventsChannelOne) {
    FileForm* w = open({track("A", {ev("NoteOn", 192, 60, 100, 1, 10), ev("Tempo;60", 96), ev("Text;a", 0),
                                    ev("NoteOn", 96, 62, 100, 1, 10)})});
    w->selectTab("Events");
    QStringList keys, real;
    auto* m = w->EventsPic->model;
    for (int r = 0; r < m->rowCount(); ++r) {
        keys << m->data(m->index(r, 0), EventListModel::KeyRole).toString();
        real << m->text(r, evtext::ColReal);
    }
    // Equal starts keep the track order; real time follows the tempo change at 96.
    EXPECT_EQ(keys, QStringList({"A3", "A2", "A4", "A1"}));
    EXPECT_EQ(real, QStringList({"0:00.000", "0:00.500", "0:00.500", "0:01.500"}));
    // Text and Tempo were built with channel 0; after filling, every event of the track carries
    // channel 1.
    for (auto& e : songOf(w).trackCol[0]->eventsCol) EXPECT_EQ(e->Kanal, 1) << e->description;
}

// ---------------------------------------------------------------- editor

struct EditorInput {
    const char* type;
    const char* start;
    const char* v1;  // Value1Txt, or the list position for list types
    const char* v2;
    const char* length;
    int kanal;  // 1..16
};

// The type is set first because it decides which fields are visible or enabled. Value1 goes to the
// list (by position) when Value1Cmb is visible, and to the text field otherwise. Fields that are
// disabled for the type are left as they are, which is why the Tempo case's channel 4 is never
// entered.
static void fillEditor(EventsPanel* p, const EditorInput& in) {
    p->TypeCmb->setCurrentText(QString::fromUtf8(in.type));
    p->StarttimeTxt->setText(QString::fromUtf8(in.start));
    if (p->Value1Cmb->isVisibleTo(p)) p->Value1Cmb->setCurrentIndex(QString::fromUtf8(in.v1).toInt());
    else p->Value1Txt->setText(QString::fromUtf8(in.v1));
    if (p->Value2Txt->isEnabled()) p->Value2Txt->setText(QString::fromUtf8(in.v2));
    if (p->LengthTxt->isEnabled()) p->LengthTxt->setText(QString::fromUtf8(in.length));
    if (p->KanalCmb->isEnabled()) p->KanalCmb->setCurrentIndex(in.kanal - 1);
}

TEST_F(FileWindow, AddingBuildsTheEventOrRefusesWithAMessage) {
    // The expectations show clamping rather than refusal for some inputs: a NoteOn volume of 300
    // and a ControlChange value of 99999 become 127, and ChannelPressure -4 becomes 0. Text in the
    // start field is read up to its numeric part, and the upper start bound in the message is
    // accepted exactly, while one more is refused. The zero fields of refused cases are not
    // checked.
    struct Case {
        EditorInput in;
        const char* description;  // "" = refused
        int v1, v2, kanal, length, start;
        const char* message;
    } cases[] = {
        {{"PitchWheel", "10", "-8192", "", "", 3}, "PitchWheel", 0, 0, 3, 0, 10, ""},
        {{"PitchWheel", "10", "8191", "", "", 3}, "PitchWheel", 127, 127, 3, 0, 10, ""},
        {{"PitchWheel", "10", "8192", "", "", 3}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie Zahlen zwischen -8192 und 8191 als Wert-1 für den PitchWheel-Befehl ein!"},
        {{"NoteOn", "96", "60", "300", "48", 2}, "NoteOn", 60, 127, 2, 48, 96, ""},
        {{"NoteOn", "96", "60", "0", "48", 2}, "", 0, 0, 0, 0, 0, "Bitte geben Sie eine gültige Lautstärke ein!"},
        {{"NoteOn", "96", "60", "90", "-1", 2}, "", 0, 0, 0, 0, 0, "Bitte geben Sie eine gültige Notenlänge ein!"},
        {{"NoteOn", " 2.5xyz", "60", "90", "10", 1}, "NoteOn", 60, 90, 1, 10, 2, ""},  // 2.5 rounds to even
        {{"NoteOn", "3000000000", "60", "90", "10", 1}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie eine gültige Startzeit zwischen 0 und 268435455 ein!"},
        {{"NoteOn", "268435456", "60", "90", "10", 1}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie eine gültige Startzeit zwischen 0 und 268435455 ein!"},
        {{"NoteOn", "268435455", "60", "90", "10", 1}, "NoteOn", 60, 90, 1, 10, 268435455, ""},
        {{"NoteOn", "0", "60", "90", "268435456", 1}, "", 0, 0, 0, 0, 0, "Bitte geben Sie eine gültige Notenlänge ein!"},
        {{"NoteOn", "-5", "60", "90", "10", 1}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie eine gültige Startzeit zwischen 0 und 268435455 ein!"},
        {{"Tempo", "0", "96,5", "", "", 4}, "Tempo;96,5", 0, 0, 1, 0, 0, ""},  // channel list disabled, still 1
        {{"Tempo", "0", "", "", "", 1}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie einen Text in das hierfür vorgesehene Feld ein!"},
        {{"Tempo", "0", "abc", "", "", 1}, "", 0, 0, 0, 0, 0,
         "Bitte geben Sie ein Tempo zwischen 4 und 60000 Schlägen pro Minute ein!"},
        {{"Lyric", "5", "la", "", "", 1}, "Lyric;la", 0, 0, 1, 0, 5, ""},
        {{"Takt", "0", "6", "8", "", 1}, "Takt;", 6, 8, 1, 0, 0, ""},
        {{"Takt", "0", "6", "0", "", 1}, "", 0, 0, 0, 0, 0, "Bitte geben Sie den Taktnenner und -zähler ein!"},
        {{"Takt", "0", "3", "3", "", 1}, "", 0, 0, 0, 0, 0,
         "Der Taktnenner muss eine Zweierpotenz sein (1, 2, 4, 8, 16, 32 oder 64)!"},
        {{"ControlChange", "0", "7", "", "", 1}, "", 0, 0, 0, 0, 0, "Bitte geben Sie einen Wert für diesen Befehl ein!"},
        {{"ControlChange", "0", "7", "99999", "", 5}, "ControlChange", 7, 127, 5, 0, 0, ""},
        {{"Tonart", "0", "2", "", "", 1}, "Tonart;", 3, 0, 1, 0, 0, ""},
        {{"ChannelPressure", "0", "-4", "", "", 9}, "ChannelPressure", 0, 0, 9, 0, 0, ""},
    };
    // Every case gets a fresh window whose track holds one Text event, so success means two events
    // and refusal leaves one. The changed flag is cleared first so that only Add_Click can set it.
    for (const auto& c : cases) {
        FileForm* w = open({track("A", {ev("Text;x", 0)})});
        w->selectTab("Events");
        fillEditor(w->EventsPic, c.in);
        songOf(w).changed = false;
        w->EventsPic->Add_Click();
        auto& evs = songOf(w).trackCol[0]->eventsCol;
        const std::string what = std::string(c.in.type) + " " + c.in.v1 + " " + c.in.v2;
        // An empty expected description marks a refused case.
        if (*c.description == 0) {
            EXPECT_EQ(evs.size(), 1u) << what;
            ASSERT_EQ(fake().count("message"), 1) << what;
            EXPECT_EQ(fake().last()->text, c.message) << what;
            EXPECT_FALSE(songOf(w).changed) << what;
        } else {
            // On failure the text of the last recorded message, if any, is printed to explain the
            // extra dialog.
            EXPECT_EQ(fake().count("message"), 0) << what << ": " << (fake().last() ? fake().last()->text : "");
            ASSERT_EQ(evs.size(), 2u) << what;
            const EventO& e = *evs.back();
            EXPECT_EQ(e.description, c.description) << what;
            EXPECT_EQ(e.value1, c.v1) << what;
            EXPECT_EQ(e.value2, c.v2) << what;
            EXPECT_EQ(e.Kanal, c.kanal) << what;
            EXPECT_EQ(e.Length, c.length) << what;
            EXPECT_EQ(e.Starttime, c.start) << what;
            EXPECT_TRUE(songOf(w).changed) << what;
            EXPECT_EQ(w->eventsRowCount(), 2) << what;
        }
        TearDown();
        SetUp();
    }
}

// The new event at tick 50 is appended at the end of the vector, index 3 with key "A3", yet it is
// listed first because the list sorts by start.
TEST_F(FileWindow, AddedEarlyEventIsAppendedButListedFirst) {
    FileForm* w = open({track("A", {ev("NoteOn", 100, 60, 90, 1, 10), ev("NoteOn", 200, 60, 90, 1, 10)})});
    w->selectTab("Events");
    fillEditor(w->EventsPic, {"Text", "50", "frueh", "", "", 1});
    w->EventsPic->Add_Click();
    auto& evs = songOf(w).trackCol[0]->eventsCol;
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs.back()->description, "Text;frueh");
    EXPECT_EQ(rowTexts(w, 0)[evtext::ColType], "Text");
    EXPECT_EQ(w->EventsPic->model->data(w->EventsPic->model->index(0, 0), EventListModel::KeyRole), "A3");
}

// Worked times at 120 bpm and 96 ticks a quarter: start 48 is half a quarter, 0.25 s, and length
// 96 is one quarter, 0.5 s. The channel-10 label names the drum for key 60 even though the event
// is on channel 4.
TEST_F(FileWindow, SelectingARowFillsTheEditorAndReplaceKeepsTheObject) {
    FileForm* w = open({track("A", {ev("Tempo;120", 0), ev("NoteOn", 48, 60, 100, 4, 96)})});
    w->selectTab("Events");
    auto* p = w->EventsPic;
    p->selectRows({1});
    p->EventLst->selectionModel()->setCurrentIndex(p->model->index(1, 0), QItemSelectionModel::NoUpdate);
    p->ShowSelectedEvent();
    EXPECT_EQ(p->TypeCmb->currentText(), "NoteOn");
    EXPECT_EQ(p->StarttimeTxt->text(), "48");
    EXPECT_EQ(p->Value1Cmb->currentIndex(), 60);
    EXPECT_EQ(p->Value2Txt->text(), "100");
    EXPECT_EQ(p->LengthTxt->text(), "96");
    EXPECT_EQ(p->KanalCmb->currentText(), "4");
    EXPECT_TRUE(p->Kanal10Lbl->text().startsWith("Kanal 10: ")) << "drum name of key 60, whatever the channel";
    EXPECT_EQ(p->RealStarttimeLbl->text(), QString::fromUtf8("Tätsächliche Spielzeit: 0:00.250"));
    EXPECT_EQ(p->RealLengthLbl->text(), QString::fromUtf8("Tätsächliche Länge: 0:00.500"));

    // Arrow keys step the number fields, never below 0.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier), down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Up raises start 48 to 49. Down on a length of 0 leaves it at 0.
    QApplication::sendEvent(p->StarttimeTxt, &up);
    EXPECT_EQ(p->StarttimeTxt->text(), "49");
    p->LengthTxt->setText("0");
    QApplication::sendEvent(p->LengthTxt, &down);
    EXPECT_EQ(p->LengthTxt->text(), "0");

    // Replace must change the same object in place, so the raw pointer taken before the edit still
    // points at the edited event.
    const EventO* target = songOf(w).trackCol[0]->eventsCol[1].get();
    p->LengthTxt->setText("24");
    p->Value2Txt->setText("70");
    p->Edit_Click();
    EXPECT_EQ(target, songOf(w).trackCol[0]->eventsCol[1].get());
    EXPECT_EQ(target->Starttime, 49);
    EXPECT_EQ(target->Length, 24);
    EXPECT_EQ(target->value2, 70);
    EXPECT_EQ(rowTexts(w, 1)[evtext::ColLength], "24");

    // A type the editor has no layout for is not overwritten.
    auto odd = ev("Instrument", 0, 1);
    songOf(w).trackCol[0]->eventsCol.push_back(odd);
    w->DoRefresh_Click();
    p->selectRows({1});  // after the tempo event at the same tick
    p->EventLst->selectionModel()->setCurrentIndex(p->model->index(1, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(p->model->row(1).ev, odd);
    p->Edit_Click();
    EXPECT_EQ(odd->description, "Instrument");
    EXPECT_EQ(fake().last()->text, "Dieser Event kann hier nicht bearbeitet werden.");

    // "Ersetzen" without a selected row.
    p->EventLst->clearSelection();
    // With the selection cleared, Replace shows the "no event selected" message instead of
    // editing.
    p->Edit_Click();
    EXPECT_EQ(fake().last()->text, "Kein Event selektiert");
}

// "Ersetzen" with a new start moves the row to its place in time; it stays the one selected and current row,
// in view, and the editor goes on showing it (a second "Ersetzen" changes the same event again).
TEST_F(FileWindow, ReplaceKeepsTheEditedEventSelectedAndInView) {
    // Two hundred and one events make the list scroll. The window is sized and shown so that
    // visualRect and the viewport give real geometry for the in-view check.
    std::vector<EventPtr> evs{ev("Tempo;120", 0)};
    for (int i = 0; i < 200; ++i) evs.push_back(ev("NoteOn", i * 10, 60 + i % 12, 100, 1, 10));
    FileForm* w = open({track("Bass"), track("A", evs)});
    selectTrack(w, 2);
    w->resize(900, 600);
    w->show();
    w->selectTab("Events");
    auto* p = w->EventsPic;
    // evs[4] is the NoteOn at tick 30 with key 63 (60 + 3); the editor's Value1Cmb index confirms
    // that the click reached it.
    const EventPtr target = evs[4];
    struct Case { const char* start; int32_t want; };
    // The new starts move the event to near the end (1995, after the note at 1990), to near the
    // front (5, after the tempo at 0), and into the middle (1000).
    for (const Case& c : {Case{"1995", 1995}, Case{"5", 5}, Case{"1000", 1000}}) {
        SCOPED_TRACE(c.start);
        // The row clicked as a user clicks it: the editor shows its event.
        const int from = p->model->rowOf(target.get());
        p->EventLst->scrollTo(p->model->index(from, 2));
        const QPoint at = p->EventLst->visualRect(p->model->index(from, 2)).center();
        QWidget* vp = p->EventLst->viewport();
        // Press and release go to the viewport, so selection and the editor update the way a
        // user's click makes them.
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(vp, &press);
        QApplication::sendEvent(vp, &release);
        ASSERT_EQ(p->Value1Cmb->currentIndex(), 63);
        p->StarttimeTxt->setText(QString::fromLatin1(c.start));
        // Clicking the button runs Replace through its signal; processEvents lets queued work
        // finish before the row is looked up again.
        p->Edit->click();
        QApplication::processEvents();
        ASSERT_EQ(target->Starttime, c.want);
        const int row = p->model->rowOf(target.get());
        EXPECT_NE(row, from);
        EXPECT_EQ(p->selectedRows(), std::vector<int>{row});
        EXPECT_EQ(p->EventLst->currentIndex().row(), row);
        const QRect shown = p->EventLst->visualRect(p->model->index(row, 0));
        EXPECT_TRUE(p->EventLst->viewport()->rect().contains(shown)) << "the row is out of view";
        // The editor still shows the typed start, so it still refers to the moved event.
        EXPECT_EQ(p->StarttimeTxt->text(), QString::fromLatin1(c.start));
    }
}

TEST_F(FileWindow, DeletingSelectedRowsRemovesExactlyThoseEvents) {
    // Track order differs from list order; the rows 1, 2 and 4 of the list are deleted.
    FileForm* w = open({track("A", {ev("Text;d", 300), ev("Text;a", 0), ev("Text;e", 400), ev("Text;b", 100),
                                    ev("Text;c", 200)})});
    w->selectTab("Events");
    // The list order is a, b, c, d, e by start, so rows 0, 1 and 3 are a, b and d. Removing those
    // from the track order d, a, e, b, c leaves e, c.
    w->EventsPic->selectRows({0, 1, 3});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w->EventsPic->EventLst, &del);
    std::vector<std::string> left;
    for (auto& e : songOf(w).trackCol[0]->eventsCol) left.push_back(e->description);
    EXPECT_EQ(left, (std::vector<std::string>{"Text;e", "Text;c"}));
    EXPECT_EQ(w->eventsRowCount(), 2);
    // The Events count label follows the deletion as well.
    EXPECT_EQ(w->Events->text(), "2");
    EXPECT_TRUE(songOf(w).changed);
}

TEST_F(FileWindow, ArrowButtonsMoveToTheNextDistinctStart) {
    struct Case {
        int row;
        bool up;
        std::vector<int32_t> after;  // track order
    } cases[] = {
        {1, true, {10, 0, 96, 192}},    // shares the earliest start: goes to 0
        {3, true, {10, 10, 96, 96}},    // to the previous distinct start
        {0, true, {10, 10, 96, 192}},   // first row: nothing
        {3, false, {10, 10, 96, 192}},  // last row: nothing
        {0, false, {96, 10, 96, 192}},  // to the next distinct start
    };
    for (const auto& c : cases) {
        // The list shows a, b, c, d. Up moves the selected event to the nearest earlier distinct
        // start, or to 0 when none is earlier; Down moves it to the next distinct start. The first
        // row going up and the last row going down are left unchanged.
        FileForm* w = open({track("A", {ev("Text;a", 10), ev("Text;b", 10), ev("Text;c", 96), ev("Text;d", 192)})});
        w->selectTab("Events");
        auto* p = w->EventsPic;
        p->selectRows({c.row});
        p->EventLst->selectionModel()->setCurrentIndex(p->model->index(c.row, 0), QItemSelectionModel::NoUpdate);
        if (c.up) p->UpCb_Click();
        else p->DownCb_Click();
        EXPECT_EQ(starts(*songOf(w).trackCol[0]), c.after) << c.row << (c.up ? " up" : " down");
        // After any move the list must still be sorted by start.
        for (int r = 1; r < p->rowCount(); ++r) EXPECT_LE(p->model->row(r - 1).ev->Starttime, p->model->row(r).ev->Starttime);
        TearDown();
        SetUp();
    }
}

// ---------------------------------------------------------------- clipboard

TEST_F(FileWindow, CopyCutAndPasteBetweenTracks) {
    FileForm* w = open({track("A", {ev("NoteOn", 192, 64, 90, 1, 10), ev("NoteOn", 0, 60, 90, 1, 10),
                                    ev("NoteOn", 96, 62, 90, 1, 10), ev("Text;x", 500)}),
                        track("B", {ev("Text;b", 50)})});
    w->selectTab("Events");
    // Paste before anything was copied does nothing.
    w->eventsPaste();
    EXPECT_EQ(songOf(w).trackCol[0]->eventsCol.size(), 4u);

    // The list is sorted, so rows 0..2 are the notes at 0, 96 and 192; the Text event at 500 is
    // not copied.
    w->EventsPic->selectRows({0, 1, 2});
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(w->EventsPic->EventLst, &ctrlC);
    ASSERT_TRUE(eventClipboard.has_value());
    ASSERT_EQ(eventClipboard->size(), 3u);

    // Pasting into track B appends the copies after its event at 50, in list order, giving track
    // starts 50, 0, 96, 192; the list then shows them sorted.
    selectTrack(w, 2);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(w->EventsPic->EventLst, &ctrlV);
    const Track& b = *songOf(w).trackCol[1];
    EXPECT_EQ(starts(b), (std::vector<int32_t>{50, 0, 96, 192}));
    EXPECT_NE(b.eventsCol[1].get(), songOf(w).trackCol[0]->eventsCol[1].get()) << "pasted events are copies";
    QStringList listed;
    for (int r = 0; r < w->eventsRowCount(); ++r) listed << w->EventsPic->model->text(r, 0);
    EXPECT_EQ(listed, QStringList({"0000000000", "0000000050", "0000000096", "0000000192"}));
    // The clipboard keeps its events: a second paste adds them again.
    w->eventsPaste();
    EXPECT_EQ(b.eventsCol.size(), 7u);

    // Cutting every row leaves the track empty and the counts at 0.
    w->eventsSelectAll();
    EXPECT_TRUE(w->eventsHasSelection());
    // true makes this a cut: every event of track B leaves the track and all seven go into the
    // clipboard, and the note and event counts drop to 0.
    w->eventsCopy(true);
    EXPECT_TRUE(b.eventsCol.empty());
    EXPECT_EQ(w->eventsRowCount(), 0);
    EXPECT_EQ(w->Events->text(), "0");
    EXPECT_EQ(w->NotenAnzahl->text(), "0");
    EXPECT_EQ(eventClipboard->size(), 7u);

    // Copy without a selection leaves an empty clipboard; pasting it does nothing.
    selectTrack(w, 1);
    // A copy with nothing selected still sets the clipboard, but to an empty list, so the paste
    // that follows leaves track A at four events.
    w->eventsCopy(false);
    ASSERT_TRUE(eventClipboard.has_value());
    EXPECT_TRUE(eventClipboard->empty());
    w->eventsPaste();
    EXPECT_EQ(songOf(w).trackCol[0]->eventsCol.size(), 4u);
}

// ---------------------------------------------------------------- sliders

TEST_F(FileWindow, VolumeSliderSetsEveryVolumeEvent) {
    FileForm* w = open({track("A", {ev("ControlChange", 0, 7, 100, 3), ev("NoteOn", 10, 60, 90, 3, 10),
                                    ev("ControlChange", 960, 7, 40, 3)})});
    // The volume slider shows 40, the value of the later volume event (controller 7 at tick 960),
    // not 100 from tick 0. The pan slider shows 64 when the track has no pan event. Only loading
    // these values must not mark the song changed.
    EXPECT_EQ(w->VolSlider->value(), 40);
    EXPECT_EQ(w->PanSlider->value(), 64);
    EXPECT_FALSE(songOf(w).changed) << "showing the slider is no edit";
    // Moving the slider sets the value of both controller-7 events to 90 and leaves their start
    // times, and the note between them, untouched.
    w->VolSlider->setValue(90);
    auto& evs = songOf(w).trackCol[0]->eventsCol;
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs[0]->value2, 90);
    EXPECT_EQ(evs[2]->value2, 90);
    EXPECT_EQ(evs[0]->Starttime, 0);
    EXPECT_EQ(evs[2]->Starttime, 960);
    EXPECT_TRUE(songOf(w).changed);
}

TEST_F(FileWindow, PanSliderInsertsOnePanEventThenChangesIt) {
    // The first pan change inserts one ControlChange for controller 10 at the front of the track,
    // at tick 0, on the channel of the track's note (5). The second change updates that same
    // event, so the count stays at two.
    FileForm* w = open({track("A", {ev("NoteOn", 0, 60, 90, 5, 10)})});
    w->PanSlider->setValue(20);
    auto& evs = songOf(w).trackCol[0]->eventsCol;
    ASSERT_EQ(evs.size(), 2u);
    EXPECT_EQ(evs[0]->description, "ControlChange");
    EXPECT_EQ(evs[0]->value1, 10);
    EXPECT_EQ(evs[0]->value2, 20);
    EXPECT_EQ(evs[0]->Starttime, 0);
    EXPECT_EQ(evs[0]->Kanal, 5) << "on the track's channel";
    w->PanSlider->setValue(100);
    ASSERT_EQ(evs.size(), 2u);
    EXPECT_EQ(evs[0]->value2, 100);
}

}  // namespace
