// Echo of a track; see echo.h.
#include "tools/echo.h"

#include <algorithm>
#include <cmath>

#include "core/helpers.h"
#include "core/numbers.h"

namespace {

// Every refusal of the echo tool carries kEchoTitle as its title, so the checks only supply the
// message.
ToolOutcome refuse(std::string text) { return ToolOutcome::refused(kEchoTitle, std::move(text)); }

// Percentages beyond this give 127 for every velocity anyway; the cap keeps v * p within range.
constexpr int64_t kPercentCap = 100000;

}  // namespace

// Gives an empty name when trackAt finds no track under that number, so the window can tell a
// missing track from a proposal.
std::string echoDefaultName(const File& song, long long trackNr) {
    const TrackPtr t = trackAt(song, trackNr);
    if (!t) return {};
    return "Echo des Tracks " + std::to_string(trackNr) + " " + t->header;
}

ToolOutcome checkEchoSource(const File& song, long long trackNr) {
    if (!trackAt(song, trackNr))
        return refuse(KLANGORA_TR_NOOP("Tools", "Bitte geben Sie den Quelltrack zur Erstellung eines Echos ein"));
    return ToolOutcome::done();
}

ToolOutcome checkEchoSettings(std::string_view volume, int instrument, std::string_view delay,
                              int32_t sourceStartzeit) {
    // The volume is rounded halves to even before the test, so "0.4" and "0.5" both round to 0 and
    // are refused, while "1.5" becomes 2 and passes.
    if (roundEven(readNumber(volume)) <= 0)
        return refuse(KLANGORA_TR_NOOP(
            "Tools",
            "Bitte geben Sie einen gültigen Wert für die Lautstärke an. Die Lautstärkeangabe ist prozentual "
            "zur Originallautstärke des jeweiligen Tons. Nur positive Ganzzahlen sind gültig."));
    // -1, the value for no chosen instrument, fails here just like any program outside 0..127.
    if (instrument < 0 || instrument > 127)
        return refuse(
            KLANGORA_TR_NOOP("Tools", "Bitte wählen Sie ein Instrument, mit dem das Echo gespielt werden soll."));
    // A delay of 0 passes, so the echo may start together with the source; text with no leading
    // number and an infinite value are refused.
    const auto d = leadingNumber(delay);
    if (!d || *d < 0 || !std::isfinite(*d))
        return refuse(
            KLANGORA_TR_NOOP("Tools",
                             "Bitte geben Sie einen gültigen Wert für die Verzögerung ein. Gültige Werte sind positive "
                             "Ganzzahlen."));
    // The echo track's offset is the source's plus the delay, and a file stores no offset beyond kLastFileTick.
    const int64_t room = int64_t(kLastFileTick) - std::max(sourceStartzeit, 0);
    // The double comparison comes first, so a huge typed delay is refused before roundEven has to
    // turn it into a 64-bit integer.
    if (*d > double(room) || roundEven(*d) > room)
        return refuse(fillIn(uiText("Tools",
                                    "Mit dieser Verzögerung begänne das Echo nach Tick %1; weiter reicht keine "
                                    "MIDI-Datei. Die Verzögerung darf hier höchstens %2 Ticks betragen."),
                             {std::to_string(kLastFileTick), std::to_string(room)}));
    return ToolOutcome::done();
}

// The checks run again here because this path does not rely on the pages having been checked; on
// any refusal the song is left unchanged.
ToolOutcome createEcho(SongEdit& edit, const EchoSettings& s) {
    const File& song = edit.song();
    if (auto r = checkEchoSource(song, s.track); !r.ok()) return r;
    const TrackPtr source = trackAt(song, s.track);
    if (auto r = checkEchoSettings(s.volume, s.instrument, s.delay, source->Startzeit); !r.ok()) return r;

    const uint8_t kanal = song.freeKanal();
    // The cap is applied before the narrowing to int, so a volume typed with many digits still
    // gives a percentage that fits.
    const int percent = int(std::min(roundEven(readNumber(s.volume)), kPercentCap));
    TrackPtr echo = copyTrackToChannel(*source, kanal, percent);

    // The echo plays with the chosen instrument: one program change at its start, none of the source's.
    auto program = std::make_shared<EventO>();
    program->description = "ProgramChange";
    program->Kanal = kanal;
    program->value1 = static_cast<uint8_t>(s.instrument);
    // Builds a new list with the program change first, then the remaining events in their original
    // order with every ProgramChange left out; the new list then replaces eventsCol.
    std::vector<EventPtr> events;
    events.reserve(echo->eventsCol.size() + 1);
    events.push_back(std::move(program));
    for (auto& e : echo->eventsCol)
        if (e->description != "ProgramChange") events.push_back(std::move(e));
    echo->eventsCol = std::move(events);

    echo->header = s.name;
    // The dereference is sound because checkEchoSettings accepted the delay above; for example,
    // Startzeit 480 with delay "240" gives 720.
    echo->Startzeit = int32_t(int64_t(source->Startzeit) + roundEven(*leadingNumber(s.delay)));
    edit.appendTrack(std::move(echo));
    return ToolOutcome::done();
}
