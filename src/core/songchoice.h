#pragma once
// The song and track drop-downs of the tool and settings windows. They start where the user works: the song
// the user worked in last and the track its file window shows. While the window is open they follow the
// songs opened, closed and renamed ("Speichern unter") and the tracks added, removed and renamed; the chosen
// song or track is followed by identity, and when it goes the song the user works on (else the first) or
// the track now at its place takes over.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/songdocument.h"

class QComboBox;
class QWidget;

class SongChoice : public QObject {
public:
    // A child of owner: it lives and listens as long as the window does. Fills nothing until start().
    SongChoice(QWidget* owner, QComboBox* songs);

    std::function<void()> chosen;  // another song was chosen, or none is left

    // Lists the open songs and chooses the song the user works on.
    void start();
    // Chooses d as the user would (nothing when d is not open).
    void choose(SongDocument* d);
    SongDocument* document() const { return doc_; }

private:
    void refill();
    void list(SongDocument* chosen);
    void take(SongDocument* d);

    QComboBox* songs_;
    QPointer<SongDocument> doc_;
    const SongDocument* last_ = nullptr;  // the song the window last heard of; only compared
    bool filling_ = false;
};

class TrackChoice : public QObject {
public:
    // Row text of track nr (1-based) in the drop-down; "2# Bass" when none is given.
    using RowText = std::function<QString(size_t nr, const Track& track)>;
    TrackChoice(QWidget* owner, QComboBox* tracks, RowText rowText = {});

    std::function<void()> chosen;  // another track was chosen, or none is left

    // Lists doc's tracks and chooses start when it is one of them (by default the track doc's file window
    // shows), else the first.
    void show(SongDocument* doc);
    void show(SongDocument* doc, const TrackPtr& start);
    // Chooses track t of the shown song as the user would.
    void choose(const TrackPtr& t);
    SongDocument* document() const { return doc_; }
    TrackPtr track() const;
    long long trackNr() const;  // 1-based, 0 = none

private:
    void fill(int row);
    void follow();

    QComboBox* tracks_;
    RowText rowText_;
    QPointer<SongDocument> doc_;
    TrackPtr track_;
    bool filling_ = false;
};

// The two together: choosing a song lists its tracks and chooses the one its file window shows.
class SongTrackChoice : public QObject {
public:
    SongTrackChoice(QWidget* owner, QComboBox* songs, QComboBox* tracks, TrackChoice::RowText rowText = {});

    std::function<void()> songChosen;   // a song was chosen (its track is chosen right after)
    std::function<void()> trackChosen;  // another track was chosen, or none

    void start() { songs_->start(); }
    SongDocument* document() const { return songs_->document(); }
    TrackPtr track() const { return tracks_->track(); }
    long long trackNr() const { return tracks_->trackNr(); }
    SongChoice& songs() { return *songs_; }
    TrackChoice& tracks() { return *tracks_; }

private:
    SongChoice* songs_;
    TrackChoice* tracks_;
};

// The song the user works on: the current song, else the first open one; nullptr when none is open.
SongDocument* workingSong();
