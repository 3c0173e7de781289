// Cut, copy and paste of whole tracks between songs.
#include "core/trackclipboard.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "core/dialogs.h"
#include "core/numbers.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "model/songio.h"

// A shared pointer to the track object, not a copy, so later edits to that track still show up in
// a paste.
TrackPtr trackClipboard;
// 192 holds only until the first copy or cut; it is read only when no open song still holds the
// clipboard track.
int32_t trackClipboardResolution = 192;
std::function<bool(SongDocument*&, TrackPtr&)> treeSelection;

namespace {
// The match is by pointer identity, so a track that merely looks the same does not count; a null
// track is never held.
bool holds(const SongDocument* d, const TrackPtr& t) {
    const auto& col = d->song().trackCol;
    return t && std::find(col.begin(), col.end(), t) != col.end();
}

// The clipboard's track counts in the ticks of the song that holds it now; a song's resolution may have
// changed since the copy, and a closed song leaves the one recorded then.
int32_t clipboardResolution() {
    // The first open document that lists the very track object gives its current resolution: a
    // track copied at 192 from a song since switched to 384 pastes as 384.
    for (const auto& d : songRegistry().documents())
        if (holds(d.get(), trackClipboard)) return d->song().auflösung;
    return trackClipboardResolution;
}
}  // namespace

// A selection in the tree wins even when its song is no longer registered; then the result is
// null, with no fallback to the current song.
SongDocument* trackCmdSong() {
    SongDocument* d = nullptr;
    TrackPtr t;
    if (treeSelection && treeSelection(d, t)) return songRegistry().contains(d) ? d : nullptr;
    return songRegistry().current();
}

TrackPtr trackCmdTrack() {
    SongDocument* d = nullptr;
    TrackPtr t;
    // For a song node the track is null, so holds fails and there is no track; the current
    // window's track is not used while the tree has a selection.
    if (treeSelection && treeSelection(d, t)) return songRegistry().contains(d) && holds(d, t) ? t : nullptr;
    d = songRegistry().current();
    // Without a tree selection, the track the current song's window shows counts only while that
    // song still lists it.
    t = d ? shownTrack(d) : nullptr;
    return d && holds(d, t) ? t : nullptr;
}

void trackCopy() {
    SongDocument* d = trackCmdSong();
    TrackPtr t = trackCmdTrack();
    if (!d || !t) return;
    trackClipboard = t;
    trackClipboardResolution = d->song().auflösung;
}

void trackCut() {
    // A cut edits the song, so it does nothing while a tool window is open.
    if (focusOpenTool()) return;
    SongDocument* d = trackCmdSong();
    TrackPtr t = trackCmdTrack();
    if (!d || !t || d->isBusy()) return;
    // The clipboard is filled before the last-track check, so a refused cut has still acted as a
    // copy, as the message says.
    trackClipboard = t;
    trackClipboardResolution = d->song().auflösung;
    if (d->song().trackCol.size() == 1) {
        dialogs().message(QCoreApplication::translate(
                              "TrackClipboard",
                              "Sie können den letzten Track einer Datei nicht ausschneiden. Es wurde der Befehl 'Track "
                              "kopieren' anstattdessen ausgeführt.")
                              .toStdString(),
                          QCoreApplication::translate("TrackClipboard", "Track ausschneiden").toStdString(),
                          MsgIcon::Warning);
        return;
    }
    // t stays alive through trackClipboard after the undoable removal, so it can be pasted later.
    d->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Track ausschneiden")),
            [&](SongEdit& e) { e.removeTrack(t); });
    RefreshTreeView();
}

void trackPaste() {
    if (focusOpenTool()) return;
    SongDocument* d = trackCmdSong();
    if (!d || !trackClipboard || d->isBusy()) return;
    // n is the default answer. Taken as it stands, with 3 tracks the answer "3" inserts at index
    // 2, so the new track becomes third and the old third moves to fourth.
    const int n = int(d->song().trackCol.size());
    auto answer = dialogs().input(
        QCoreApplication::translate("TrackClipboard", "An welcher Stelle soll der Track eingefügt werden?")
            .toStdString(),
        QCoreApplication::translate("TrackClipboard", "Neue Trackposition eingeben").toStdString(), std::to_string(n));
    if (!answer) return;
    auto num = leadingNumber(*answer);
    if (!num) {
        dialogs().message(
            QCoreApplication::translate(
                "TrackClipboard", "Bitte geben Sie die Trackposition als Zahl ein. Es wurde kein Track eingefügt.")
                .toStdString(),
            QCoreApplication::translate("TrackClipboard", "Neue Trackposition eingeben").toStdString(),
            MsgIcon::Warning);
        return;
    }
    // The clamp keeps huge answers inside int before the range 1..n is applied. With 3 tracks, "0"
    // or "-7" gives 1 (the front) and "99" gives 3.
    int pos = int(std::clamp<int64_t>(roundEven(*num), -1000000, 1000000));
    if (pos > n) pos = n;
    if (pos <= 0) pos = 1;
    // A track from a song of another resolution keeps its length in quarter notes.
    TrackPtr copy = convertTrackResolution(*trackClipboard, clipboardResolution(), d->song().auflösung);
    d->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Track einfügen")),
            [&](SongEdit& e) { e.insertTrack(size_t(pos - 1), copy); });
    RefreshTreeView();
}
