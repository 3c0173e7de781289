// The effects wizard as a user drives it: the kinds' controls, drawing with real mouse and key events and
// the column values that gives, each run as one undo step that undo takes back exactly, and the refusals that
// leave the song alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "tools/effekteform.h"
#include "toolforms/generatorforms.h"

using namespace generatorforms;

namespace {

// Track 2 plays on channel 3 with notes up to tick 3000 and a pan event; track 3 has a volume controller.
FilePtr effectSong(const std::string& name = "lied.mid") {
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = name;
    f->progressValue = 100;
    f->trackCol = {trk({ev("Tempo;120", 0)}, 0, "Dirigent"),
                   trk({ev("NoteOn", 0, 3, 60, 100, 100), ev("ControlChange", 500, 3, 10, 20),
                        ev("NoteOn", 1000, 3, 62, 100, 100), ev("NoteOn", 2000, 3, 64, 100, 100),
                        ev("NoteOn", 3000, 3, 65, 100, 100)},
                       0, "Klavier"),
                   trk({ev("ControlChange", 0, 2, 7, 90), ev("NoteOn", 100, 2, 40, 90, 100)}, 0, "Bass")};
    return f;
}

using Events = std::vector<std::tuple<std::string, int, int, int, int>>;  // type, start, channel, v1, v2
Events eventsOf(const Track& t) {
    Events out;
    for (const auto& e : t.eventsCol) out.emplace_back(e->description, e->Starttime, e->Kanal, e->value1, e->value2);
    return out;
}

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class EffekteWindow : public GeneratorWindow<EffekteForm> {
protected:
    EffekteForm* openEffects() { return openWindow("EffekteForm"); }
    std::string next() {
        return messageOf([this] { form->WeiterCb->click(); });
    }
    void chooseKind(const char* name) {
        const int i = form->EffectOnCmb->findText(QString::fromUtf8(name));
        ASSERT_GE(i, 0) << name;
        form->EffectOnCmb->setCurrentIndex(i);
    }
    // A stroke with the left button held through the points.
    void stroke(std::initializer_list<QPoint> points) {
        QWidget* pic = form->Pic;
        auto p = points.begin();
        mouse(pic, QEvent::MouseButtonPress, *p, Qt::LeftButton, Qt::LeftButton);
        for (++p; p != points.end(); ++p) mouse(pic, QEvent::MouseMove, *p, Qt::NoButton, Qt::LeftButton);
        mouse(pic, QEvent::MouseButtonRelease, *(points.end() - 1), Qt::LeftButton, Qt::NoButton);
    }
    std::vector<float> drawnValues() const { return columnValues(form->Pic->grid(), form->kind()); }
    int bottom() const { return form->Pic->height() - 1; }
};

}  // namespace

TEST_F(EffekteWindow, KindsShowTheirLabelsIntervalAndAllTracksBox) {
    open(effectSong());
    openEffects();
    EXPECT_EQ(form->windowTitle(), "Effekte einfügen");
    ASSERT_EQ(form->EffectOnCmb->count(), 6);
    EXPECT_EQ(form->EffectOnCmb->currentText(), "Notenwerte");
    EXPECT_EQ(form->Combo2->currentIndex(), 0);
    struct Case {
        const char* kind;
        const char* top;
        const char* bottom;
        const char* interval;  // "" = hidden
        bool allShown, allChecked, allEnabled;
    } cases[] = {
        {"Stereo-Raumverteilung", "Rechts", "Links", "Stereoevent je", true, false, true},
        {"Tempo", "500", "0", "Tempoevent je", true, true, false},
        {"PitchWheel (Drehrad)", "8191", "-8192", "PitchWheelevent je", false, false, true},
        {"Lautstärken (kanalbezogen)", "127 (laut)", "0 (leise)", "Lautstärkeevent je", true, false, true},
        {"Lautstärken (jedes Events)", "127 (laut)", "0 (leise)", "", false, false, true},
        {"Notenwerte", "G 10", "C 0", "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        chooseKind(c.kind);
        EXPECT_EQ(form->TopLbl->text(), QString::fromUtf8(c.top));
        EXPECT_EQ(form->BottomLbl->text(), QString::fromUtf8(c.bottom));
        EXPECT_EQ(form->TempoIntervalTxt->isVisibleTo(form), *c.interval != '\0');
        if (*c.interval) EXPECT_EQ(form->TempoIntervalLbl->text(), QString::fromUtf8(c.interval));
        EXPECT_EQ(form->AufAlleChk->isVisibleTo(form), c.allShown);
        EXPECT_EQ(form->AufAlleChk->isChecked(), c.allChecked);
        EXPECT_EQ(form->AufAlleChk->isEnabled(), c.allEnabled);
        // While the box is checked the track list is off.
        EXPECT_EQ(form->Combo2->isEnabled(), !c.allChecked);
    }
}

TEST_F(EffekteWindow, MouseAndKeysDrawTheColumnValues) {
    open(effectSong());
    openEffects();
    ASSERT_EQ(next(), "");
    ASSERT_EQ(form->pageNr, 1);
    EXPECT_EQ(form->WeiterCb->text(), "Fertig stellen");
    const int h = bottom();

    // A vertical line gives one value, its top end: row 70 of 280 is 128 - 32 = 96.
    stroke({{10, 200}, {10, 70}, {10, 150}});
    EXPECT_EQ(drawnValues(), (std::vector<float>{96}));
    // A second stroke after a gap follows at once; top and bottom rows are reached, positions beyond are held
    // at the edge.
    stroke({{40, -30}, {41, 0}});
    stroke({{42, h + 50}});
    EXPECT_EQ(drawnValues(), (std::vector<float>{96, 127, 127, 0}));
    // The eraser takes the first stroke away again.
    form->Farbe[1]->click();
    stroke({{10, 60}, {10, 210}});
    EXPECT_EQ(drawnValues(), (std::vector<float>{127, 127, 0}));
    form->Farbe[0]->click();

    // The position label shows the row's note and the column.
    mouse(form->Pic, QEvent::MouseMove, {5, 0}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->CurXLbl->text(), "Y: G 10 X:5");

    // Keys step from the last point; letting go steps once more.
    form->ClearScreen->click();
    EXPECT_EQ(form->Pic->lastPoint(), QPoint(0, 0));
    EXPECT_TRUE(drawnValues().empty());
    mouse(form->Pic, QEvent::MouseButtonPress, {100, 140}, Qt::LeftButton, Qt::LeftButton);
    mouse(form->Pic, QEvent::MouseButtonRelease, {100, 140}, Qt::LeftButton, Qt::NoButton);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent rightUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form->Pic, &right);
    QApplication::sendEvent(form->Pic, &rightUp);
    EXPECT_EQ(form->Pic->lastPoint(), QPoint(102, 140));
    pressKey(form->Pic, Qt::Key_PageUp);
    EXPECT_EQ(form->Pic->lastPoint(), QPoint(103, 139));
    EXPECT_EQ(drawnValues(), (std::vector<float>{64, 64, 64, 64}));
}

TEST_F(EffekteWindow, RunsAreOneUndoStepEach) {
    SongDocument* doc = open(effectSong());
    openEffects();
    const int h = bottom();
    struct Run {
        const char* kind;
        int track;
        bool all;
        const char* interval;
        int row;  // of the one drawn column
        int changedTrack;
        Events expected;
    } runs[] = {
        // Track 2 ends at 3000: interval 1000 gives four events; its pan at 500 goes.
        {"Stereo-Raumverteilung", 2, false, "1000", 140, 2,
         {{"NoteOn", 0, 3, 60, 100}, {"NoteOn", 1000, 3, 62, 100}, {"NoteOn", 2000, 3, 64, 100},
          {"NoteOn", 3000, 3, 65, 100}, {"ControlChange", 0, 3, 10, 64}, {"ControlChange", 1000, 3, 10, 64},
          {"ControlChange", 2000, 3, 10, 64}, {"ControlChange", 3000, 3, 10, 64}}},
        // The bottom row is the lowest pitch; interval 5000 on 3000 ticks becomes 3000.
        {"PitchWheel (Drehrad)", 2, false, "5000", h, 2,
         {{"NoteOn", 0, 3, 60, 100}, {"ControlChange", 500, 3, 10, 20}, {"NoteOn", 1000, 3, 62, 100},
          {"NoteOn", 2000, 3, 64, 100}, {"NoteOn", 3000, 3, 65, 100}, {"PitchWheel", 0, 3, 0, 0},
          {"PitchWheel", 3000, 3, 0, 0}}},
        {"Lautstärken (jedes Events)", 3, false, "", 70, 3, {{"ControlChange", 0, 2, 7, 90}, {"NoteOn", 100, 2, 40, 96}}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.kind);
        const std::string before = snapshot(doc->song());
        ASSERT_EQ(form->pageNr, 0);
        chooseKind(r.kind);
        form->Combo2->setCurrentIndex(r.track - 1);
        form->TempoIntervalTxt->setText(r.interval);
        ASSERT_EQ(next(), "");
        form->ClearScreen->click();
        stroke({{200, r.row}});
        ASSERT_EQ(next(), "");
        EXPECT_TRUE(closed());
        EXPECT_EQ(eventsOf(*doc->song().trackCol[size_t(r.changedTrack - 1)]), r.expected);
        EXPECT_EQ(doc->history()->count(), 1);
        EXPECT_EQ(doc->undoText(), "Effekte einfügen");
        ASSERT_TRUE(doc->undo());
        EXPECT_EQ(snapshot(doc->song()), before);
        doc->history()->clear();
        openEffects();
    }

    // All tracks with the channel volume: every track's volume events go, track 1 gets sixteen per step.
    chooseKind("Lautstärken (kanalbezogen)");
    form->AufAlleChk->click();
    EXPECT_FALSE(form->Combo2->isEnabled());
    form->TempoIntervalTxt->setText("0");
    ASSERT_EQ(next(), "");
    stroke({{300, 0}});
    ASSERT_EQ(next(), "");
    const File& song = doc->song();
    EXPECT_EQ(eventsOf(*song.trackCol[2]), (Events{{"NoteOn", 100, 2, 40, 90}}));
    // The song ends at 3000: interval 0 is 1000, so four steps of sixteen channels.
    const Track& master = *song.trackCol[0];
    ASSERT_EQ(master.eventsCol.size(), 1u + 4 * 16);
    for (size_t i = 1; i < master.eventsCol.size(); ++i) {
        const EventO& e = *master.eventsCol[i];
        EXPECT_EQ(e.description, "ControlChange");
        EXPECT_EQ(e.Starttime, int((i - 1) / 16) * 1000);
        EXPECT_EQ(e.Kanal, (i - 1) % 16 + 1);
        EXPECT_EQ(e.value2, 127);
    }
    EXPECT_EQ(doc->history()->count(), 1);
}

TEST_F(EffekteWindow, RefusalsShowTheirMessageAndChangeNothing) {
    // No song: no target track.
    openEffects();
    EXPECT_EQ(next(), "Für trackbezogene Events bitte zuerst einen Zieltrack auswählen.");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
    EXPECT_EQ(form->pageNr, 0);

    SongDocument* doc = open(effectSong());
    const std::string before = snapshot(doc->song());
    chooseKind("Tempo");
    const char* intervalMessage =
        "Das eingegebene Interval ist ungültig. Bitte korrigieren Sie ihre Eingabe. Beachten Sie, dass nur Zahlen, "
        "die ein Element der positiven natürlichen Zahlen sind, gültig sind.";
    for (const char* interval : {"1.5", "1,5", "-3", "", "zehn"}) {
        SCOPED_TRACE(interval);
        form->TempoIntervalTxt->setText(interval);
        EXPECT_EQ(next(), intervalMessage);
        EXPECT_EQ(form->pageNr, 0);
    }
    form->TempoIntervalTxt->setText("0");
    ASSERT_EQ(next(), "");

    // Nothing drawn, or only in white: the analysis fails and the wizard stays on its page.
    const char* analysisMessage =
        "Die Bildanalyse war erfolglos. Bitte zeichnen Sie mit schwarzer Farbe einen Graphen und wiederholen Sie "
        "dann die Prozedur.";
    EXPECT_EQ(next(), analysisMessage);
    form->Farbe[1]->click();
    stroke({{20, 20}, {200, 100}});
    EXPECT_EQ(next(), analysisMessage);
    EXPECT_EQ(form->pageNr, 1);
    EXPECT_FALSE(closed());
    EXPECT_EQ(snapshot(doc->song()), before);
    EXPECT_EQ(doc->history()->count(), 0);

    // "Abbrechen" asks first.
    fake.messageAnswers = {MsgResult::No};
    EXPECT_EQ(messageOf([this] { form->AbbrechenCb->click(); }),
              "Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das Effekte-Fenster wird dann "
              "geschlossen.");
    EXPECT_FALSE(closed());
    form->AbbrechenCb->click();
    EXPECT_TRUE(closed());
}
