// The beat generator and the checks of the beat wizard's pages.
#include "tools/beats.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings.h"
#include "model/timing.h"

namespace {

ToolOutcome refuse(const std::string& text) { return ToolOutcome::refused("Fehler", text); }

const char* const kIntervalMessage = KLANGORA_TR_NOOP(
    "Tools", "Bitte geben Sie ein gültiges Interval ein. Ein gültiges Interval ist eine positive Ganzzahl.");
const char* const kFirstMessage = KLANGORA_TR_NOOP(
    "Tools",
    "Bitte geben Sie einen gültigen ersten Beat ein. Ein gültiger erster Beat ist eine positive Ganzzahl oder Null.");
const char* const kLastMessage = KLANGORA_TR_NOOP(
    "Tools",
    "Bitte geben Sie einen gültigen letzten Beat ein. Ein gültiger letzter Beat ist eine positive Ganzzahl "
    "größer als Null.");

// The whole text is one decimal number (blanks around it allowed), as a field that holds a number.
bool isNumberText(std::string_view text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return false;
    return isDecimalText(text.substr(from, text.find_last_not_of(" \t") + 1 - from));
}

// The checks on the rounded values, shared by the page and the generator.
ToolOutcome checkTimes(const BeatParams& p) {
    if (!p.endless && p.interval < 1) return refuse(kIntervalMessage);
    if (p.first < 0) return refuse(kFirstMessage);
    if (p.last <= 0) return refuse(kLastMessage);
    if (p.last <= p.first)
        return refuse(KLANGORA_TR_NOOP("Tools", "Der letzte Beat muss größer sein als der erste Beat."));
    // A file stores no time beyond kLastFileTick.
    if (p.last > kLastFileTick)
        return refuse(
            fillIn(uiText("Tools", "Der letzte Beat darf höchstens %1 sein."), {std::to_string(kLastFileTick)}));
    return ToolOutcome::done();
}

// The pattern's events ordered by time (ties keep their order), so that the first event after the last
// beat really ends a repetition: the note editor appends new notes at the end, wherever they lie.
std::vector<const EventO*> inTimeOrder(const Track& pattern) {
    std::vector<const EventO*> out;
    out.reserve(pattern.eventsCol.size());
    for (const auto& e : pattern.eventsCol) out.push_back(e.get());
    std::stable_sort(out.begin(), out.end(), [](const EventO* a, const EventO* b) { return a->Starttime < b->Starttime; });
    return out;
}

int64_t periodOf(const Track& pattern, const BeatParams& p) {
    return p.endless ? int64_t(trackEndTime(pattern)) - trackFirstStarttime(pattern) : p.interval;
}

// How many events the beat gets: event i lands in every repetition whose beat t has t + offset_i <= last.
int64_t beatEventCount(const std::vector<const EventO*>& events, int64_t period, const BeatParams& p) {
    if (events.empty() || period < 1) return 0;
    const int64_t t0 = events.front()->Starttime;
    int64_t n = p.withPreset ? 0 : 1;
    for (const EventO* e : events) {
        const int64_t room = p.last - p.first - (e->Starttime - t0);
        if (room >= 0) n += room / period + 1;
        if (n > kMaxBeatEvents) break;
    }
    return n;
}

}  // namespace

BeatParams beatParams(std::string_view ersterBeat, std::string_view letzterBeat, std::string_view interval,
                      bool endless) {
    BeatParams p;
    p.first = roundEven(readNumber(ersterBeat));
    p.last = roundEven(readNumber(letzterBeat));
    p.interval = roundEven(readNumber(interval));
    p.endless = endless;
    return p;
}

ToolOutcome checkSongPage(bool songChosen) {
    return songChosen ? ToolOutcome::done()
                      : refuse(KLANGORA_TR_NOOP(
                            "Tools", "Bitte wählen Sie eine Datei aus, in der der Beat erstellt werden soll."));
}

ToolOutcome checkTimesPage(std::string_view ersterBeat, std::string_view letzterBeat, std::string_view interval,
                           bool endless) {
    const BeatParams p = beatParams(ersterBeat, letzterBeat, interval, endless);
    // An interval that rounds to 0 would never move on.
    if (!endless && p.interval < 1) return refuse(kIntervalMessage);
    if (!isNumberText(ersterBeat) || readNumber(ersterBeat) < 0) return refuse(kFirstMessage);
    if (!isNumberText(letzterBeat) || readNumber(letzterBeat) <= 0) return refuse(kLastMessage);
    return checkTimes(p);
}

ToolOutcome checkInstrumentPage(int instrument) {
    return instrument >= 0 && instrument <= 127
               ? ToolOutcome::done()
               : refuse(KLANGORA_TR_NOOP(
                     "Tools", "Bitte wählen Sie ein Instrument aus, mit dem der Beat gespielt werden soll."));
}

ToolOutcome checkPatternPage(const Track& pattern, const BeatParams& p) {
    if (pattern.eventsCol.empty())
        return refuse(KLANGORA_TR_NOOP(
            "Tools", "Bitte erstellen Sie in dem hierfür vorgesehenen Feld Noten, bevor Sie einen Beat erstellen"));
    const int64_t period = periodOf(pattern, p);
    if (p.endless && period < 1)
        return refuse(
            KLANGORA_TR_NOOP("Tools",
                             "Das Muster hat die Länge 0 und kann nicht fortlaufend wiederholt werden. Bitte geben Sie "
                             "seinen Noten eine Länge, oder wiederholen Sie es in einem festen Interval."));
    if (beatEventCount(inTimeOrder(pattern), period, p) > kMaxBeatEvents)
        return refuse(KLANGORA_TR_NOOP(
            "Tools",
            "Der Beat würde mehr als 2.000.000 Events erzeugen. Bitte wählen Sie ein größeres Interval "
            "oder einen kürzeren Bereich zwischen dem ersten und dem letzten Beat."));
    return ToolOutcome::done();
}

std::pair<int32_t, int32_t> noteRange(const Track& t) {
    bool any = false;
    int32_t lo = 0, hi = 0;
    for (const auto& e : t.eventsCol) {
        if (e->description != "NoteOn") continue;
        lo = any ? std::min(lo, e->Starttime) : e->Starttime;
        hi = any ? std::max(hi, e->Starttime) : e->Starttime;
        any = true;
    }
    return {lo, hi};
}

std::vector<std::string> instrumentEntries() {
    std::vector<std::string> out;
    for (int n = 0; n < 128; ++n)
        out.push_back(std::to_string(n) + ":" + (size_t(n) < instrumentNames.size() ? instrumentNames[size_t(n)] : ""));
    return out;
}

std::vector<std::string> trackEntries(const File& song) {
    std::vector<std::string> out;
    for (size_t i = 0; i < song.trackCol.size(); ++i)
        out.push_back(std::to_string(i + 1) + "# " + song.trackCol[i]->header);
    return out;
}

ToolOutcome GenerateBeat(SongEdit& edit, const Track& pattern, const BeatParams& p,
                         const std::function<void(int)>& progress) {
    if (ToolOutcome bad = checkTimes(p); !bad.ok()) return bad;
    if (!p.withPreset)
        if (ToolOutcome bad = checkInstrumentPage(p.instrument); !bad.ok()) return bad;
    if (ToolOutcome bad = checkPatternPage(pattern, p); !bad.ok()) return bad;

    const std::vector<const EventO*> events = inTimeOrder(pattern);
    const int64_t period = periodOf(pattern, p);
    const int64_t total = beatEventCount(events, period, p);
    const uint8_t ch = edit.song().freeKanal();
    const int64_t t0 = events.front()->Starttime;

    auto beat = std::make_shared<Track>();
    beat->eventsCol.reserve(size_t(total));
    if (!p.withPreset) {
        // At the first beat, so the first notes already sound with the chosen instrument.
        auto pc = std::make_shared<EventO>();
        pc->description = "ProgramChange";
        pc->Kanal = ch;
        pc->value1 = static_cast<uint8_t>(p.instrument);
        pc->Starttime = static_cast<int32_t>(p.first);
        beat->eventsCol.push_back(std::move(pc));
    }
    for (int64_t t = p.first; t <= p.last;) {
        for (const EventO* e : events) {
            const int64_t at = t + (e->Starttime - t0);
            if (at > p.last) break;  // the rest of this repetition lies after the last beat too
            EventPtr c = copyEvent(*e);
            if (!p.withPreset && !c->isMeta() && c->Kanal != 10) c->Kanal = ch;  // drums stay on channel 10
            c->Starttime = static_cast<int32_t>(at);
            beat->eventsCol.push_back(std::move(c));
            if (progress && beat->eventsCol.size() % 1000 == 0)
                progress(int(beat->eventsCol.size() * 100 / size_t(std::max<int64_t>(total, 1))));
        }
        // Asked before adding: a huge interval would run past the 64-bit range.
        if (period > p.last - t) break;
        t += period;
    }
    beat->header = p.header;
    beat->Startzeit = static_cast<int32_t>(t0);
    edit.appendTrack(std::move(beat));
    if (progress) progress(100);
    return ToolOutcome::done();
}
