// Transposing notes by semitones.
#include "tools/transpose.h"

#include <utility>
#include <vector>

namespace {

// Only "NoteOn" events take part. Drum-channel notes are skipped unless includeDrums is set, and
// with the Marked scope the event must also be in the marked set, looked up by its address.
bool takesPart(const EventO& e, const TransposeParams& p) {
    if (e.description != "NoteOn") return false;
    if (!p.includeDrums && e.Kanal == kDrumChannel) return false;
    return p.scope != TransposeScope::Marked || p.marked->count(&e) > 0;
}

}  // namespace

std::string transposeRefusal(size_t outside, long long semitones) {
    // A positive count gets an explicit plus: 12 becomes "+12", while -3 stays "-3".
    const std::string by = (semitones > 0 ? "+" : "") + std::to_string(semitones);
    // The singular "Halbton" is used only for ±1, and the singular "Note" only when exactly one
    // note is outside.
    const bool oneStep = semitones == 1 || semitones == -1;
    const char* pattern =
        oneStep ? (outside == 1 ? KLANGORA_TR_NOOP("Tools",
                                                   "Beim Transponieren um %1 Halbton würde 1 Note den Bereich 0 "
                                                   "bis 127 verlassen. Es wurde nichts transponiert.")
                                : KLANGORA_TR_NOOP("Tools",
                                                   "Beim Transponieren um %1 Halbton würden %2 Noten den Bereich "
                                                   "0 bis 127 verlassen. Es wurde nichts transponiert."))
                : (outside == 1 ? KLANGORA_TR_NOOP("Tools",
                                                   "Beim Transponieren um %1 Halbtöne würde 1 Note den Bereich "
                                                   "0 bis 127 verlassen. Es wurde nichts transponiert.")
                                : KLANGORA_TR_NOOP("Tools",
                                                   "Beim Transponieren um %1 Halbtöne würden %2 Noten den "
                                                   "Bereich 0 bis 127 verlassen. Es wurde nichts transponiert."));
    return fillIn(uiText("Tools", pattern), {by, std::to_string(outside)});
}

TransposeResult transpose(SongEdit& edit, const TransposeParams& p) {
    TransposeResult r;
    // Zero semitones, or a Marked scope without a set, returns the default result with nothing
    // touched.
    if (p.semitones == 0) return r;
    if (p.scope == TransposeScope::Marked && !p.marked) return r;
    std::vector<TrackPtr> tracks;
    // Track and Marked both search only p.track; without a track the list stays empty and nothing
    // moves.
    if (p.scope == TransposeScope::Song) tracks = edit.song().trackCol;
    else if (p.track) tracks = {p.track};
    // First every note is checked, so that a refusal leaves the song as it was.
    std::vector<std::pair<const TrackPtr*, const EventPtr*>> notes;
    // Pointers to the collections' elements are stored, so the second pass changes exactly the
    // notes checked here; neither pass adds or removes elements.
    for (const TrackPtr& t : tracks)
        for (const EventPtr& e : t->eventsCol)
            if (takesPart(*e, p)) {
                // The sum is taken in long long so it cannot wrap before the range test: value1
                // 120 plus 12 gives 132, which counts as outside.
                const long long to = static_cast<long long>(e->value1) + p.semitones;
                if (to < 0 || to > 127) ++r.outside;
                notes.emplace_back(&t, &e);
            }
    if (r.outside > 0) {
        r.outcome = ToolOutcome::refused(kTransposeTitle, transposeRefusal(r.outside, p.semitones));
        return r;
    }
    edit.reserveEvents(notes.size());
    // Every sum was checked to lie in 0..127, so the uint8_t cast below cannot wrap. Each event is
    // passed to touchEvent before its value changes.
    for (const auto& [t, e] : notes) {
        edit.touchEvent(*t, *e);
        (*e)->value1 = static_cast<uint8_t>((*e)->value1 + p.semitones);
    }
    r.moved = notes.size();
    return r;
}
