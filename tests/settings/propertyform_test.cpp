// "Dateieigenschaften": every change is one undo step that restores the song exactly, typed values are
// checked before anything changes, and the window follows the song it shows.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/shell.h"
#include "settings/propertyform.h"
#include "settings/settingswindows.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One FakeDialogs serves the whole test binary. SetUp assigns it a fresh value, so prompts and
// queued answers from one test never reach the next.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

class Properties : public ::testing::Test {
protected:
    // The fake dialogs go in first, so any message shown while the form opens is caught.
    // Instrument names and the window openers are registered before form() asks runWindowOpener
    // for "PropertyForm".
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
        loadInstrumentNames();
        registerSettingsWindows();
    }
    void TearDown() override {
        // openToolForm is checked before deleting, because a test in which no window opened has
        // nothing to free. Clearing it leaves the next test starting without a form.
        if (openToolForm) delete openToolForm.data();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }
    // A master track without tempo (time and key signatures), a piano track with a name and texts, a drum track.
    SongDocument* open(const std::string& name = "lied.mid") {
        // Resolution 96 and three tracks whose events the tests count by index. Adding or
        // reordering an event here shifts expected sizes such as 3u and 5u and the list rows used
        // below.
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = name;
        f->progressValue = 100;
        f->trackCol = {trk({ev("Takt;", 0, 0, 4, 4), ev("Tonart;", 0, 0, 8)}, 0, "Dirigent"),
                       trk({ev("Text;Strophe", 0), ev("ProgramChange", 0, 1, 5), ev("NoteOn", 0, 1, 60, 100, 96),
                            ev("Lyric;la", 96), ev("NoteOn", 96, 1, 62, 90, 48)},
                           0, "Klavier"),
                       trk({ev("NoteOn", 0, 10, 36, 127, 10)}, 0, "Trommeln")};
        // Each call opens one more song. The resolution test relies on this to get a second entry
        // in Combo1.
        return showSong(f);
    }
    PropertyForm* form() {
        // True only says the opener ran. Whether a window came up is read from openToolForm, which
        // WithoutSongsTheWindowDoesNotOpen shows can stay null.
        EXPECT_TRUE(runWindowOpener(QStringLiteral("PropertyForm")));
        auto* w = qobject_cast<PropertyForm*>(openToolForm.data());
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Serialises the whole song, so comparing before and after catches a change in any track, not
    // only in the events a test looks at.
    static std::string bytes(SongDocument* d) { return d->song().buildFileBytes(true, false); }
    // Reads the visible texts top to bottom, so expectations compare what the user sees.
    static QStringList lines(QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // Sets the selection to exactly these rows and makes the first one current without dropping
    // the others; the form then fills its fields from that row. rows must not be empty, since its
    // first element is read.
    static void select(QListWidget* l, std::initializer_list<int> rows) {
        l->clearSelection();
        for (int r : rows) l->item(r)->setSelected(true);
        l->setCurrentRow(*rows.begin(), QItemSelectionModel::Select);
    }
    // Index 1 holds the tempo list, 2 the texts and the track name, 3 the instruments; the
    // resolution and key controls are used without switching.
    static void tab(PropertyForm* w, int i) { w->TabStrip1->setCurrentIndex(i); }
};

TEST_F(Properties, TempoAddedInFrontOfTrackOneAndDeletedExactlyAsSelectedEachOneUndoStep) {
    SongDocument* d = open();
    const std::string before = bytes(d);
    PropertyForm* w = form();
    tab(w, 1);
    EXPECT_EQ(w->TempoLst->count(), 0);

    w->Zeit->setText("0");
    w->Tempo->setText("120");
    w->TempoAdd_Click();
    const TrackPtr t1 = d->song().trackCol[0];
    // Three events: the new tempo in front, then the "Takt;" and "Tonart;" events that were
    // already there.
    ASSERT_EQ(t1->eventsCol.size(), 3u);
    EXPECT_EQ(t1->eventsCol[0]->description, "Tempo;120");
    // Times are shown zero-padded to eight digits.
    EXPECT_EQ(lines(w->TempoLst), QStringList{"Tempo: ->Zeit: 00000000 ->Wert: 120"});
    w->Zeit->setText("480");
    w->Tempo->setText("90,5");
    // The comma in "90,5" is taken as a decimal separator and shown back with a point, as row 1
    // reads 90.5.
    w->TempoAdd_Click();
    w->Zeit->setText("960");
    w->Tempo->setText("60");
    w->TempoAdd_Click();
    ASSERT_EQ(w->TempoLst->count(), 3);
    EXPECT_EQ(w->TempoLst->item(1)->text(), "Tempo: ->Zeit: 00000480 ->Wert: 90.5");
    // Each of the three adds is its own undo step.
    EXPECT_EQ(d->history()->count(), 3);

    // Two of three selected: exactly those go, the signatures and the third tempo stay.
    const EventPtr kept = w->tempoEvents()[1];
    select(w->TempoLst, {0, 2});
    w->TempoDelete_Click();
    // Back to three: three tempos plus two signatures, minus the two deleted.
    EXPECT_EQ(t1->eventsCol.size(), 3u);
    EXPECT_EQ(w->tempoEvents(), std::vector<EventPtr>{kept});
    EXPECT_EQ(d->undoText(), "Tempo löschen");

    // Replacing the selected tempo.
    select(w->TempoLst, {0});
    // Row 0 is now the 90.5 tempo, and selecting it copies that value into the field.
    EXPECT_EQ(w->Tempo->text(), "90.5");
    w->Tempo->setText("100");
    w->TempoEdit_Click();
    // Editing changes the existing event in place rather than adding a new one.
    EXPECT_EQ(kept->description, "Tempo;100");

    while (d->canUndo()) d->undo();
    // Undoing every step gives the exact bytes of the start, so the adds, the deletion and the
    // edit left no trace.
    EXPECT_EQ(bytes(d), before);
    EXPECT_EQ(w->TempoLst->count(), 0);
}

TEST_F(Properties, RefusedTemposAndTimesChangeNothing) {
    SongDocument* d = open();
    const std::string before = bytes(d);
    PropertyForm* w = form();
    tab(w, 1);
    // Each case is typed tempo, typed time and a fragment the single warning must contain.
    struct Case { const char* tempo; const char* time; const char* message; };
    // The tempo cases cover text, zero, a negative value, and values above and below the allowed
    // range; the two time cases lie one tick outside 0..268435455 on either side.
    const Case cases[] = {
        {"abc", "0", "Das von Ihnen eingegebene Tempo ist ungültig!"},
        {"0", "0", "Das von Ihnen eingegebene Tempo ist ungültig!"},
        {"-5", "0", "Das von Ihnen eingegebene Tempo ist ungültig!"},
        {"60000001", "0", "Eine MIDI-Datei kann nur Tempi"},
        {"3", "0", "Eine MIDI-Datei kann nur Tempi"},
        {"120", "-1", "Die Zeit muss zwischen 0 und 268435455 Ticks liegen."},
        {"120", "268435456", "Die Zeit muss zwischen 0 und 268435455 Ticks liegen."},
    };
    for (const Case& c : cases) {
        // Cleared per case, so count("message") sees only this attempt's warning.
        fake().prompts.clear();
        w->Tempo->setText(QString::fromUtf8(c.tempo));
        w->Zeit->setText(c.time);
        w->TempoAdd_Click();
        ASSERT_EQ(fake().count("message"), 1) << c.tempo << " " << c.time;
        EXPECT_NE(fake().last()->text.find(c.message), std::string::npos) << fake().last()->text;
        EXPECT_EQ(fake().last()->icon, MsgIcon::Warning);
    }
    // After seven refusals the song and the history are untouched, so validation happens before
    // any edit begins.
    EXPECT_EQ(bytes(d), before);
    EXPECT_EQ(d->history()->count(), 0);

    // The bounds themselves are taken.
    fake().prompts.clear();
    // The highest tempo and the latest tick are both accepted, so the bounds are inclusive.
    w->Tempo->setText("60000000");
    w->Zeit->setText("268435455");
    w->TempoAdd_Click();
    EXPECT_EQ(fake().count("message"), 0);
    // Index 0 although its time is the largest of the track: an added tempo goes in front, not
    // into time order.
    EXPECT_EQ(d->song().trackCol[0]->eventsCol[0]->description, "Tempo;60000000");
}

TEST_F(Properties, ResolutionRangeAndOneStepForTheSongItWasTypedFor) {
    SongDocument* d = open();
    PropertyForm* w = form();
    EXPECT_EQ(w->AuflösungCmb->currentText(), "96");
    // 8191 is one above the maximum, 0 below the minimum. Each gives the same warning and sets the
    // box back to the song's 96.
    for (const char* bad : {"8191", "0", "abc"}) {
        fake().prompts.clear();
        w->AuflösungCmb->setEditText(bad);
        w->applyResolution();
        ASSERT_EQ(fake().count("message"), 1) << bad;
        EXPECT_EQ(fake().last()->text, "Für die Auflösung sind nur Werte zwischen 1 und 8190 zulassbar.");
        EXPECT_EQ(d->song().auflösung, 96);
        EXPECT_EQ(w->AuflösungCmb->currentText(), "96");
    }
    // Choosing and leaving the box both apply: the second finds the value there already.
    w->AuflösungCmb->setEditText("8190");
    w->applyResolution();
    emit w->AuflösungCmb->lineEdit()->editingFinished();
    EXPECT_EQ(d->song().auflösung, 8190);
    EXPECT_EQ(d->history()->count(), 1);
    EXPECT_EQ(d->undoText(), "Auflösung ändern");
    d->undo();
    EXPECT_EQ(d->song().auflösung, 96);
    // Undo also puts the song's value back into the box.
    EXPECT_EQ(w->AuflösungCmb->currentText(), "96");

    // A value typed for one song never reaches the song chosen next.
    SongDocument* d2 = open("zwei.mid");
    // d2 gets 192 by its own edit, so the two songs' resolutions differ.
    d2->edit("x", [](SongEdit& e) { e.setAuflösung(192); });
    // 480 is typed while d is shown, then Combo1 switches to d2 before editing finishes. The late
    // editingFinished must reach neither song, as both keep their values.
    w->AuflösungCmb->setEditText("480");
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(w->document(), d2);
    emit w->AuflösungCmb->lineEdit()->editingFinished();
    EXPECT_EQ(d2->song().auflösung, 192);
    EXPECT_EQ(d->song().auflösung, 96);
    // The box now shows the second song's resolution.
    EXPECT_EQ(w->AuflösungCmb->currentText(), "192");
}

TEST_F(Properties, TextListLeavesOutSignaturesAndTextsAreStoredAsLatin1) {
    SongDocument* d = open();
    PropertyForm* w = form();
    tab(w, 2);
    // Track 1 holds "Takt;" and "Tonart;" only: nothing to list.
    EXPECT_EQ(w->TxtLst->count(), 0);
    // Track entries read "<number># <name>", counting from 1.
    EXPECT_EQ(w->TxtCmb->itemText(1), "2# Klavier");
    w->TxtCmb->setCurrentIndex(1);
    EXPECT_EQ(lines(w->TxtLst),
              (QStringList{"->Zeit: 00000000 ->Typ: Text ->Text: Strophe", "->Zeit: 00000096 ->Typ: Lyric ->Text: la"}));

    const TrackPtr t2 = d->song().trackCol[1];
    w->TxtTypCmb->setCurrentIndex(w->TxtTypCmb->findText("Marker"));
    w->TxtText->setText(QString::fromUtf8("Grüße"));
    w->TxtZeit->setText("192");
    w->TxtAdd_Click();
    // Stored as Latin-1, so ü and ß are one byte each. The literal is split because a hex escape
    // would otherwise swallow the following e.
    EXPECT_EQ(t2->eventsCol[0]->description, "Marker;Gr\xFC\xDF" "e");
    // The marker is at index 0 and heads the list although it is later than the text at 0: added
    // events go to the front.
    EXPECT_EQ(t2->eventsCol[0]->Starttime, 192);
    EXPECT_EQ(w->TxtLst->item(0)->text(), QString::fromUtf8("->Zeit: 00000192 ->Typ: Marker ->Text: Grüße"));

    // A character without an 8-bit code is refused, nothing changes.
    const std::string before = bytes(d);
    fake().prompts.clear();
    w->TxtText->setText(QString::fromUtf8("5 €"));
    w->TxtAdd_Click();
    select(w->TxtLst, {0});
    w->TxtText->setText(QString::fromUtf8("5 €"));
    w->TxtEdit_Click();
    // One warning each for adding and for replacing with €, a character Latin-1 has no code for.
    EXPECT_EQ(fake().count("message"), 2);
    EXPECT_NE(fake().last()->text.find("Latin-1"), std::string::npos);
    EXPECT_EQ(bytes(d), before);

    // Selecting a line shows it in the fields; deleting removes that event only.
    select(w->TxtLst, {2});
    EXPECT_EQ(w->TxtTypCmb->currentText(), "Lyric");
    EXPECT_EQ(w->TxtText->text(), "la");
    EXPECT_EQ(w->TxtZeit->text(), "96");
    w->TxtDelete_Click();
    // Five: the original five plus the marker, minus the lyric.
    EXPECT_EQ(t2->eventsCol.size(), 5u);
    EXPECT_EQ(w->TxtLst->count(), 2);
}

TEST_F(Properties, RenamingATrackKeepsItChosenInBothBoxesAndIsOneStep) {
    SongDocument* d = open();
    PropertyForm* w = form();
    tab(w, 2);
    // Index 2 is the drum track.
    w->TxtCmb->setCurrentIndex(2);
    EXPECT_EQ(w->TxtHeader->text(), "Trommeln");
    w->TxtHeader->setText("Schlagzeug");
    // The rename is applied on editingFinished. Both track boxes are refilled and keep index 2
    // chosen.
    emit w->TxtHeader->editingFinished();
    EXPECT_EQ(d->song().trackCol[2]->header, "Schlagzeug");
    EXPECT_EQ(w->TxtCmb->currentIndex(), 2);
    EXPECT_EQ(w->TxtCmb->itemText(2), "3# Schlagzeug");
    EXPECT_EQ(w->TrackCmb->itemText(2), "3# Schlagzeug");
    EXPECT_EQ(d->history()->count(), 1);
    EXPECT_EQ(d->undoText(), "Track umbenennen");

    // A name typed and then another track chosen: the name goes to the track it was typed for.
    w->TxtHeader->setText("Bass");
    // The track changes without editingFinished, yet the typed name still goes to track 3, for
    // which it was typed, before track 2's name is shown.
    w->TxtCmb->setCurrentIndex(1);
    EXPECT_EQ(d->song().trackCol[2]->header, "Bass");
    EXPECT_EQ(d->song().trackCol[1]->header, "Klavier");
    EXPECT_EQ(w->TxtCmb->currentIndex(), 1);
    EXPECT_EQ(w->TxtHeader->text(), "Klavier");

    // Two undos revert both renames. The entry text returns to "Trommeln" while index 1 stays
    // chosen.
    d->undo();
    d->undo();
    EXPECT_EQ(d->song().trackCol[2]->header, "Trommeln");
    EXPECT_EQ(w->TxtCmb->itemText(2), "3# Trommeln");
    EXPECT_EQ(w->TxtCmb->currentIndex(), 1);
}

TEST_F(Properties, KeysAndInstrumentsAreAddedReplacedAndDeleted) {
    SongDocument* d = open();
    const std::string before = bytes(d);
    PropertyForm* w = form();
    // One key event; its text comes from keyTable.
    ASSERT_EQ(w->MMLst->count(), 1);
    EXPECT_EQ(w->MMLst->item(0)->text(),
              QString("->Zeit: 00000000 ->Beschreibung: ") + QString::fromLatin1(keyTable[7].name));
    select(w->MMLst, {0});
    w->MMCmb->setCurrentIndex(2);
    w->MMZeit->setText("96");
    // The selected key is changed in place: combo entry 2 is stored as value1 3 and the time as
    // 96.
    w->MMEdit_Click();
    const EventPtr key = d->song().trackCol[0]->eventsCol[1];
    EXPECT_EQ(key->value1, 3);
    EXPECT_EQ(key->Starttime, 96);
    // Adding with the same fields puts a new "Tonart;" in front, so the edited key moves to index
    // 2.
    w->MMAdd_Click();
    EXPECT_EQ(d->song().trackCol[0]->eventsCol[0]->description, "Tonart;");

    tab(w, 3);
    w->TrackCmb->setCurrentIndex(1);
    // The piano track holds one ProgramChange.
    ASSERT_EQ(w->InstrLst->count(), 1);
    EXPECT_TRUE(w->InstrLst->item(0)->text().startsWith("Instrument: ->Zeit: 00000000 ->Instrument: "));
    // The combo index goes straight into value1, and the new event gets channel 1 like the track's
    // other events.
    w->InstrCmb->setCurrentIndex(40);
    w->InstrZeit->setText("48");
    w->InstrAdd_Click();
    const EventPtr pc = d->song().trackCol[1]->eventsCol[0];
    EXPECT_EQ(pc->description, "ProgramChange");
    EXPECT_EQ(pc->value1, 40);
    EXPECT_EQ(pc->Kanal, 1);
    EXPECT_EQ(pc->Starttime, 48);
    select(w->InstrLst, {0, 1});
    w->InstrDelete_Click();
    EXPECT_EQ(w->InstrLst->count(), 0);
    // Four steps: key edit, key add, instrument add, and one step for deleting both instruments.
    EXPECT_EQ(d->history()->count(), 4);
    while (d->canUndo()) d->undo();
    // Undoing everything gives back the exact bytes of the start.
    EXPECT_EQ(bytes(d), before);
}

TEST_F(Properties, WithoutSongsTheWindowDoesNotOpen) {
    // With no song open, the opener still reports that it ran, but it opens nothing and warns. The
    // rfind with position 0 checks that the text starts with the sentence.
    EXPECT_TRUE(runWindowOpener(QStringLiteral("PropertyForm")));
    EXPECT_EQ(openToolForm, nullptr);
    ASSERT_EQ(fake().count("message"), 1);
    EXPECT_EQ(fake().last()->text.rfind("Es sind keine Dateien geöffnet.", 0), 0u);
}

}  // namespace
