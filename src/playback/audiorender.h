#pragma once
// Songs rendered to audio files with FluidSynth, faster than real time. Plain C++ (no Qt), so the
// export window, klangora-cli render and the playback device share it. Texts are UTF-8 German.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fluidsynth.h>

class File;

namespace audio {

// Ticks from the start to the last event of a Standard MIDI File (over all tracks);
// -1 when the bytes are not a readable SMF.
int64_t smfLengthTicks(const char* bytes, size_t size);

// The SoundFont to use: KLANGORA_SOUNDFONT, else userChoice (the settings window's), else the
// system's General MIDI SoundFont. "" with *problem saying what to install or set.
std::string soundFontPath(const std::string& userChoice, std::string* problem = nullptr);

// FluidSynth's log: only errors reach stderr, and none while quiet (expected failures, such as
// probing audio outputs, are reported in German instead).
void installFluidLog();
void setFluidLogQuiet(bool quiet);
std::string lastFluidError();

// Settings every Klangora synth starts from (samples loaded as the presets need them).
fluid_settings_t* newSettings();
// Loads soundFont (or, when "", soundFontPath's choice) into synth. False with a German reason
// and the device error number (2 no SoundFont, 3 unreadable SoundFont).
bool loadSoundFont(fluid_synth_t* synth, const std::string& soundFont, std::string* error, int* errNo);

// The audio file types the output name may end in: ".wav" always, ".flac" and ".ogg" when the
// FluidSynth in use was built with libsndfile. Lower-case, with the dot.
std::vector<std::string> supportedExtensions();

struct RenderRequest {
    std::string midiBytes;   // a Standard MIDI File
    std::string outPath;     // its extension picks the type (supportedExtensions)
    std::string soundFont;   // "" = soundFontPath's choice
    bool release = true;     // go on after the last event until the last notes have died away
    // Louder or softer so that the loudest sample is at kNormalizedPeak (-1 dBFS); a first pass over the
    // song measures it. Without, the synth's own level (FluidSynth's standard gain).
    bool normalize = false;
    // Called about every 50 ms of song time with the share done (0..1); false cancels.
    std::function<bool(double done)> progress;
};

struct RenderOutcome {
    bool ok = false;
    bool cancelled = false;  // the old file at outPath (if any) is untouched then
    std::string error;       // German, when neither ok nor cancelled: what is wrong and what to do
    std::string details;     // FluidSynth's own words about the failure, "" when it gave none
    double seconds = 0;      // length of the audio written
    double songSeconds = 0;  // time of the song's last event
    double gainFactor = 1;   // what normalising multiplied the level by
};

// -1 dBFS: the peak a normalised export reaches, with room left for the conversion to 16 bits.
inline constexpr double kNormalizedPeak = 0.8912509381337456;

// 44.1 kHz, 16-bit stereo, written to a temporary file beside outPath and renamed over it.
RenderOutcome renderToFile(const RenderRequest& request);

// The song as the export plays it: the tracks with audible[i] false (0-based; missing = audible)
// keep their tempo, time and other meta events but none of their channel events, so muting a track
// never changes the song's timing. "" with a German error when the song cannot be written.
std::string songBytesForRendering(const File& song, const std::vector<bool>& audible, std::string& error);

}  // namespace audio
