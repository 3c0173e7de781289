// Where the music is: FluidSynth's player (real synthesiser, FluidSynth's file driver writing to /dev/null
// in real time) reports the position of the song's tempo map and loops without a gap; the song window plays
// from the cursor and loops a range with the state of its start, shows the position and the metronome, and
// a loop takes the edits made while it plays.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <algorithm>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"
#include "model/smfscan.h"
#include "noteeditor/noteloop.h"
#include "noteeditor/notenobj.h"
#include "noteeditor/noteplayline.h"
#include "playback/playform.h"
#include "playtest.h"
#include "support/fakedialogs.h"
#include "tools/playplan.h"

namespace {

std::string smfBytes(int division, const std::vector<std::pair<uint32_t, std::string>>& events) {
    auto be = [](std::string& s, uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
    };
    std::string body;
    uint32_t last = 0;
    for (const auto& [tick, bytes] : events) {
        uint32_t d = tick - last;
        std::string v(1, char(d & 0x7F));
        while (d >>= 7) v.insert(v.begin(), char(0x80 | (d & 0x7F)));
        body += v + bytes;
        last = tick;
    }
    body += std::string("\x00\xFF\x2F\x00", 4);
    std::string out = "MThd";
    be(out, 6, 4);
    be(out, 0, 2);
    be(out, 1, 2);
    be(out, uint32_t(division), 2);
    out += "MTrk";
    be(out, uint32_t(body.size()), 4);
    return out + body;
}

double nowSeconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

class FluidPosition : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FluidSynthDevice dev;
    void SetUp() override {
        dev.audioDrivers = {QStringLiteral("file")};
        dev.audioFile = QStringLiteral("/dev/null");
    }
    void TearDown() override { dev.shutdown(); }
    bool open(const std::string& bytes) {
        const QString path = dir.filePath("lied.mid");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(bytes.data(), qint64(bytes.size()));
        f.close();
        dev.fileName = path;
        dev.command("open");
        return dev.errorText().isEmpty();
    }
};

}  // namespace

TEST_F(FluidPosition, FluidSynthReportsThePositionOfTheTempoMap) {
    // 96 ticks per quarter, 120 per minute, 240 from two seconds on.
    std::vector<std::pair<uint32_t, std::string>> events = {{0, std::string("\xFF\x51\x03\x07\xA1\x20", 6)},
                                                            {384, std::string("\xFF\x51\x03\x03\xD0\x90", 6)}};
    for (uint32_t t = 0; t < 672; t += 48) {
        events.push_back({t, std::string("\x90\x3C\x64", 3)});
        events.push_back({t + 24, std::string("\x80\x3C\x00", 3)});
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::string song = smfBytes(96, events);
    ASSERT_TRUE(open(song)) << dev.errorText().toStdString();
    const SmfClock clock(scanSmf(song));
    QElapsedTimer t;
    dev.command("play");
    t.start();
    ASSERT_TRUE(dev.errorText().isEmpty()) << dev.errorText().toStdString();
    // The player's first tick and the first sample both wait for the output's first period: measure the
    // position's pace against the clock from its first move on.
    std::vector<std::pair<double, int64_t>> samples;
    while (t.elapsed() < 3500 && dev.position() < dev.length()) {
        const double before = nowSeconds(t);
        const int64_t tick = dev.position();
        samples.push_back({(before + nowSeconds(t)) / 2, tick});
        QThread::msleep(7);
    }
    ASSERT_GT(samples.size(), 100u);
    EXPECT_EQ(dev.position(), dev.length());
    const auto firstMove = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.second > 0; });
    ASSERT_NE(firstMove, samples.end());
    const double offset = firstMove->first - double(clock.micros(firstMove->second)) / 1e6;
    std::vector<double> errorsMs;
    for (auto it = firstMove; it != samples.end(); ++it)
        if (it->second < dev.length())
            errorsMs.push_back(std::abs(double(clock.micros(it->second)) / 1e6 + offset - it->first) * 1000);
    std::sort(errorsMs.begin(), errorsMs.end());
    ASSERT_FALSE(errorsMs.empty());
    // A tick lasts 5.2 ms, then 2.6 ms; a player that ignored the tempo change would be a second off.
    EXPECT_LT(errorsMs[errorsMs.size() / 2], 6.0);
    EXPECT_LT(errorsMs[errorsMs.size() * 9 / 10], 20.0);
}

TEST_F(FluidPosition, FluidSynthLoopsWithoutAGap) {
    // Half a second per pass.
    const std::string song = smfBytes(96, {{0, std::string("\x90\x3C\x64", 3)}, {96, std::string("\x80\x3C\x00", 3)}});
    ASSERT_TRUE(open(song));
    ASSERT_TRUE(dev.setLooping(true));
    dev.command("play");
    QElapsedTimer t;
    t.start();
    std::vector<double> wraps;
    int64_t last = 0;
    while (t.elapsed() < 1800) {
        const int64_t tick = dev.position();
        if (tick < last) wraps.push_back(nowSeconds(t));
        last = tick;
        QThread::msleep(3);
    }
    EXPECT_LT(dev.position(), dev.length()) << "still playing";
    ASSERT_GE(wraps.size(), 3u);
    // FluidSynth loads the next pass in the same step of its clock, so passes follow each other with no
    // gap; a restart at the end would add the watch's 10 ms and a new player every pass. The margin is for
    // a loaded machine, on which the real-time "file" output itself may stutter.
    const double meanPass = (wraps.back() - wraps.front()) / double(wraps.size() - 1);
    EXPECT_NEAR(meanPass, 0.5, 0.03);
    dev.setLooping(false);
    while (t.elapsed() < 3000 && dev.position() < dev.length()) QThread::msleep(5);
    EXPECT_EQ(dev.position(), dev.length()) << "looping off: the pass that plays is the last";
}

// ---------------------------------------------------------------------------------------------
// The song window

namespace {

class SongWindowPlays : public ::testing::Test {
protected:
    FakeDialogs fake;
    RecordingDevice dev;
    QTemporaryDir dir;
    void SetUp() override {
        setDialogs(&fake);
        playForm().setDevice(&dev);
        playForm().endless = false;
    }
    void TearDown() override {
        stopPlayback();
        playForm().setDevice(nullptr);
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }
    // Tempo 120; track 2: program 5, later 7, volume 100; notes every quarter, one held over bar 2's start.
    FileForm* openSong() {
        auto f = threeTrackSong();
        f->filePathOut = QFile::encodeName(dir.path() + "/").toStdString();
        f->fileNameOut = "Lied.mid";
        auto& piano = f->trackCol[1]->eventsCol;
        piano.push_back(makeEvent("ProgramChange", 1, 5, 0, 0));
        piano.push_back(makeEvent("ProgramChange", 1, 7, 0, 100));
        piano.push_back(makeEvent("ControlChange", 1, 7, 100, 0));
        piano.push_back(makeEvent("NoteOn", 1, 72, 100, 500, 400));
        FileForm* w = fileFormOf(showSong(f));
        w->resize(1200, 800);
        w->show();
        w->LadeGeneralInformation();
        return w;
    }
    static std::vector<std::pair<int64_t, std::string>> played(const QByteArray& bytes) {
        std::vector<std::pair<int64_t, std::string>> out;
        for (const auto& m : scanSmf(bytes.toStdString()).messages)
            if (m.metaType < 0) out.push_back({m.tick, m.bytes});
        return out;
    }
};

}  // namespace

TEST_F(SongWindowPlays, FromTheCursorWithTheStateThereAndThePositionShown) {
    FileForm* w = openSong();
    NotenObj* ed = w->NotenObj1;
    // The cursor at tick 576 (bar 1, beat 4 at 192 per quarter).
    ed->SetSel(576 / ed->faktor, ed->CalcYPos(60), true);
    ASSERT_EQ(ed->playStartTick(), 576);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent f5up(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(ed->canvasWidget(), &f5);
    QApplication::sendEvent(ed->canvasWidget(), &f5up);
    QApplication::processEvents();
    ASSERT_TRUE(dev.isOpen()) << "F5 plays from the cursor";
    const auto msgs = played(dev.openedBytes);
    ASSERT_GE(msgs.size(), 4u);
    // The state first: program 7 and volume 100 of channel 1, then the notes from the cursor on.
    EXPECT_EQ(msgs[0], (std::pair<int64_t, std::string>{0, std::string("\xB0\x07\x64", 3)}));
    EXPECT_EQ(msgs[1], (std::pair<int64_t, std::string>{0, "\xC0\x07"})) << "the later program, not the first";
    EXPECT_EQ(msgs[2].first, 0);
    EXPECT_EQ(msgs[2].second, std::string("\x90\x3F\x64", 3)) << "the scale's note at 576";
    for (const auto& m : msgs) EXPECT_NE(m.second, std::string("\x90\x48\x64", 3)) << "the held note is not struck";

    // The position: bar and beat of the song, the time by its tempo, the line in the note editor, the event
    // being played in the list of the piano track.
    w->TrackCmb->setCurrentIndex(1);
    w->TrackCmb_Click();
    w->selectTab(QStringLiteral("Events"));
    QApplication::processEvents();
    dev.pos = 192;
    playForm().Timer1_Timer();
    EXPECT_EQ(w->PositionLbl->text(), QString::fromUtf8("Takt 2:1 – 0:02.000"));
    EXPECT_EQ(ed->playLine().position(), 768);
    const EventListModel& rows = *w->EventsPic->model;
    ASSERT_GE(rows.playedRow(), 0);
    EXPECT_LE(rows.row(rows.playedRow()).ev->Starttime, 768);
    if (rows.playedRow() + 1 < rows.rowCount()) EXPECT_GT(rows.row(rows.playedRow() + 1).ev->Starttime, 768);
    EXPECT_TRUE(rows.data(rows.index(rows.playedRow(), 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(rows.data(rows.index(0, 0), Qt::BackgroundRole).isValid());
    w->toolbarCommand(QStringLiteral("Stop"));
    EXPECT_TRUE(w->PositionLbl->text().isEmpty());
    EXPECT_EQ(ed->playLine().position(), -1);
}

TEST_F(SongWindowPlays, ARangeLoopsUntilStopAndTakesEditsMadeWhileItPlays) {
    FileForm* w = openSong();
    NotenObj* ed = w->NotenObj1;
    w->menuCommand(QStringLiteral("Bereich in Schleife"));
    EXPECT_EQ(fake.count("message"), 1) << "nothing chosen: said, nothing played";
    EXPECT_FALSE(dev.isOpen());

    ed->loopRange().setRange(192, 576);
    w->metronomeButton->setChecked(true);
    w->menuCommand(QStringLiteral("Bereich in Schleife"));
    ASSERT_TRUE(dev.isOpen());
    EXPECT_TRUE(playForm().endless) << "a range plays until Stop";
    EXPECT_EQ(playForm().playMap.from, 192);
    EXPECT_EQ(playForm().playMap.to, 576);
    EXPECT_EQ(scanSmf(dev.openedBytes.toStdString()).endTick, 384) << "one pass, the device repeats it";
    auto clicks = [&] {
        int n = 0;
        for (const auto& m : played(dev.openedBytes)) n += uint8_t(m.second[0]) == 0x99 && m.second[2] != 0;
        return n;
    };
    EXPECT_EQ(clicks(), 2) << "the metronome on the range's two beats";
    // The device of this test cannot loop: at the end the window starts the file again.
    dev.pos = dev.len;
    playForm().Timer1_Timer();
    EXPECT_TRUE(dev.isOpen());
    EXPECT_EQ(playForm().position().tick, 192);

    // An edit while it loops: the play file is made anew and handed to the device.
    const TrackPtr piano = w->document()->song().trackCol[1];
    w->document()->edit("Note", [&](SongEdit& e) {
        e.insert(piano, piano->eventsCol.size(), makeEvent("NoteOn", 1, 80, 100, 300, 50));
    });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000 && !dev.sent.contains("reload")) QApplication::processEvents();
    ASSERT_TRUE(dev.sent.contains("reload"));
    EXPECT_TRUE(dev.openedBytes.contains(QByteArray("\x90\x50\x64", 3))) << "the new note is in the loop";
    EXPECT_EQ(playForm().playMap.from, 192);

    w->toolbarCommand(QStringLiteral("Stop"));
    EXPECT_FALSE(dev.isOpen());
    EXPECT_FALSE(playForm().loopRange);
}
