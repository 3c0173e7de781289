#pragma once
// MIDI ports of the system (ALSA sequencer and JACK, through RtMidi): listing, sending, receiving.
// Plain C++: klangora-cli uses it as well as the windows. Every failure is a German text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MidiPortList {
    std::vector<std::string> outputs;  // where Klangora can send (synthesisers, programs)
    std::vector<std::string> inputs;   // where Klangora can receive from (keyboards)
};
// The ports of every MIDI system that runs, Klangora's own ports left out.
MidiPortList listMidiPorts();

// The name a stored choice has now: the same name, or for ALSA the same client and port under new
// numbers (they change when a device is plugged in again). "" when the port is gone.
std::string findMidiPort(const std::vector<std::string>& ports, const std::string& wanted);

class MidiOutPort {
public:
    MidiOutPort();
    ~MidiOutPort();
    MidiOutPort(const MidiOutPort&) = delete;
    MidiOutPort& operator=(const MidiOutPort&) = delete;

    // Connects to the output port of that name; false with a German reason.
    bool open(const std::string& name, std::string& error);
    void close();
    bool isOpen() const;
    // The MIDI system's own words about the last failed open, "" when it gave none.
    const std::string& errorDetails() const { return details_; }
    const std::string& name() const { return name_; }
    void send(const unsigned char* data, size_t size);
    void send(const std::string& bytes);
    // Sustain off and All Notes Off on all 16 channels: nothing keeps sounding after a stop.
    void allNotesOff();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::string name_;
    std::string details_;
};

class MidiInPort {
public:
    // Called on the MIDI system's thread with one whole message each (system exclusive included).
    using Handler = std::function<void(const std::vector<unsigned char>& message)>;
    MidiInPort();
    ~MidiInPort();
    MidiInPort(const MidiInPort&) = delete;
    MidiInPort& operator=(const MidiInPort&) = delete;

    bool open(const std::string& name, Handler handler, std::string& error);
    void close();
    bool isOpen() const;
    const std::string& errorDetails() const { return details_; }  // as MidiOutPort's

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::string details_;
};

// "Der MIDI-Anschluss „NAME“ ist nicht mehr vorhanden. ..." (shared by window and command line).
std::string vanishedPortMessage(const std::string& name);
