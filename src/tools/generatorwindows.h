#pragma once
// The generator windows "EchoForm", "LeadInOutForm" and "EffekteForm", opened from the main window's menus
// by their names, and the song and track choice the three share.

#include <QObject>
#include <QPointer>
#include <functional>

#include "model/model.h"

class QComboBox;
class QWidget;
class SongDocument;

void registerGeneratorWindows();

// A song list (Combo1) and the chosen song's track list (Combo2) that follow the open songs: songs opened,
// closed or renamed while the window is open, tracks added, removed or renamed. The chosen track is followed
// by identity; when it leaves the song the track now at its place is chosen.
class SongTrackChoice : public QObject {
public:
    // A child of owner: it lives and listens as long as the window does.
    SongTrackChoice(QWidget* owner, QComboBox* songs, QComboBox* tracks);

    std::function<void()> songChosen;   // a song was chosen (its first track is chosen right after)
    std::function<void()> trackChosen;  // another track was chosen, or none

    SongDocument* document() const { return doc_; }
    long long trackNr() const;  // 1-based, 0 = none
    TrackPtr track() const;

    // Lists the open songs again, keeping the chosen one while it is open, else the first.
    void refill();

private:
    void chooseSong(SongDocument* d);
    void fillTracks(int index);
    void followTracks();

    QComboBox* songs_;
    QComboBox* tracks_;
    QPointer<SongDocument> doc_;
    TrackPtr track_;
    bool filling_ = false;
};
