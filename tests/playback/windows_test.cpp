// The audition, export and port windows open wholly inside the main window's area with the help bar shown;
// the export windows start at the song the user works on.
#include <QComboBox>

#include "noteeditor/notenobj.h"
#include "playback/audioexportform.h"
#include "playback/audition.h"
#include "playback/auditionforms.h"
#include "support/mainwindowarea.h"

namespace {

using PlaybackWindows = MainWindowArea;

TEST_F(PlaybackWindows, OpenWhollyInsideTheMainWindowsArea) {
    // The piano plays into the note editor the user works in.
    activeEditor = fileFormOf(worked)->NotenObj1;
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"Instrumente", [] { showInstrumentsWindow(); }},
        {"Noten", [] { showNotenWindow(); }},
        {"Klavier", [] { showKlavierWindow(); }},
        {"Kanäle exportieren", [] { showTrackExportWindow(); }},
        {"Als Audiodatei exportieren", [] { runWindowOpener(QStringLiteral("AudioExportForm")); }},
        {"MIDI-Anschlüsse", [] { runWindowOpener(QStringLiteral("MidiPortsForm")); }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(inside(opened(open)));
        closeAll();
    }
    activeEditor = nullptr;
}

TEST_F(PlaybackWindows, ExportWindowsStartAtTheSongTheUserWorksOn) {
    showTrackExportWindow();
    auto* tracks = qobject_cast<KanalForm*>(openToolForm.data());
    ASSERT_NE(tracks, nullptr);
    EXPECT_EQ(tracks->song, worked);
    EXPECT_EQ(text(tracks->Combo1), QStringLiteral("zwei.mid"));
    closeAll();
    runWindowOpener(QStringLiteral("AudioExportForm"));
    auto* audio = qobject_cast<AudioExportForm*>(openToolForm.data());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(text(audio->SongCmb), QStringLiteral("zwei.mid"));
}

}  // namespace
