/*
 * Renders a song to an audio file through FluidSynth faster than real time, and keeps FluidSynth,
 * ALSA and GLib messages out of the terminal. renderToFile checks the output extension against
 * supportedExtensions and measures the song in ticks. With normalising, it first runs a pass that
 * only measures the peak sample. It then runs a writing pass at the resulting gain, which renders
 * through a file renderer into the temporary path it is handed. Both passes come from startPass
 * and playThrough, so only the gain differs. The quiet flag and last error are shared under one
 * mutex, so expected failures can be silenced while FluidSynth's message is still kept for the
 * details.
 */
#include "playback/audiorender.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "model/convert.h"
#include "model/smfscan.h"
#include "model/songio.h"
#include "model/timing.h"
#include "model/uitext.h"

namespace audio {

// ---------------------------------------------------------------------------------------------
// SMF length

int64_t smfLengthTicks(const char* bytes, size_t n) {
    // A failed scan becomes -1, which renderToFile reports as a song that cannot be read as MIDI.
    const SmfScan scan = scanSmf(std::string(bytes, n));
    return scan.ok ? scan.endTick : -1;
}

// ---------------------------------------------------------------------------------------------
// SoundFont

std::string soundFontPath(const std::string& userChoice, std::string* problem) {
    std::string chosen;
    bool fromEnvironment = false;
    // The environment variable wins over userChoice; a set but empty variable counts as unset, so
    // userChoice is used then.
    if (const char* env = std::getenv("KLANGORA_SOUNDFONT"); env && *env) {
        chosen = env;
        fromEnvironment = true;
    }
    if (chosen.empty()) chosen = userChoice;
    // The error_code overloads keep is_regular_file from throwing; a lookup error simply counts as
    // "not a file".
    std::error_code ec;
    if (!chosen.empty()) {
        // A named path that is missing is an error, not a reason to fall back to the system
        // SoundFonts; the message says whether the path came from the environment or the settings.
        if (std::filesystem::is_regular_file(chosen, ec)) return chosen;
        if (problem)
            *problem = fillIn(fromEnvironment ? uiText("Playback",
                                                       "Die SoundFont-Datei „%1“ aus KLANGORA_SOUNDFONT wurde "
                                                       "nicht gefunden. Bitte geben Sie eine vorhandene "
                                                       "SoundFont-Datei (.sf2) an.")
                                              : uiText("Playback",
                                                       "Die SoundFont-Datei „%1“ aus den Einstellungen wurde "
                                                       "nicht gefunden. Bitte geben Sie eine vorhandene "
                                                       "SoundFont-Datei (.sf2) an."),
                              {chosen});
        return {};
    }
    // The system paths are tried only when neither source named a file, in this order, and the
    // first regular file wins.
    for (const char* p : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                          "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    if (problem)
        *problem = uiText("Playback",
                          "Es wurde keine SoundFont-Datei gefunden. Bitte installieren Sie das Paket "
                          "„fluid-soundfont-gm“ (sudo apt-get install fluid-soundfont-gm) oder setzen Sie "
                          "die Umgebungsvariable KLANGORA_SOUNDFONT auf eine SoundFont-Datei (.sf2).");
    return {};
}

// ---------------------------------------------------------------------------------------------
// Log routing

namespace {
// Guards g_quiet and g_lastError for fluidLog, setFluidLogQuiet and lastFluidError.
std::mutex g_logMutex;
bool g_quiet = false;
std::string g_lastError;

// Panic and error messages are remembered as the last error even while quiet; quiet only stops the
// printing.
void fluidLog(int level, const char* message, void*) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (level > FLUID_ERR) return;  // warnings, info and debug stay out of the terminal
    g_lastError = message;
    if (!g_quiet) std::fprintf(stderr, "fluidsynth: %s\n", message);
}

// libasound prints its own complaints (no card, unknown PCM) straight to stderr; those are
// expected while probing outputs and are reported in German instead.
void alsaSilent(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    // RTLD_NOLOAD first picks up a libasound that is already loaded; only otherwise is it loaded
    // here, and without it there is nothing to silence.
    void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) lib = dlopen("libasound.so.2", RTLD_LAZY);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // The handler is looked up by name, so no link-time dependency on libasound is needed; a
    // missing symbol leaves ALSA's default output in place.
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(alsaSilent);
}
}  // namespace

void installFluidLog() {
    static std::once_flag once;
    // call_once makes repeated calls, from newSettings or quietLibraries, register the handlers
    // only once.
    std::call_once(once, [] {
        // Every level from panic to debug is routed to fluidLog, which does the filtering itself.
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, fluidLog, nullptr);
        silenceAlsa();
    });
}

void quietLibraries() {
    installFluidLog();
    // GLib comes with FluidSynth; looked up at run time so nothing more is linked for it.
    using Handler = void (*)(const char*, int, const char*, void*);
    using SetDefault = Handler (*)(Handler, void*);
    // RTLD_DEFAULT finds the function only if GLib is already in the process; otherwise this step
    // does nothing. The installed handler drops every default GLib message.
    if (auto set = reinterpret_cast<SetDefault>(dlsym(RTLD_DEFAULT, "g_log_set_default_handler")))
        set([](const char*, int, const char*, void*) {}, nullptr);
}

void setFluidLogQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_quiet = quiet;
    // Clearing on entering quiet mode means lastFluidError afterwards reports only what the quiet
    // stretch logged, not an older error.
    if (quiet) g_lastError.clear();
}

std::string lastFluidError() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_lastError;
}

// ---------------------------------------------------------------------------------------------
// Synth

fluid_settings_t* newSettings() {
    installFluidLog();
    // The caller owns the returned settings and must free them with delete_fluid_settings.
    fluid_settings_t* s = new_fluid_settings();
    // Load only the samples of the presets in use: starts in a fraction of a second.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s, "synth.lock-memory", 0);
    return s;
}

bool loadSoundFont(fluid_synth_t* synth, const std::string& given, std::string* error, int* errNo) {
    std::string problem;
    // An empty path falls back to soundFontPath with no user choice, so only KLANGORA_SOUNDFONT or
    // the system SoundFonts apply.
    const std::string sf = given.empty() ? soundFontPath({}, &problem) : given;
    if (sf.empty()) {
        *error = problem;
        *errNo = 2;
        return false;
    }
    // The load failure is reported in German through *error, so FluidSynth's own message is not
    // printed.
    setFluidLogQuiet(true);
    const int id = fluid_synth_sfload(synth, sf.c_str(), 1);
    setFluidLogQuiet(false);
    if (id == FLUID_FAILED) {
        *error = fillIn(uiText("Playback",
                               "Die SoundFont-Datei „%1“ kann nicht geladen werden. Bitte installieren Sie "
                               "das Paket „fluid-soundfont-gm“ neu oder setzen Sie KLANGORA_SOUNDFONT auf "
                               "eine andere SoundFont-Datei (.sf2)."),
                        {sf});
        *errNo = 3;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rendering to a file

namespace {
struct FileType {
    const char* extension;
    const char* fluidType;  // FluidSynth's audio.file.type
};
// The order here is the order of supportedExtensions and so of the lists in error messages; Ogg is
// FluidSynth's "oga" type.
constexpr FileType kFileTypes[] = {{".wav", "wav"}, {".flac", "flac"}, {".ogg", "oga"}};

// Callback for fluid_settings_foreach_option: each option name is appended to the vector passed as
// data.
void collectOption(void* data, const char*, const char* option) {
    static_cast<std::vector<std::string>*>(data)->push_back(option);
}

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast to unsigned char keeps tolower defined for bytes above 127; "Lied.WAV" gives
    // ".wav".
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Owns one pass's FluidSynth objects. The destructor frees them in the reverse order of creation,
// player before synth before settings, since each is made from the one before.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    ~Synth() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};
}  // namespace

std::vector<std::string> supportedExtensions() {
    // A throwaway settings object, only used to ask which file types this FluidSynth can write.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> s(newSettings(), delete_fluid_settings);
    std::vector<std::string> types;
    fluid_settings_foreach_option(s.get(), "audio.file.type", &types, collectOption);
    std::vector<std::string> out;
    for (const FileType& t : kFileTypes)
        // Without libsndfile FluidSynth writes raw PCM, and WAV only.
        if (std::find(types.begin(), types.end(), t.fluidType) != types.end() || std::string(t.fluidType) == "wav")
            out.push_back(t.extension);
    return out;
}

namespace {
constexpr double kRate = 44100;

// A synth and player on the song, set up the same way for every pass over it. gainFactor scales the
// synth's gain; everything else, and so every sample but for that factor, is the same in each pass.
bool startPass(Synth& s, const RenderRequest& rq, const FileType& type, double gainFactor, RenderOutcome& out) {
    // Each pass gets fresh settings, so nothing carries over from the measuring pass.
    s.settings = newSettings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
    // The player follows the rendered samples, not the clock: faster than real time.
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    fluid_settings_setstr(s.settings, "audio.file.type", type.fluidType);
    fluid_settings_setstr(s.settings, "audio.file.format", "s16");
    // The default gain and its allowed range are read from the settings before scaling. With a
    // default of 0.2 and a factor of 3 the gain becomes 0.6; a factor that would pass the upper
    // bound is clamped to it.
    if (gainFactor != 1.0) {
        double gain = 0.2, low = 0, high = 10;
        fluid_settings_getnum(s.settings, "synth.gain", &gain);
        fluid_settings_getnum_range(s.settings, "synth.gain", &low, &high);
        fluid_settings_setnum(s.settings, "synth.gain", std::clamp(gain * gainFactor, low, high));
    }
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) {
        out.error = uiText("Playback",
                           "Der Synthesizer FluidSynth kann nicht gestartet werden. Bitte installieren "
                           "Sie das Paket „libfluidsynth3“ neu.");
        out.details = lastFluidError();
        return false;
    }
    int errNo = 0;
    if (!loadSoundFont(s.synth, rq.soundFont, &out.error, &errNo)) return false;
    s.player = new_fluid_player(s.synth);
    // A missing player, unreadable bytes or a refused start all give the same message, with
    // FluidSynth's last error as details.
    if (!s.player || fluid_player_add_mem(s.player, rq.midiBytes.data(), rq.midiBytes.size()) != FLUID_OK ||
        fluid_player_play(s.player) != FLUID_OK) {
        out.error = uiText("Playback", "Das Lied kann nicht abgespielt werden.");
        out.details = lastFluidError();
        return false;
    }
    return true;
}

int periodOf(const Synth& s) {
    // 64 frames stays the period when the setting cannot be read.
    int period = 64;
    fluid_settings_getint(s.settings, "audio.period-size", &period);
    return period;
}

// Plays the song until its last event and, with release, until its last notes have died away (at most 10 s:
// a note held by the pedal would ring for ever on a looped sample). block renders one period and returns
// false to stop; done reports the share of the song played. Counts the periods rendered.
bool playThrough(Synth& s, int64_t len, bool release, const std::function<bool(double done)>& block,
                 int64_t& blocks, int64_t& songBlocks) {
    // Ten seconds in periods: with 64 frames, 10 * 44100 / 64 gives 6890 periods of release at
    // most.
    const int64_t maxReleaseBlocks = int64_t(10 * kRate / periodOf(s));
    blocks = 0;
    bool going = true;
    // Stops at the end of the song by tick, even if the player would go on, or as soon as block
    // returns false.
    while (going && fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(s.player) < len) {
        // An empty song (len 0) reports 1.0 instead of dividing by zero.
        going = block(len ? double(fluid_player_get_current_tick(s.player)) / double(len) : 1.0);
        ++blocks;
    }
    // songBlocks counts only the periods up to the last event, before any release.
    songBlocks = blocks;
    if (release)
        while (going && fluid_synth_get_active_voice_count(s.synth) > 0 && blocks - songBlocks < maxReleaseBlocks) {
            going = block(1.0);
            ++blocks;
        }
    // False only when block asked to stop; running out of song or of voices counts as success.
    return going;
}
}  // namespace

RenderOutcome renderToFile(const RenderRequest& rq) {
    RenderOutcome out;
    const std::string ext = lowerExtension(rq.outPath);
    const std::vector<std::string> supported = supportedExtensions();
    const FileType* type = nullptr;
    for (const FileType& t : kFileTypes)
        if (ext == t.extension && std::find(supported.begin(), supported.end(), ext) != supported.end()) type = &t;
    if (!type) {
        std::string list;
        // With ".wav", ".flac" and ".ogg" supported, list is ".wav, .flac, .ogg" and either is
        // ".wav, .flac oder .ogg"; with only ".wav", both are ".wav".
        for (const std::string& e : supported) list += (list.empty() ? "" : ", ") + e;
        std::string either;  // ".wav, .flac oder .ogg"
        const std::string orWord = uiText("Playback", " oder ");
        for (size_t i = 0; i < supported.size(); ++i)
            either += (i == 0 ? "" : i + 1 == supported.size() ? orWord : ", ") + supported[i];
        out.error = ext.empty() ? fillIn(uiText("Playback",
                                                "Der Name „%1“ hat keine Endung. Audiodateien schreibt "
                                                "Klangora mit der Endung %2; bitte hängen Sie eine davon an."),
                                         {std::filesystem::path(rq.outPath).filename().string(), either})
                                : fillIn(uiText("Playback",
                                                "Audiodateien mit der Endung „%1“ kann Klangora nicht "
                                                "schreiben. Bitte wählen Sie %2."),
                                         {ext, list});
        return out;
    }
    const int64_t len = smfLengthTicks(rq.midiBytes.data(), rq.midiBytes.size());
    if (len < 0) {
        out.error = uiText("Playback", "Das Lied kann nicht als MIDI-Datei gelesen werden.");
        return out;
    }
    // The share of the progress the writing has: with normalising, a first pass measures the peak.
    const double writeFrom = rq.normalize ? 0.5 : 0.0;
    // No callback means never cancelled; a callback returning false marks the outcome cancelled
    // and stops the pass.
    auto report = [&](double done) {
        if (!rq.progress || rq.progress(done)) return true;
        out.cancelled = true;
        return false;
    };

    double gainFactor = 1.0;
    if (rq.normalize) {
        Synth m;
        if (!startPass(m, rq, *type, 1.0, out)) return out;
        const int period = periodOf(m);
        // Reports about every tenth of a second of audio: with 64 frames, 0.1 * 44100 / 64 gives
        // every 68 periods. The floor of 1 covers periods longer than that.
        const int64_t reportEvery = std::max<int64_t>(1, int64_t(0.1 * kRate / period));
        std::vector<float> left(static_cast<size_t>(period)), right(static_cast<size_t>(period));
        float peak = 0;
        int64_t blocks = 0, songBlocks = 0;
        const bool measured = playThrough(
            m, len, rq.release,
            [&](double done) {
                // One period of stereo float samples into separate left and right buffers, stride
                // 1, without writing any file.
                fluid_synth_write_float(m.synth, period, left.data(), 0, 1, right.data(), 0, 1);
                for (int i = 0; i < period; ++i) peak = std::max({peak, std::abs(left[size_t(i)]), std::abs(right[size_t(i)])});
                // Only every reportEvery-th block asks the callback; its share is scaled into the
                // first part of the progress.
                return (blocks + 1) % reportEvery != 0 || report(done * writeFrom);
            },
            blocks, songBlocks);
        // playThrough only fails here when report returned false, so the outcome goes back marked
        // cancelled.
        if (!measured) return out;
        // A silent song (peak 0) keeps the factor 1. A peak of 0.5 gives 0.891 / 0.5, about 1.78.
        if (peak > 0) gainFactor = kNormalizedPeak / double(peak);
        out.gainFactor = gainFactor;
    }

    Synth s;
    if (!startPass(s, rq, *type, gainFactor, out)) return out;
    const int64_t reportEvery = std::max<int64_t>(1, int64_t(0.1 * kRate / periodOf(s)));
    int64_t blocks = 0, songBlocks = 0;
    std::string why;
    const bool written = writeFileThrough(
        rq.outPath,
        [&](const std::string& tmp) -> std::string {
            // The name must be in the settings before the renderer is created, since creating it
            // opens the file at that path.
            fluid_settings_setstr(s.settings, "audio.file.name", tmp.c_str());
            // An unwritable directory is an expected failure reported in German; FluidSynth's
            // message stays available as details.
            setFluidLogQuiet(true);
            fluid_file_renderer_t* renderer = new_fluid_file_renderer(s.synth);
            setFluidLogQuiet(false);
            if (!renderer) {
                out.details = lastFluidError();
                return uiText("Playback",
                              "FluidSynth kann die Audiodatei nicht anlegen. Bitte prüfen Sie, ob das "
                              "Verzeichnis beschreibbar ist und genug Platz hat.");
            }
            const bool done = playThrough(
                s, len, rq.release,
                [&](double share) {
                    // Each block renders one period straight into the file; a failed write ends
                    // the pass with its reason.
                    if (fluid_file_renderer_process_block(renderer) != FLUID_OK) {
                        why = uiText("Playback", "Der Klang konnte nicht vollständig geschrieben werden.");
                        return false;
                    }
                    // Writing progress is mapped after the measuring share: with normalising, a
                    // share of 0.4 reports 0.5 + 0.4 * 0.5 = 0.7.
                    if ((blocks + 1) % reportEvery == 0 && !report(writeFrom + share * (1 - writeFrom))) {
                        why = "abgebrochen.";
                        return false;
                    }
                    return true;
                },
                blocks, songBlocks);
            delete_fluid_file_renderer(renderer);  // closes the file
            // An empty string means the file is complete; any other text is the reason the
            // temporary file was not finished.
            return done ? std::string() : why;
        },
        &out.error);
    // The lengths are filled in even on failure or cancel. 1000 periods of 64 frames give 64000 /
    // 44100, about 1.45 s.
    const int period = periodOf(s);
    out.songSeconds = double(songBlocks) * period / kRate;
    out.seconds = double(blocks) * period / kRate;
    if (!written) {
        // A cancelled export carries no error, so callers tell it apart from a failure.
        if (out.cancelled) out.error.clear();
        return out;
    }
    // The final 1.0 report comes only after a successful write; its answer no longer matters.
    if (rq.progress) rq.progress(1.0);
    out.ok = true;
    return out;
}

std::string songBytesForRendering(const File& song, const std::vector<bool>& audible, std::string& error) {
    // A new File holding the same track pointers for audible tracks, so the song itself is not
    // changed.
    File view;
    view.auflösung = song.auflösung;
    view.trackCol.reserve(song.trackCol.size());
    for (size_t i = 0; i < song.trackCol.size(); ++i) {
        const TrackPtr& t = song.trackCol[i];
        // Tracks past the end of audible count as audible.
        if (i >= audible.size() || audible[i]) {
            view.trackCol.push_back(t);
            continue;
        }
        // A muted track is rebuilt with its header, start time and meta events only, so its notes
        // and controllers drop out.
        auto quiet = std::make_shared<Track>();
        quiet->header = t->header;
        quiet->Startzeit = t->Startzeit;
        for (const EventPtr& e : t->eventsCol)
            if (e->isMeta()) quiet->eventsCol.push_back(e);  // shared, read only by the writer
        // The track still ends where its last note ended, so the song keeps its length.
        auto end = std::make_shared<EventO>();
        end->description = "Text;";
        end->Starttime = trackEndTime(*t);
        quiet->eventsCol.push_back(std::move(end));
        view.trackCol.push_back(std::move(quiet));
    }
    WriteOptions options;
    // Every track of the view is written, including ones the song marks inactive.
    options.usePassword = false;
    options.include.assign(view.trackCol.size(), true);  // deAktiviert belongs to playback, not to the export
    return buildSongBytes(view, options, error);
}

}  // namespace audio
