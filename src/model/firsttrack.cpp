// Channel events belong on tracks 2.. : the check after reading and the move before writing.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "model/songio.h"
#include "model/uitext.h"

namespace {

// Put to the user through the askYesNo hook when checkFirstTrack finds channel events on the first
// track; the text is looked up through uiText at that point.
const char* const kQuestion = KLANGORA_TR_NOOP("Model",
    "Es wurde festgestellt, dass sich auf dem ersten Track Notenevents oder kanalbezogene Events befinden. "
    "Das könnte eventuell damit zusammenhängen, dass die Datei im Midi Format 0 gespeichert ist. Das könnte zu "
    "Komplikationen beim Abspielen führen. Es wird empfohlen, die kanalbezogenen Events auf einen alternativen "
    "Track zu verlagern. Soll Klangora diese Aufgabe übernehmen?");
}  // namespace

// Shown through the warn hook each time moveFirstTrackEvents has moved events off the first track.
const std::string firstTrackMovedWarning = KLANGORA_TR_NOOP("Model",
    "Auf dem 1.Track wurden kanalbezogene Events gefunden und automatisch auf einen neuen Track mit der "
    "Beschriftung 'Kanalbezogene Events auf Track 1' verschoben. (nähere Informationen zu kanalbezogenen und "
    "nicht-kanalbezogenen Events finden Sie in der Dokumentation).");

// Only these five exact descriptions match; NoteOff and ControlChange do not, so they stay on the
// first track when it is saved.
bool isFirstTrackMoveEvent(const std::string& d) {
    return d == "ProgramChange" || d == "PitchWheel" || d == "NoteOn" || d == "Aftertouch" ||
           d == "ChannelPressure";
}

namespace {
bool isNoteLike(const std::string& d) { return isFirstTrackMoveEvent(d); }

// Moves the events that match into a new track, keeping both orders, in one pass.
template <class Pred>
TrackPtr splitOff(File& song, const std::string& header, Pred pred, int progressFrom) {
    // Needs a non-empty trackCol; only the front track is split.
    Track& first = *song.trackCol.front();
    auto moved = std::make_shared<Track>();
    moved->header = header;
    // The moved events keep their Starttime, so they keep the offset of the track they came from.
    moved->Startzeit = first.Startzeit;
    std::vector<EventPtr> kept;
    kept.reserve(first.eventsCol.size());
    const size_t n = first.eventsCol.size();
    for (size_t i = 0; i < n; ++i) {
        // Events move by pointer into one of the two vectors in their old order; the first track
        // gets the kept ones back only after the loop.
        EventPtr& e = first.eventsCol[i];
        if (pred(e->description)) moved->eventsCol.push_back(std::move(e));
        else kept.push_back(std::move(e));
        // Progress moves from progressFrom to progressFrom + 5 every 100 events: with progressFrom
        // 95 and 1000 events, after event 500 it is 97.5, stored as 97.
        if ((i + 1) % 100 == 0 && progressFrom > 0) {
            song.progressValue = static_cast<uint8_t>(progressFrom + 5.0 * double(i + 1) / double(n));
            pumpMessages();
        }
    }
    first.eventsCol = std::move(kept);
    return moved;
}

}  // namespace

// Runs after reading; the scan stops at the first matching event and moves progress from 90 to 95.
// Events move only when the askYesNo hook exists and returns yes. Progress ends at 100 whatever
// happens. Returns whether a track was appended.
bool checkFirstTrack(File& song) {
    bool moved = false;
    if (!song.trackCol.empty()) {
        const auto& ev = song.trackCol.front()->eventsCol;
        bool found = false;
        for (size_t i = 0; i < ev.size() && !found; ++i) {
            found = isNoteLike(ev[i]->description);
            if ((i + 1) % 100 == 0) {
                song.progressValue = static_cast<uint8_t>(90 + 5.0 * double(i + 1) / double(ev.size()));
                pumpMessages();
            }
        }
        auto& ask = modelHooks().askYesNo;
        if (found && ask && ask(uiText("Model", kQuestion))) {
            song.trackCol.push_back(splitOff(
                song, "Autogenerierter Track",
                [](const std::string& d) { return d == "ControlChange" || isNoteLike(d); }, 95));
            moved = true;
        }
    }
    song.progressValue = 100;
    return moved;
}

// False for a song without tracks or with a deactivated first track, so such a first track is
// written as it is.
bool firstTrackNeedsMove(const File& song) {
    if (song.trackCol.empty() || song.trackCol.front()->deAktiviert) return false;
    const auto& ev = song.trackCol.front()->eventsCol;
    return std::any_of(ev.begin(), ev.end(), [](const EventPtr& e) { return isNoteLike(e->description); });
}

// Fills kept with the same event pointers instead of copies and leaves first itself unchanged, so
// the caller decides whether to apply the split. Returns nullptr when nothing matches; kept then
// holds every event.
TrackPtr splitFirstTrackMoves(const Track& first, std::vector<EventPtr>& kept) {
    auto moved = std::make_shared<Track>();
    moved->header = "Kanalbezogene Events auf Track 1";
    // The moved events keep their Starttime, so they keep the offset of the track they came from.
    moved->Startzeit = first.Startzeit;
    kept.clear();
    kept.reserve(first.eventsCol.size());
    for (const EventPtr& e : first.eventsCol) (isNoteLike(e->description) ? moved->eventsCol : kept).push_back(e);
    return moved->eventsCol.empty() ? nullptr : moved;
}

bool moveFirstTrackEvents(File& song) {
    if (!firstTrackNeedsMove(song)) return false;
    Track& first = *song.trackCol.front();
    std::vector<EventPtr> kept;
    // Cannot be nullptr here, because firstTrackNeedsMove has already found at least one matching
    // event.
    TrackPtr moved = splitFirstTrackMoves(first, kept);
    first.eventsCol = std::move(kept);
    // The new track goes after all existing tracks.
    song.trackCol.push_back(moved);
    if (modelHooks().warn) modelHooks().warn(uiText("Model", firstTrackMovedWarning));
    return true;
}
