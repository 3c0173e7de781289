// "Als Audiodatei exportieren...": the real window renders the song through FluidSynth; unticked tracks are
// silent, the song is only read, "Abbrechen" during the export and failures leave the old file as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/appstate.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "model/songio.h"
#include "playback/audioexportform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "support/wavfile.h"

namespace {

// One FakeDialogs lives for the whole file, so its address handed to setDialogs stays valid; SetUp
// assigns a fresh one each time so message counts start at zero in every test.
FakeDialogs& fake() {
    static FakeDialogs f;
    return f;
}

// Two note tracks of four quarter notes at 60 per minute (4 s); the tempo sits on the melody track.
FilePtr twoVoiceSong() {
    // At 480 ticks per quarter and tempo 60 a quarter lasts one second. The notes start at 0, 480,
    // 960 and 1440 ticks and are each 480 long, so the last ends at 1920 ticks, which is 4 s; the
    // duration and release checks below rest on this.
    auto f = std::make_shared<File>();
    f->auflösung = 480;
    f->fileNameOut = "lied.mid";
    f->progressValue = 100;
    std::vector<EventPtr> melody{ev("Tempo;60", 0), ev("ProgramChange", 0, 1, 0)};
    std::vector<EventPtr> bass{ev("ProgramChange", 0, 2, 32)};
    for (int i = 0; i < 4; ++i) {
        melody.push_back(ev("NoteOn", i * 480, 1, 72 + 2 * i, 100, 480));
        bass.push_back(ev("NoteOn", i * 480, 2, 40, 100, 480));
    }
    // The first track holds only text, so the window lists three rows. The tempo sits on the
    // melody, so muting row 2 must not change the timing.
    f->trackCol = {trk({ev("Text;Begleitung", 0)}, 0, "Dirigent"), trk(melody, 0, "Melodie"), trk(bass, 0, "Bass")};
    return f;
}

class AudioExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before setDialogs so that nothing left over from an earlier test is
        // counted.
        fake() = FakeDialogs();
        setDialogs(&fake());
        ASSERT_TRUE(dir.isValid());
        doc = showSong(twoVoiceSong());
        ASSERT_TRUE(doc);
        registerAudioExportWindow();  // the main window does this at start-up
        // The window opener finds the form only after the registration above; the opened window is
        // then reached through openToolForm.
        ASSERT_TRUE(runWindowOpener(QStringLiteral("AudioExportForm")));
        form = qobject_cast<AudioExportForm*>(openToolForm.data());
        ASSERT_TRUE(form);
        // This snapshot is compared after exporting to prove the export never changed the song.
        before = dumpSong(doc->song());
    }
    void TearDown() override {
        if (form) form->close();
        // The form is closed first, then openToolForm is cleared so the next test does not see a
        // stale window; the loop that follows empties the song registry.
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }
    // Track numbers count from 1 and the list rows from 0, so untick(2) clears the melody row.
    void untick(int track) { form->TrackLst->item(track - 1)->setCheckState(Qt::Unchecked); }
    void exportTo(const QString& path) {
        form->ZielTxt->setText(path);
        // Every test reads its results right after this click returns, so the export is expected
        // to have finished, failed or been cancelled by then.
        form->ExportierenCb->click();
    }
    QString at(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened yields an empty string, which never equals "alt".
    std::string read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    QTemporaryDir dir;
    SongDocument* doc = nullptr;
    AudioExportForm* form = nullptr;
    std::string before;
};

}  // namespace

TEST_F(AudioExport, UntickedTracksAreSilentAndTheSongIsOnlyRead) {
    EXPECT_EQ(form->TrackLst->count(), 3);
    EXPECT_TRUE(form->ZielTxt->text().endsWith(QStringLiteral("lied.wav")));
    struct Case {
        const char* what;
        std::vector<int> muted;
        bool audible;
    } cases[] = {
        {"every track", {}, true},
        {"the melody with the tempo muted", {2}, true},
        {"both note tracks muted", {2, 3}, false},
    };
    // Each case ticks every row first, because the rows a previous case unticked stay unticked.
    for (const Case& c : cases) {
        for (int i = 0; i < form->TrackLst->count(); ++i) form->TrackLst->item(i)->setCheckState(Qt::Checked);
        for (int m : c.muted) untick(m);
        exportTo(at("lied.wav"));
        // On failure the text of the last dialog is printed as well.
        EXPECT_EQ(fake().count("message"), 0) << c.what << ": " << (fake().last() ? fake().last()->text : "");
        const WavFile w = readWavFile(at("lied.wav").toStdString());
        ASSERT_TRUE(w.ok) << c.what;
        EXPECT_EQ(w.rate, 44100);
        EXPECT_EQ(w.channels, 2);
        // The song lasts 4 s; the 0.05 s margin allows for rounding, and a shorter file would mean
        // muting the tempo track dropped the tempo.
        EXPECT_GE(w.seconds(), 3.95) << c.what << ": muting changed the song's timing";
        if (c.audible) {
            EXPECT_GT(w.peak(0, 3.9), 1000) << c.what;
            // A level above 20 after 4.02 s shows that the file keeps the synthesiser's release
            // past the last note.
            EXPECT_GT(w.peak(4.02), 20) << c.what << ": no release after the last event";
        } else {
            // A peak of at most 2 counts as silence, leaving room for rounding in the rendered
            // samples.
            EXPECT_LE(w.peak(), 2) << c.what;
        }
    }
    // Exporting must leave the song, its modified flag and its busy flag untouched, and the button
    // must be usable again.
    EXPECT_EQ(dumpSong(doc->song()), before);
    EXPECT_FALSE(doc->isModified());
    EXPECT_FALSE(doc->isBusy());
    EXPECT_TRUE(form->ExportierenCb->isEnabled());
}

// The window normalises by default: the loudest sample lands at -1 dBFS; unticked, the synthesiser's level.
TEST_F(AudioExport, NormalisingToMinusOneDbfsIsOnByDefault) {
    EXPECT_TRUE(form->NormalisierenChk->isChecked());
    exportTo(at("laut.wav"));
    form->NormalisierenChk->setChecked(false);
    exportTo(at("leise.wav"));
    EXPECT_EQ(fake().count("message"), 0);
    const WavFile loud = readWavFile(at("laut.wav").toStdString()), quiet = readWavFile(at("leise.wav").toStdString());
    ASSERT_TRUE(loud.ok);
    ASSERT_TRUE(quiet.ok);
    // -1 dBFS is 10^(-1/20), about 0.8913 of full scale: 32767 * 0.8912509 is about 29203.6,
    // truncated to 29203. The loud peak must lie between 28618 (98 %) and 29205.
    const int minusOneDb = int(32767 * 0.8912509);
    EXPECT_LE(loud.peak(), minusOneDb + 2);
    EXPECT_GE(loud.peak(), int(minusOneDb * 0.98));
    // Without normalising the peak must stay under 14601, half the normalised level.
    EXPECT_LT(quiet.peak(), minusOneDb / 2);
}

TEST_F(AudioExport, AbbrechenDuringTheExportKeepsTheOldFile) {
    QFile old(at("lied.wav"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // Pressed as soon as the export first lets the window breathe.
    QTimer::singleShot(0, form, [this] {
        EXPECT_TRUE(form->exporting());
        EXPECT_FALSE(form->ExportierenCb->isEnabled());
        form->AbbrechenCb->click();
    });
    exportTo(at("lied.wav"));
    EXPECT_FALSE(form->exporting());
    EXPECT_EQ(read(at("lied.wav")), "alt");
    // Hidden files are listed as well, so a leftover temporary file of any name makes the count
    // exceed one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "a temporary file stayed";
    EXPECT_EQ(fake().count("message"), 0);
    EXPECT_TRUE(form->isVisible()) << "Abbrechen during an export stops it, the window stays";
}

TEST_F(AudioExport, FailuresAreSaidInGermanAndWriteNothing) {
    QFile old(at("alt.wav"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // A file with plain text in it gives the "broken SoundFont" case something to fail on.
    QFile broken(at("kaputt.sf2"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein SoundFont");
    broken.close();
    struct Case {
        const char* what;
        QString target, soundFont;
        const char* says;
    } cases[] = {
        {"unknown type", at("alt.mp3"), {}, "„.mp3“"},
        {"missing SoundFont", at("alt.wav"), at("weg.sf2"), "weg.sf2"},
        {"broken SoundFont", at("alt.wav"), at("kaputt.sf2"), "kann nicht geladen werden"},
        {"no target", QString(), {}, "Audiodatei"},
    };
    for (const Case& c : cases) {
        // An empty soundFont leaves the field as the previous case set it, so "no target" still
        // runs with the broken SoundFont and must report the missing target anyway.
        if (!c.soundFont.isEmpty()) form->SoundFontTxt->setText(c.soundFont);
        const int messages = fake().count("message");
        exportTo(c.target);
        // Each case must raise exactly one new message.
        ASSERT_EQ(fake().count("message"), messages + 1) << c.what;
        EXPECT_NE(fake().last()->text.find(c.says), std::string::npos) << c.what << ": " << fake().last()->text;
        // In every case the old alt.wav keeps its contents, even when the failure concerns a
        // different target.
        EXPECT_EQ(read(at("alt.wav")), "alt") << c.what;
    }
    EXPECT_FALSE(QFile::exists(at("alt.mp3")));
    EXPECT_EQ(dumpSong(doc->song()), before);
}
