// The song and track drop-downs of the tool and settings windows.
#include "core/songchoice.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

#include "core/shell.h"
#include "core/songregistry.h"
#include "core/trackrows.h"

// Registry numbers are 1-based, so at(1) is the first open song. The current song counts only
// while the registry still holds it.
SongDocument* workingSong() {
    const SongRegistry& reg = songRegistry();
    if (reg.current() && reg.contains(reg.current())) return reg.current();
    return reg.empty() ? nullptr : reg.at(1);
}

// ---------------------------------------------------------------- songs

SongChoice::SongChoice(QWidget* owner, QComboBox* songs) : QObject(owner), songs_(songs) {
    // Combo rows are 0-based and registry numbers 1-based, so row 2 is song 3. filling_ silences
    // the signals that list() causes by clearing and refilling the box.
    connect(songs_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!filling_) take(songRegistry().at(row + 1));
    });
    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songsChanged, this, [this] { refill(); });
    // "Speichern unter" gives a song another name; the "*" of a changed song comes and goes.
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this] { refill(); });
}

void SongChoice::start() {
    list(workingSong());
    take(workingSong());
}

void SongChoice::choose(SongDocument* d) {
    if (!songRegistry().contains(d)) return;
    list(d);
    take(d);
}

void SongChoice::refill() {
    // doc_ becomes null once the document object is deleted. contains() also catches a song that
    // is closed but still alive.
    SongDocument* keep = songRegistry().contains(doc_) ? doc_.data() : workingSong();
    list(keep);
    // The chosen song was closed: the window hears of the one that takes over, or that none is left.
    if (keep != last_) take(keep);
}

void SongChoice::list(SongDocument* chosen) {
    const SongRegistry& reg = songRegistry();
    filling_ = true;
    songs_->clear();
    for (const SongDocumentPtr& d : reg.documents()) songs_->addItem(d->displayName());
    // With no song chosen, index -1 leaves the box showing nothing.
    songs_->setCurrentIndex(chosen ? reg.numberOf(chosen) - 1 : -1);
    filling_ = false;
}

void SongChoice::take(SongDocument* d) {
    doc_ = d;
    // last_ is a raw pointer, so refill can still tell that the song changed after doc_ has nulled
    // itself.
    last_ = d;
    if (chosen) chosen();
}

// ---------------------------------------------------------------- tracks

TrackChoice::TrackChoice(QWidget* owner, QComboBox* tracks, RowText rowText)
    : QObject(owner), tracks_(tracks), rowText_(std::move(rowText)) {
    if (!rowText_)
        rowText_ = [](size_t nr, const Track& t) {
            // trackRowText yields a std::string, which is taken over as Latin-1.
            const std::string row = trackRowText(nr, t);
            return QString::fromLatin1(row.data(), qsizetype(row.size()));
        };
    connect(tracks_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (filling_) return;
        // Row -1 (an emptied box) or a row past the end gives a null track.
        track_ = doc_ && row >= 0 && size_t(row) < doc_->song().trackCol.size() ? doc_->song().trackCol[size_t(row)]
                                                                                  : nullptr;
        if (chosen) chosen();
    });
    connect(&songRegistry(), &SongRegistry::songChanged, this, [this](SongDocument* d, const ChangeNotice& n) {
        // Only notices that change the track list or touch tracks refill the box. Other edits of
        // the song leave it alone.
        if (d == doc_ && (n.trackList || !n.tracks.empty())) follow();
    });
}

void TrackChoice::show(SongDocument* doc) { show(doc, shownTrack(doc)); }

void TrackChoice::show(SongDocument* doc, const TrackPtr& start) {
    doc_ = doc;
    track_ = start;
    const long long nr = trackNr();
    // When start is not in the song, trackNr is 0 and row 0 (the first track) is chosen. fill
    // clamps the row to the list.
    fill(nr > 0 ? int(nr - 1) : 0);
    if (chosen) chosen();
}

void TrackChoice::choose(const TrackPtr& t) {
    const TrackPtr before = track_;
    track_ = t;
    const long long nr = trackNr();
    // When t is not in the shown song, the earlier choice stays and chosen is not called.
    if (nr == 0) {
        track_ = before;
        return;
    }
    {
        // Without the blocker, the box's currentIndexChanged handler would call chosen a second
        // time.
        const QSignalBlocker quiet(tracks_);
        tracks_->setCurrentIndex(int(nr - 1));
    }
    if (chosen) chosen();
}

// The track is returned only while it is still in the song.
TrackPtr TrackChoice::track() const { return trackNr() > 0 ? track_ : nullptr; }

long long TrackChoice::trackNr() const {
    if (!doc_ || !track_) return 0;
    const auto& tracks = doc_->song().trackCol;
    const auto at = std::find(tracks.begin(), tracks.end(), track_);
    // A track at index 2 of trackCol gives 3.
    return at == tracks.end() ? 0 : (at - tracks.begin()) + 1;
}

void TrackChoice::fill(int row) {
    filling_ = true;
    tracks_->clear();
    if (doc_) {
        const auto& tracks = doc_->song().trackCol;
        for (size_t j = 0; j < tracks.size(); ++j) tracks_->addItem(rowText_(j + 1, *tracks[j]));
    }
    // With 5 rows, row 7 becomes 4. An empty box gets -1.
    row = tracks_->count() == 0 ? -1 : std::clamp(row, 0, tracks_->count() - 1);
    tracks_->setCurrentIndex(row);
    filling_ = false;
    // doc_ is set whenever row is 0 or more, because rows exist only when a song was listed.
    track_ = row >= 0 ? doc_->song().trackCol[size_t(row)] : nullptr;
}

void TrackChoice::follow() {
    // The chosen track is still in the song, perhaps at a new place. It is listed again for the
    // new names and order, and chosen is not called because the choice did not change.
    const long long kept = trackNr();
    if (kept > 0) {
        fill(int(kept - 1));
        return;
    }
    // The chosen track left the song: the track now at its place takes over.
    fill(tracks_->currentIndex());
    if (chosen) chosen();
}

// ---------------------------------------------------------------- both

SongTrackChoice::SongTrackChoice(QWidget* owner, QComboBox* songs, QComboBox* tracks, TrackChoice::RowText rowText)
    : QObject(owner),
      songs_(new SongChoice(owner, songs)),
      tracks_(new TrackChoice(owner, tracks, std::move(rowText))) {
    // songChosen runs before the tracks are listed. show() then calls tracks_->chosen, so
    // trackChosen follows.
    songs_->chosen = [this] {
        if (songChosen) songChosen();
        tracks_->show(songs_->document());
    };
    tracks_->chosen = [this] {
        if (trackChosen) trackChosen();
    };
}
