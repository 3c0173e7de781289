/*
 * Lists and opens MIDI ports on the RtMidi systems that actually run here, ALSA sequencer and
 * JACK. systems() first probes each compiled API directly with libasound or libjack and can be
 * narrowed by KLANGORA_MIDI_API; both listing and opening walk that list. An open first resolves
 * the stored name against a fresh listing with findMidiPort. portNamed then builds one RtMidi
 * object per system until one shows that exact name, and the index found there goes to openPort.
 * ErrorSink records RtMidi's non-warning errors, so a failed open gives a German text plus the
 * library's own words in details_.
 */
#include "playback/midiport.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "model/uitext.h"

namespace {
// Client name of every RtMidi object; ours() also uses it as a prefix to keep this program's own
// ports out of every list.
const char* const kClient = "Klangora";

// libasound and libjack print their own complaints (no sequencer device, no server) straight to
// stderr; a missing system is normal here and is reported in German where it matters.
void alsaQuiet(const char*, int, const char*, int, const char*, ...) {}
void jackQuiet(const char*) {}
// call_once installs the silent handlers a single time per process, however many listings and
// opens follow; every probing path calls this before touching a system.
void quietSystems() {
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(alsaQuiet);
        jack_set_error_function(jackQuiet);
        jack_set_info_function(jackQuiet);
    });
}

// Keeps only the text of the latest real error. Warnings are dropped so they never make an open
// count as failed, since open() treats any non-empty text as failure.
struct ErrorSink {
    std::string last;
    static void callback(RtMidiError::Type type, const std::string& text, void* self) {
        if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
            static_cast<ErrorSink*>(self)->last = text;
    }
};

// RtMidi prints to stderr when a system is missing before an error callback can be set; ask first.
bool runs(RtMidi::Api api) {
    // The default sequencer is opened without blocking and closed at once; only whether the open
    // succeeds matters.
    if (api == RtMidi::LINUX_ALSA) {
        snd_seq_t* seq = nullptr;
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
        snd_seq_close(seq);
        return true;
    }
    if (api == RtMidi::UNIX_JACK) {
        jack_status_t status;
        // JackNoStartServer keeps the probe from launching a JACK server, so only a server that is
        // already running counts.
        jack_client_t* client = jack_client_open(kClient, JackNoStartServer, &status);
        if (!client) return false;
        jack_client_close(client);
        return true;
    }
    // Any other compiled API counts as not running and is dropped from systems().
    return false;
}

std::vector<RtMidi::Api> systems() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    // Probing happens on every call, so a system that starts later shows up in the next listing or
    // open.
    std::erase_if(apis, [](RtMidi::Api a) { return !runs(a); });
    // KLANGORA_MIDI_API=jack or alsa limits the search (a test's own JACK server, a user's choice).
    if (const char* only = std::getenv("KLANGORA_MIDI_API"); only && *only) {
        // Compared with RtMidi's API name, so "jack" keeps only JACK; a value that matches no name
        // leaves the list empty, and nothing is listed or opened.
        std::erase_if(apis, [&](RtMidi::Api a) { return RtMidi::getApiName(a) != only; });
    }
    return apis;
}

// rfind at position 0 is a starts-with test: any port name beginning with "Klangora" counts as one
// of this program's own.
bool ours(const std::string& port) { return port.rfind(kClient, 0) == 0; }

template <class Port>
std::vector<std::string> namesOf(Port& port) {
    std::vector<std::string> names;
    const unsigned n = port.getPortCount();
    for (unsigned i = 0; i < n; ++i) {
        std::string name = port.getPortName(i);
        if (!name.empty() && !ours(name)) names.push_back(name);
    }
    return names;
}

// Builds the RtMidi object of each system in turn until one has the port; index set to it.
template <class Port>
std::unique_ptr<Port> portNamed(const std::string& name, unsigned& index, ErrorSink& sink) {
    quietSystems();
    for (RtMidi::Api api : systems()) {
        try {
            // A system whose constructor throws is skipped. The port returned still reports to the
            // caller's probe sink; open() points it at its own sink afterwards.
            auto port = std::make_unique<Port>(api, kClient);
            port->setErrorCallback(&ErrorSink::callback, &sink);
            const unsigned n = port->getPortCount();
            for (unsigned i = 0; i < n; ++i) {
                // Exact comparison, so the caller must pass the current name that findMidiPort
                // returned, not a stored one.
                if (port->getPortName(i) == name) {
                    index = i;
                    return port;
                }
            }
        } catch (const RtMidiError&) {
            // This system does not run here (no /dev/snd/seq, no JACK server).
        }
    }
    return nullptr;
}

// ALSA shows "client:port 14:0"; the numbers at the end are not part of what the user chose.
std::string withoutAlsaNumbers(const std::string& name) {
    // Example: "Synth 128:0" has the tail "128:0", with its colon neither first nor last and only
    // digits around it, so "Synth" is returned. "Synth 1:" (colon last) and "Synth v2" (no colon)
    // come back unchanged.
    const auto blank = name.find_last_of(' ');
    if (blank == std::string::npos) return name;
    const std::string tail = name.substr(blank + 1);
    const auto colon = tail.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == tail.size()) return name;
    const bool digits = std::all_of(tail.begin(), tail.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
    return digits ? name.substr(0, blank) : name;
}
}  // namespace

// Outputs and inputs are tried separately for each system, so a throwing constructor loses only
// that direction of that system. Names are appended in systems() order and are not merged across
// systems.
MidiPortList listMidiPorts() {
    quietSystems();
    MidiPortList list;
    for (RtMidi::Api api : systems()) {
        // The sink only receives RtMidi's reports during listing; its text is thrown away with it.
        ErrorSink sink;
        try {
            RtMidiOut out(api, kClient);
            out.setErrorCallback(&ErrorSink::callback, &sink);
            for (auto& n : namesOf(out)) list.outputs.push_back(n);
        } catch (const RtMidiError&) {
        }
        try {
            RtMidiIn in(api, kClient);
            in.setErrorCallback(&ErrorSink::callback, &sink);
            for (auto& n : namesOf(in)) list.inputs.push_back(n);
        } catch (const RtMidiError&) {
        }
    }
    return list;
}

// An exact match wins; otherwise the first port with the same name once ALSA numbers are stripped.
// Example: wanted "Synth 128:0" and ports holding "Synth 130:0" both reduce to "Synth", so "Synth
// 130:0" is returned. An empty wanted gives "" at once.
std::string findMidiPort(const std::vector<std::string>& ports, const std::string& wanted) {
    if (wanted.empty()) return {};
    if (std::find(ports.begin(), ports.end(), wanted) != ports.end()) return wanted;
    const std::string base = withoutAlsaNumbers(wanted);
    for (const auto& p : ports)
        if (withoutAlsaNumbers(p) == base) return p;
    return {};
}

std::string vanishedPortMessage(const std::string& name) {
    return fillIn(uiText("Playback",
                         "Der MIDI-Anschluss „%1“ ist nicht vorhanden (das Gerät ist nicht angeschlossen "
                         "oder das Programm bzw. der MIDI-Server läuft nicht). Klangora spielt "
                         "stattdessen über den eingebauten Synthesizer."),
                  {name});
}

// ---------------------------------------------------------------------------------------------

struct MidiOutPort::Impl {
    // Null while closed; isOpen() and send() test it.
    std::unique_ptr<RtMidiOut> port;
    ErrorSink sink;
    // close() and send() both lock it, so a send from the player's thread never meets a port that
    // is being destroyed.
    std::mutex sending;  // the player's thread and the window's notes share the port
};

MidiOutPort::MidiOutPort() : d(std::make_unique<Impl>()) {}
MidiOutPort::~MidiOutPort() { close(); }

bool MidiOutPort::open(const std::string& wanted, std::string& error) {
    // Closing first means a failed open always leaves the port closed, with name_ empty.
    close();
    details_.clear();
    unsigned index = 0;
    ErrorSink probe;
    const std::string name = findMidiPort(listMidiPorts().outputs, wanted);
    auto port = name.empty() ? nullptr : portNamed<RtMidiOut>(name, index, probe);
    if (!port) {
        // Reported under the stored name, because no current name was found.
        error = vanishedPortMessage(wanted);
        return false;
    }
    // Moved from the probe sink to the member sink before openPort, so errors raised by the open
    // itself land where they are checked next.
    port->setErrorCallback(&ErrorSink::callback, &d->sink);
    d->sink.last.clear();
    try {
        port->openPort(index, "Ausgang");
    } catch (const RtMidiError& e) {
        d->sink.last = e.getMessage();
    }
    // Counts as failed when the port is not open, or when RtMidi reported a non-warning error even
    // though openPort did not throw.
    if (!port->isPortOpen() || !d->sink.last.empty()) {
        error = fillIn(uiText("Playback",
                              "Der MIDI-Anschluss „%1“ kann nicht geöffnet werden. Klangora spielt "
                              "stattdessen über den eingebauten Synthesizer. Bitte prüfen Sie, ob das "
                              "Gerät eingeschaltet ist und kein anderes Programm den Anschluss für sich "
                              "allein belegt."),
                       {name});
        // The local port is destroyed when this returns; only the library's text survives, in
        // details_.
        details_ = d->sink.last;
        return false;
    }
    d->port = std::move(port);
    name_ = name;
    return true;
}

void MidiOutPort::close() {
    std::lock_guard<std::mutex> lock(d->sending);
    d->port.reset();
    name_.clear();
}

bool MidiOutPort::isOpen() const { return d->port != nullptr; }

void MidiOutPort::send(const unsigned char* data, size_t size) {
    std::lock_guard<std::mutex> lock(d->sending);
    // After close(), or for an empty message, a send does nothing.
    if (!d->port || size == 0) return;
    try {
        d->port->sendMessage(data, size);
    } catch (const RtMidiError&) {
        // A port that went away mid-song: the rest of the song has nowhere to go.
    }
}

void MidiOutPort::send(const std::string& bytes) {
    send(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void MidiOutPort::allNotesOff() {
    // 16 channels times 2 controller messages is 32: controller 64 at 0 lifts the sustain pedal,
    // so notes held by the pedal also stop, then controller 123 switches the notes off.
    for (unsigned char ch = 0; ch < 16; ++ch) {
        const unsigned char sustainOff[3] = {static_cast<unsigned char>(0xB0 | ch), 64, 0};
        const unsigned char notesOff[3] = {static_cast<unsigned char>(0xB0 | ch), 123, 0};
        send(sustainOff, 3);
        // The pause follows channels 1, 3, …, 13: 7 pauses of 2 ms, so the 32 messages go out in
        // groups of 4.
        send(notesOff, 3);
        // A JACK cycle of 64 frames holds about 20 events, and what waits for a late cycle goes out in one:
        // the 32 go out in small groups over more than ten cycles.
        if (ch % 2 == 1 && ch != 15) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// ---------------------------------------------------------------------------------------------

struct MidiInPort::Impl {
    std::unique_ptr<RtMidiIn> port;
    ErrorSink sink;
    Handler handler;
    // Static trampoline for RtMidi: self is the Impl pointer passed to setCallback. Null or empty
    // messages, or an unset handler, deliver nothing.
    static void received(double, std::vector<unsigned char>* message, void* self) {
        auto* impl = static_cast<Impl*>(self);
        if (message && !message->empty() && impl->handler) impl->handler(*message);
    }
};

MidiInPort::MidiInPort() : d(std::make_unique<Impl>()) {}
MidiInPort::~MidiInPort() { close(); }

bool MidiInPort::open(const std::string& wanted, Handler handler, std::string& error) {
    close();
    details_.clear();
    unsigned index = 0;
    ErrorSink probe;
    const std::string name = findMidiPort(listMidiPorts().inputs, wanted);
    auto port = name.empty() ? nullptr : portNamed<RtMidiIn>(name, index, probe);
    if (!port) {
        error = fillIn(uiText("Playback",
                              "Der MIDI-Eingang „%1“ ist nicht vorhanden (das Gerät ist nicht angeschlossen "
                              "oder der MIDI-Server läuft nicht)."),
                       {wanted});
        return false;
    }
    port->setErrorCallback(&ErrorSink::callback, &d->sink);
    // The handler is in place before the port opens, so the first message that arrives can already
    // reach it.
    d->handler = std::move(handler);
    d->sink.last.clear();
    try {
        port->ignoreTypes(false, true, true);  // system exclusive is kept; clock and sensing are not
        // Registered before openPort, so incoming messages go to the callback from the start
        // instead of into RtMidi's own queue.
        port->setCallback(&Impl::received, d.get());
        port->openPort(index, "Eingang");
    } catch (const RtMidiError& e) {
        d->sink.last = e.getMessage();
    }
    if (!port->isPortOpen() || !d->sink.last.empty()) {
        error = fillIn(uiText("Playback",
                              "Der MIDI-Eingang „%1“ kann nicht geöffnet werden. Bitte prüfen Sie, ob das "
                              "Gerät eingeschaltet ist und kein anderes Programm den Anschluss für sich "
                              "allein belegt."),
                       {name});
        details_ = d->sink.last;
        // A failed open keeps none of the handler it was given.
        d->handler = nullptr;
        return false;
    }
    d->port = std::move(port);
    return true;
}

void MidiInPort::close() {
    if (d->port) {
        // The port is closed before the callback is cancelled, so no new message can arrive in
        // between.
        d->port->closePort();
        d->port->cancelCallback();
    }
    d->port.reset();
    d->handler = nullptr;
}

bool MidiInPort::isOpen() const { return d->port != nullptr; }
