// Opening the generator windows from the menus, and the song and track choice they share.
#include "tools/generatorwindows.h"

#include <QComboBox>
#include <QWidget>
#include <algorithm>

#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "tools/beatwindows.h"
#include "tools/echoform.h"
#include "tools/effekteform.h"
#include "tools/leadinoutform.h"
#include "tools/trackrows.h"

namespace {
// Builds a new Form only when focusOpenTool reports false; the window is handed to showToolWindow
// and not kept here.
template <class Form>
void openGenerator() {
    if (focusOpenTool()) return;  // one tool window at a time
    showToolWindow(new Form);
}
}  // namespace

void registerGeneratorWindows() {
    registerWindowOpener(QStringLiteral("EchoForm"), [] { openGenerator<EchoForm>(); });
    registerWindowOpener(QStringLiteral("LeadInOutForm"), [] { openGenerator<LeadInOutForm>(); });
    registerWindowOpener(QStringLiteral("EffekteForm"), [] { openGenerator<EffekteForm>(); });
}

// ---------------------------------------------------------------- song and track choice

SongTrackChoice::SongTrackChoice(QWidget* owner, QComboBox* songs, QComboBox* tracks)
    : QObject(owner), songs_(songs), tracks_(tracks) {
    // Combo indexes are 0-based and registry numbers 1-based, so index 0 chooses reg.at(1).
    // filling_ ignores the index changes that refill causes while it clears and refills the list.
    connect(songs_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) chooseSong(songRegistry().at(songs_->currentIndex() + 1));
    });
    connect(tracks_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        track_ = doc_ ? trackAt(doc_->song(), tracks_->currentIndex() + 1) : nullptr;
        if (trackChosen) trackChosen();
    });
    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songsChanged, this, [this] { refill(); });
    // "Speichern unter" gives a song another name.
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this] { refill(); });
    // Notices about other songs are ignored. So are changes that touch neither the track list nor
    // any track.
    connect(&reg, &SongRegistry::songChanged, this, [this](SongDocument* d, const ChangeNotice& n) {
        if (d == doc_ && (n.trackList || !n.tracks.empty())) followTracks();
    });
}

// Finds track_ by pointer identity, so the number follows the track when others are inserted or
// removed. A track third in trackCol gives 3; a track that is gone gives 0.
long long SongTrackChoice::trackNr() const {
    if (!doc_ || !track_) return 0;
    const auto& tracks = doc_->song().trackCol;
    const auto at = std::find(tracks.begin(), tracks.end(), track_);
    return at == tracks.end() ? 0 : (at - tracks.begin()) + 1;
}

// track_ may still hold a track that left the song; trackNr is then 0, so null is returned.
TrackPtr SongTrackChoice::track() const { return trackNr() > 0 ? track_ : nullptr; }

void SongTrackChoice::refill() {
    const SongRegistry& reg = songRegistry();
    // doc_ is a QPointer, so a destroyed song reads as null here. The fallback is the first
    // registered song, or none.
    SongDocument* keep = reg.contains(doc_) ? doc_.data() : (reg.empty() ? nullptr : reg.at(1));
    filling_ = true;
    songs_->clear();
    for (const SongDocumentPtr& d : reg.documents()) songs_->addItem(d->displayName());
    songs_->setCurrentIndex(keep ? reg.numberOf(keep) - 1 : -1);
    filling_ = false;
    // A kept song keeps its track choice untouched. A different song, or none, goes through
    // chooseSong, which resets the track list.
    if (keep != doc_ || !keep) chooseSong(keep);
}

void SongTrackChoice::chooseSong(SongDocument* d) {
    doc_ = d;
    track_.reset();
    if (songChosen) songChosen();
    fillTracks(0);
    track_ = doc_ ? trackAt(doc_->song(), tracks_->currentIndex() + 1) : nullptr;
    if (trackChosen) trackChosen();
}

void SongTrackChoice::fillTracks(int index) {
    filling_ = true;
    tracks_->clear();
    if (doc_)
        for (const std::string& row : trackRows(doc_->song()))
            tracks_->addItem(QString::fromLatin1(row.data(), qsizetype(row.size())));
    // Clamps the wanted row into the list: with 5 rows, 7 becomes 4 and -1 becomes 0. An empty
    // list gets -1.
    tracks_->setCurrentIndex(tracks_->count() == 0 ? -1 : std::clamp(index, 0, tracks_->count() - 1));
    filling_ = false;
}

void SongTrackChoice::followTracks() {
    const long long kept = trackNr();
    if (kept > 0) {
        // While the track is still in the song, its possibly new row is selected, e.g. trackNr 3
        // selects index 2. track_ is unchanged, so trackChosen is not called.
        fillTracks(int(kept - 1));
        return;
    }
    // The chosen track left the song: the track now at its place takes over.
    fillTracks(tracks_->currentIndex());
    // fillTracks suppressed the combo signal, so the new track is read and announced here.
    track_ = doc_ ? trackAt(doc_->song(), tracks_->currentIndex() + 1) : nullptr;
    if (trackChosen) trackChosen();
}
