#pragma once
// What the track tools' windows share: the tool-window rule (one open at a time, its help text, closing),
// the song drop-down lists that follow the songs opened, closed and renamed while the window is open, the
// track rows, and running a computation as one undo step with its refusal shown.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/songdocument.h"
#include "core/songregistry.h"
#include "tools/tool.h"

class QComboBox;

namespace tooltext {
inline QString U(const char* s) { return QString::fromUtf8(s); }
// Headers are bytes (Latin-1) as the song holds them.
inline QString fromBytes(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
inline std::string bytesOf(const QString& s) { return s.toLatin1().toStdString(); }
// Whether a typed text can be stored in a MIDI file as it is (Latin-1).
inline bool storable(const QString& s) { return QString::fromLatin1(s.toLatin1()) == s; }
inline constexpr const char* kUnstorableName =
    "Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.";
}  // namespace tooltext

class TrackToolForm : public QWidget {
    Q_OBJECT
public:
    // Becomes the open tool window.
    TrackToolForm(const char* windowName, const char* caption, QWidget* parent = nullptr);
    ~TrackToolForm() override;

    // "Ok" when done and "Abbrechen": closes the window (its frame inside the main window).
    void closeWindow();

protected:
    // Lists every open song in combo and chooses keep when it is still open, else the first song.
    // Returns the chosen song (nullptr when none is open); the combo's own signals stay quiet.
    static SongDocument* fillSongCombo(QComboBox* combo, SongDocument* keep);
    // "2# Bass" rows of the song's tracks into combo; chooses the row of keep, else row keepRow (0-based),
    // else the first. Returns the chosen track.
    static TrackPtr fillTrackCombo(QComboBox* combo, SongDocument* doc, const TrackPtr& keep, int keepRow = 0);
    // The track of the combo's current row.
    static TrackPtr comboTrack(QComboBox* combo, SongDocument* doc);

    // Runs fn as one undo step named step on doc and shows a refusal (exclamation icon). False when the
    // song was busy or the computation refused; a refused computation changed nothing.
    static bool runStep(SongDocument* doc, const char* step, const std::function<ToolOutcome(SongEdit&)>& fn);
    static void showRefusal(const ToolOutcome& outcome);

    // The registry's signals, for the windows to follow.
    virtual void songsChanged() {}
    virtual void songChanged(SongDocument* doc, const ChangeNotice& notice) {}
    // The window is closing for good.
    virtual void closing() {}

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool closed_ = false;
};

// Shows a new tool window as a child of the main window at its working size (within the main window's area).
void showTrackTool(QWidget* w, QSize size);

// Registers the windows of the track tools under their window names ("KorrekturForm", "SplitForm",
// "TracksZusammenfassenForm", "KanalSynchronisationForm", "ImportForm"); called once by the main window.
void registerTrackToolWindows();
