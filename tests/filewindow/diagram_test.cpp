// The "Diagramm" tab: the points it collects, the chart's geometry, what it paints, the read-out under the
// pointer and how it follows the song's changes. Offscreen, with scripted dialogs.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "filewindow/diagramdata.h"
#include "filewindow/diagrampanel.h"
#include "filewindow/diagramview.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

namespace {

// One FakeDialogs lives for the whole process. The fixture resets and installs it before each
// test, so dialogs answer from the script instead of waiting for a user.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

using Points = std::vector<std::pair<int64_t, int32_t>>;
// Reduces the diagram's points to tick and value pairs, for comparison with a table.
Points pointsOf(const DiagramData& d) {
    Points out;
    for (const auto& p : d.points) out.emplace_back(p.tick, p.value);
    return out;
}

// A bare song of the given tracks is enough for buildDiagram, which reads the song as well as the
// track for tempo.
File songOf(std::vector<TrackPtr> tracks) {
    File f;
    f.trackCol = std::move(tracks);
    return f;
}

}  // namespace

// ---------------------------------------------------------------- the points

TEST(DiagramData, EachTypeTakesItsEventsAndValueInTimeOrder) {
    // Appended events stand out of time order, as the editors leave them.
    TrackPtr t = trk({ev("NoteOn", 480, 1, 64, 90, 10), ev("NoteOn", 0, 1, 60, 100, 10),
                      ev("ControlChange", 960, 1, 7, 40), ev("ControlChange", 0, 1, 7, 100),
                      ev("ControlChange", 100, 1, 10, 20), ev("Aftertouch", 50, 1, 61, 33),
                      ev("ProgramChange", 10, 1, 5), ev("ChannelPressure", 20, 1, 70),
                      ev("PitchWheel", 30, 1, 0, 64), ev("PitchWheel", 40, 1, 0, 0), ev("Tempo;100", 0)},
                     5);
    // The track's offset of 5 moves every point. NoteOn at 0 and 480 become 5 and 485, and the
    // ControlChanges at 960, 0 and 100 come out as 5, 105 and 965.
    File song = songOf({t});
    struct Case {
        DiagramType type;
        const char* property;
        Points want;
    } cases[] = {
        {DiagramType::NoteOn, "Notenwert", {{5, 60}, {485, 64}}},
        {DiagramType::NoteOn, "Lautstärke", {{5, 100}, {485, 90}}},
        {DiagramType::Aftertouch, "Wert-2", {{55, 33}}},
        {DiagramType::ControlChange, "Wert 1", {{5, 7}, {105, 10}, {965, 7}}},
        {DiagramType::ControlChange, "Wert 2", {{5, 100}, {105, 20}, {965, 40}}},
        {DiagramType::ProgramChange, "Wert 1", {{15, 5}}},
        {DiagramType::ChannelPressure, "Wert 1", {{25, 70}}},
        {DiagramType::PitchWheel, "Wert 1", {{35, 0}, {45, -8192}}},
        {DiagramType::Volume, "", {{5, 100}, {965, 40}}},
        {DiagramType::Pan, "", {{105, 20}}},
    };
    // PitchWheel reads value2 as the high seven bits around the centre 8192: 64 × 128 − 8192 = 0
    // and 0 − 8192 = −8192. Volume and Pan take only ControlChange events of controllers 7 and 10.
    for (const auto& c : cases) {
        DiagramData d = buildDiagram(song, *t, c.type, c.property);
        EXPECT_EQ(pointsOf(d), c.want) << diagramTypeNames[size_t(c.type)] << " " << c.property;
        // length is 965 for every type, even where the last point is earlier. It is the track's
        // last start, 960 plus the offset 5, and a note's duration does not extend it.
        EXPECT_EQ(d.length, 965);
    }
}

TEST(DiagramData, TempoComesFromEveryTrackInTimeOrder) {
    // "90,5" uses a comma as its decimal sign and shows as 91.
    TrackPtr a = trk({ev("Tempo;120", 0), ev("Tempo;90,5", 1920), ev("NoteOn", 100, 1, 60, 100, 10)});
    TrackPtr b = trk({ev("Tempo;140", 960), ev("Tempo;60", 0)}, 0);
    TrackPtr c = trk({ev("Tempo;200", 100)}, 3000);  // its offset puts it last
    File song = songOf({a, b, c});
    // Every track's tempo events count, each moved by its own track's offset, so track c's tempo
    // at 100 lands at 3100.
    DiagramData d = buildDiagram(song, *a, DiagramType::Tempo, "");
    // Equal times keep track order.
    EXPECT_EQ(pointsOf(d), (Points{{0, 120}, {0, 60}, {960, 140}, {1920, 91}, {3100, 200}}));
    // The chart reaches the last tempo even past the shown track's end.
    EXPECT_EQ(d.length, 3100);
}

TEST(DiagramGeometry, WidthReadOutAndScalesAtEveryZoom) {
    using namespace diagramgeo;
    // At zoom 1 a cm holds 1000 ticks and the chart adds 2 cm. So 20000 ticks give 20 + 2 = 22 cm,
    // 5 + 2 = 7 at zoom 0.25, and 200 + 2 = 202 at zoom 10.
    EXPECT_DOUBLE_EQ(chartWidthCm(20000, 1), 22);
    EXPECT_DOUBLE_EQ(chartWidthCm(20000, 0.25), 7);
    EXPECT_DOUBLE_EQ(chartWidthCm(20000, 10), 202);
    // Lengths past 32 bits stay exact.
    EXPECT_DOUBLE_EQ(chartWidthCm(int64_t(3'000'000'000), 10), 30'000'002);
    for (double zoom : {0.25, 1.0, 2.5, 10.0}) {
        for (int64_t tick : {0, 960, 4000, 123457}) {
            // xOfTick and tickAtX must be exact inverses at each zoom for these ticks.
            EXPECT_EQ(tickAtX(xOfTick(tick, zoom), zoom), tick) << zoom;
        }
        EXPECT_EQ(tickAtX(0, zoom), 0);  // left of the first tick reads 0
    }
    const DiagramScale bend = diagramScale(DiagramType::PitchWheel, "Wert 1");
    const DiagramScale tempo = diagramScale(DiagramType::Tempo, "");
    const DiagramScale midi = diagramScale(DiagramType::ControlChange, "Wert 2");
    // The bend scale has 0 at its middle, the tempo scale 500 at its top and the MIDI scale 0 at
    // its bottom. 64 of 128 steps sits halfway down a 12.8 cm chart, at 6.4.
    EXPECT_EQ(valueAtY(bend, 5, 10), 0);
    EXPECT_EQ(valueAtY(tempo, 0, 10), 500);
    EXPECT_EQ(valueAtY(midi, 10, 10), 0);
    EXPECT_DOUBLE_EQ(yOfValue(midi, 64, 12.8), 6.4);
    // A chart without height has no scale: nothing divides by zero.
    EXPECT_EQ(valueAtY(bend, 3, 0), -8192);
    EXPECT_DOUBLE_EQ(yOfValue(bend, 100, 0), 0);
}

// ---------------------------------------------------------------- the window

namespace {
// SetUp installs fresh fake dialogs. TearDown closes every open song and clears activeEditor, so
// no window or editor reaches the next test.
class Diagram : public ::testing::Test {
protected:
    void SetUp() override {
        fake() = FakeDialogs();
        setDialogs(&fake());
    }
    void TearDown() override {
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        activeEditor = nullptr;
    }
    // Opens a song in a real file window, sizes and shows it, loads its general information and
    // selects the Diagramm tab. The final processEvents lets layout and the first build finish
    // before a test measures.
    FileForm* open(std::vector<TrackPtr> tracks) {
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = "diagramm.mid";
        f->progressValue = 100;
        f->trackCol = std::move(tracks);
        FileForm* w = fileFormOf(showSong(f));
        w->resize(1000, 700);
        w->show();
        w->LadeGeneralInformation();
        w->selectTab(QStringLiteral("Diagramm"));
        QApplication::processEvents();
        return w;
    }
    static DiagramView* chart(FileForm* w) { return w->DiagrammPic->Chart; }
    // The panel reacts to the combo's text, so the type is chosen by its shown name.
    static void chooseType(FileForm* w, const char* name) {
        w->DiagrammPic->EventTypeCmb->setCurrentText(QString::fromUtf8(name));
    }
    static QImage picture(FileForm* w) {
        // Pending rebuilds and repaints run first, so the grab shows the current data.
        QApplication::processEvents();
        return chart(w)->viewport()->grab().toImage();
    }
    // Viewport pixel of a point of the chart.
    static QPoint pixelOf(DiagramView* v, int64_t tick, double value) {
        // x follows the view: the point's cm from xOfTick, minus the scroll bar value, which
        // counts in cm, times pixels per cm, plus the left margin. y is the top margin plus
        // yOfValue over the chart's height.
        const double ppc = v->pixelsPerCm();
        const double h = v->viewport()->height() - v->chartTop();
        const double x = v->chartLeft() + (diagramgeo::xOfTick(tick, v->zoom()) - v->horizontalScrollBar()->value()) * ppc;
        const double y = v->chartTop() + diagramgeo::yOfValue(v->data().scale, value, h);
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }
    static void hover(DiagramView* v, QPoint pos) {
        // A move with no button, sent straight to the viewport, is handled at once, so the
        // read-out label can be checked right after it.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), v->viewport()->mapToGlobal(QPointF(pos)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &move);
    }
};
}  // namespace

TEST_F(Diagram, ChartWidthFollowsTheTrackAndTheZoomButtons) {
    FileForm* w = open({trk({ev("NoteOn", 0, 1, 60, 100, 10), ev("NoteOn", 20000, 1, 62, 100, 10)})});
    // At 650 pixels wide the view shows less than 22 cm, so the chart scrolls in steps of 5 cm, up
    // to the width left over rounded up.
    w->resize(650, 600);
    QApplication::processEvents();
    DiagramView* v = chart(w);
    EXPECT_DOUBLE_EQ(v->chartWidthCm(), 22);
    ASSERT_LT(v->visibleWidthCm(), 22);
    EXPECT_TRUE(v->horizontalScrollBar()->isEnabled());
    EXPECT_EQ(v->horizontalScrollBar()->pageStep(), 5);
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), int(std::ceil(22 - v->visibleWidthCm())));

    // Three steps down from zoom 1 reach 0.25, where 20000 ticks take 5 + 2 = 7 cm.
    for (int i = 0; i < 3; ++i) w->toolbarCommand(QStringLiteral("Verkleinern"));
    EXPECT_FLOAT_EQ(w->diagramZoom, 0.25f);
    EXPECT_DOUBLE_EQ(v->chartWidthCm(), 7);
    // Narrower than the view: the chart fills the view and does not scroll.
    EXPECT_DOUBLE_EQ(v->shownWidthCm(), v->visibleWidthCm());
    EXPECT_FALSE(v->horizontalScrollBar()->isEnabled());

    // Forty steps up end at the top zoom, 10, and a chart of 200 + 2 cm.
    for (int i = 0; i < 40; ++i) w->toolbarCommand(QStringLiteral("Vergrößern"));
    EXPECT_FLOAT_EQ(w->diagramZoom, 10.0f);
    EXPECT_DOUBLE_EQ(v->chartWidthCm(), 202);
    // The last point is reachable at the end of the scroll bar, and painted there.
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
    const QPoint last = pixelOf(v, 20000, 62);
    ASSERT_TRUE(v->viewport()->rect().contains(last));
    // Points are painted pure blue, (0, 0, 255).
    EXPECT_EQ(picture(w).pixelColor(last), QColor(0, 0, 255));
}

TEST_F(Diagram, VolumeShowsTwoPointsJoinedByAStep) {
    FileForm* w = open({trk({ev("ControlChange", 0, 1, 7, 100), ev("ControlChange", 480, 1, 10, 5),
                             ev("ControlChange", 960, 1, 7, 40), ev("NoteOn", 2000, 1, 60, 100, 10)})});
    // Volume takes only the controller-7 events at 0 and 960. It has no property, so the property
    // box is empty and disabled.
    chooseType(w, "Lautstärken (kanalbezogen)");
    EXPECT_EQ(w->DiagrammPic->CurrShownEvents->text(), QStringLiteral("Angezeigte Events: 2"));
    EXPECT_FALSE(w->DiagrammPic->PropertyCmb->isEnabled());
    EXPECT_EQ(w->DiagrammPic->PropertyCmb->count(), 0);

    DiagramView* v = chart(w);
    const QImage img = picture(w);
    const QPoint a = pixelOf(v, 0, 100), b = pixelOf(v, 960, 40);
    EXPECT_EQ(img.pixelColor(a), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(b), QColor(0, 0, 255));
    // Across at the first value, then down to the second.
    EXPECT_EQ(img.pixelColor((a.x() + b.x()) / 2, a.y()), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(b.x(), (a.y() + b.y()) / 2), QColor(Qt::black));
    // No line runs at the second value's height before the second point, so the join is a step and
    // not a diagonal.
    EXPECT_EQ(img.pixelColor((a.x() + b.x()) / 2, b.y()), QColor(Qt::white));
}

TEST_F(Diagram, TempoShowsEveryTracksTempoInTimeOrder) {
    FileForm* w = open({trk({ev("Takt;", 0), ev("Tempo;120", 0), ev("Tempo;80", 1920)}),
                        trk({ev("NoteOn", 0, 1, 60, 100, 10), ev("Tempo;160", 960)})});
    // The handler is called directly after the index change to switch the shown track.
    w->TrackCmb->setCurrentIndex(1);
    w->TrackCmb_Click();
    chooseType(w, "Tempo");
    // The chart of the second track also holds the first track's tempos, in time order.
    EXPECT_EQ(pointsOf(chart(w)->data()), (Points{{0, 120}, {960, 160}, {1920, 80}}));
    EXPECT_EQ(w->DiagrammPic->CurrShownEvents->text(), QStringLiteral("Angezeigte Events: 3"));
    // A tempo changed on another track redraws the tempo chart.
    SongDocument* d = w->document();
    TrackPtr first = d->song().trackCol[0];
    // The edit is on a track that is not shown, yet the tempo chart counts the new tempo.
    d->edit(QStringLiteral("Event hinzufügen"), [&](SongEdit& e) { e.append(first, ev("Tempo;100", 3000)); });
    EXPECT_EQ(w->DiagrammPic->CurrShownEvents->text(), QStringLiteral("Angezeigte Events: 4"));
}

TEST_F(Diagram, ReadOutUnderThePointerAtEveryZoom) {
    FileForm* w = open({trk({ev("PitchWheel", 0, 1, 0, 64), ev("PitchWheel", 40000, 1, 0, 127)})});
    chooseType(w, "PitchWheel");
    DiagramView* v = chart(w);
    const double ppc = v->pixelsPerCm();
    const int h = v->viewport()->height() - v->chartTop();
    ASSERT_GT(h, 100);
    // The vertical middle of a bend chart is no bend.
    const int middle = v->chartTop() + h / 2 + (h % 2 ? 0 : 0);
    for (float zoom : {1.0f, 0.25f, 2.0f}) {
        // Setting the zoom one step above and pressing Verkleinern applies the zoom through the
        // toolbar command, as a user would.
        w->diagramZoom = zoom + 0.25f;
        w->toolbarCommand(QStringLiteral("Verkleinern"));
        ASSERT_FLOAT_EQ(w->diagramZoom, zoom);
        v->horizontalScrollBar()->setValue(0);
        // 1.05 cm from the chart's left edge is 1 cm of time: 1000 ticks at zoom 1, 4000 at 0.25.
        const QPoint pos(v->chartLeft() + int(std::lround(1.05 * ppc)), middle);
        // The expected tick is computed from the actual pixel, so the label must match it exactly.
        // The tolerance only checks that it is near 1000 / zoom.
        const int64_t want = diagramgeo::tickAtX((pos.x() - v->chartLeft()) / ppc, zoom);
        EXPECT_NEAR(double(want), 1000 / zoom, 15 / zoom);
        hover(v, pos);
        EXPECT_EQ(w->DiagrammPic->CurPosLbl->text(), QStringLiteral("X:%1 Y:0").arg(want)) << zoom;
    }
    // Scrolled by 3 cm the same pixel is 3 cm later.
    w->diagramZoom = 1.25f;
    w->toolbarCommand(QStringLiteral("Verkleinern"));
    v->horizontalScrollBar()->setValue(3);
    hover(v, QPoint(v->chartLeft(), middle));
    // Scrolled 3 cm, the chart's left edge shows 3 cm. With the 0.05 cm that come before tick 0,
    // it reads (3 − 0.05) × 1000 = 2950.
    EXPECT_EQ(w->DiagrammPic->CurPosLbl->text(), QStringLiteral("X:2950 Y:0"));
}

TEST_F(Diagram, NoteValuesReadAsNoteTexts) {
    FileForm* w = open({trk({ev("NoteOn", 960, 1, 60, 100, 10)})});
    DiagramView* v = chart(w);
    // Without a chosen type the chart shows NoteOn note values, so Y reads as a note name.
    const QPoint p = pixelOf(v, 960, 60.4);
    hover(v, p);
    // One pixel holds about 26 ticks at zoom 1.
    const QString text = w->DiagrammPic->CurPosLbl->text();
    // The X value is the text before the first space, with its leading "X:" cut off.
    EXPECT_NEAR(text.section(u' ', 0, 0).mid(2).toInt(), 960, 30) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" Y:C 5"))) << text.toStdString();
}

TEST_F(Diagram, FollowsEditsUndoAndRedoAndTheShownTrack) {
    FileForm* w = open({trk({ev("NoteOn", 0, 1, 60, 100, 10), ev("NoteOn", 96, 1, 62, 100, 10)}, 0, "Klavier"),
                        trk({ev("NoteOn", 0, 1, 40, 100, 10)}, 0, "Bass")});
    QLabel* count = w->DiagrammPic->CurrShownEvents;
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 2"));
    SongDocument* d = w->document();
    TrackPtr piano = d->song().trackCol[0];
    d->edit(QStringLiteral("Event hinzufügen"), [&](SongEdit& e) { e.append(piano, ev("NoteOn", 192, 1, 64, 100, 10)); });
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 3"));
    d->undo();
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 2"));
    d->redo();
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 3"));
    // The redone event at 192 is the track's last, so the length follows it.
    EXPECT_EQ(chart(w)->data().length, 192);

    // Only a change of the shown track searches again, once per change.
    const int builds = w->DiagrammPic->builds();
    TrackPtr other = d->song().trackCol[1];
    d->edit(QStringLiteral("Event hinzufügen"), [&](SongEdit& e) { e.append(other, ev("NoteOn", 10, 1, 41, 100, 10)); });
    // builds counts rebuilds, and an edit on another track does not rebuild the chart.
    EXPECT_EQ(w->DiagrammPic->builds(), builds);
    d->edit(QStringLiteral("Event ersetzen"), [&](SongEdit& e) {
        EventO v = *piano->eventsCol[0];
        v.value1 = 70;
        e.setEvent(piano, piano->eventsCol[0], v);
    });
    // One edit of the shown track rebuilds once, and its first point takes the new note value 70.
    EXPECT_EQ(w->DiagrammPic->builds(), builds + 1);
    EXPECT_EQ(chart(w)->data().points.front().value, 70);
    // The two undos take back the value change and the Bass append, so Bass shows one event again.
    d->undo();
    d->undo();

    // Another track: its points; a change while the tab is hidden shows when it comes back.
    w->TrackCmb->setCurrentIndex(1);
    w->TrackCmb_Click();
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 1"));
    w->selectTab(QStringLiteral("Events"));
    TrackPtr bass = d->song().trackCol[1];
    // The edit happens while the Events tab is shown, and the count must be right once the
    // Diagramm tab returns.
    d->edit(QStringLiteral("Events löschen"), [&](SongEdit& e) { e.remove(bass, bass->eventsCol[0]); });
    w->selectTab(QStringLiteral("Diagramm"));
    EXPECT_EQ(count->text(), QStringLiteral("Angezeigte Events: 0"));
}

TEST_F(Diagram, AChartWithoutHeightOrEventsPaintsAndReadsNothing) {
    FileForm* w = open({trk({})});
    DiagramView* v = chart(w);
    EXPECT_EQ(w->DiagrammPic->CurrShownEvents->text(), QStringLiteral("Angezeigte Events: 0"));
    EXPECT_FALSE(v->horizontalScrollBar()->isEnabled());
    picture(w);
    chooseType(w, "PitchWheel");
    // A fixed height of the top margin plus the scroll bar leaves no room for the chart itself.
    v->setFixedHeight(v->chartTop() + v->horizontalScrollBar()->sizeHint().height());
    QApplication::processEvents();
    ASSERT_LE(v->viewport()->height() - v->chartTop(), 0);
    // Without chart height the read-out is empty.
    EXPECT_EQ(v->readOut(QPoint(v->chartLeft() + 5, v->chartTop())), QString());
    picture(w);  // paints without dividing by zero
}

// The play line over the chart: at the tick's x, and the chart turns to the page that holds it.
TEST(DiagramPlayLine, IsDrawnAtItsTickAndPagesWhenItLeavesTheView) {
    // A bare DiagramView with no file window or song; setData gives it its points directly.
    DiagramView view;
    view.resize(600, 300);
    view.show();
    DiagramData data;
    data.length = 200000;  // 200 cm at zoom 1
    data.points = {{0, 64}, {100000, 20}};
    view.setData(data);
    QApplication::processEvents();
    // The play line is recognised by a strongly red pixel.
    auto isLine = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; };
    view.setPlayPosition(3000);
    QApplication::processEvents();
    const QImage shot = view.viewport()->grab().toImage();
    const int x = int(std::round(view.xOfSongTick(3000)));
    // Rounding may put the line one pixel left of xOfSongTick, so either pixel counts.
    EXPECT_TRUE(isLine(shot.pixel(x, view.chartTop() + 40)) || isLine(shot.pixel(x - 1, view.chartTop() + 40)));
    EXPECT_FALSE(isLine(shot.pixel(x + 8, view.chartTop() + 40)));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // Past the right edge: the next page starts at the line.
    const int64_t beyond = int64_t(view.visibleWidthCm() * 1000 * 1.5);
    view.setPlayPosition(beyond);
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_GE(view.xOfSongTick(beyond), view.chartLeft());
    // After paging, the line sits within the first cm of the visible chart.
    EXPECT_LT(view.xOfSongTick(beyond), view.chartLeft() + view.pixelsPerCm() + 1);
    // A scroll by hand: the line may leave the view.
    view.horizontalScrollBar()->setValue(0);
    view.setPlayPosition(beyond * 2);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
}
