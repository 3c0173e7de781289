#pragma once
// Preset files: small Standard MIDI Files holding a rhythm pattern, named by the rhythm. They lie in
// "Presets" below the program directory and, where that cannot be written, in the user's data directory
// ($XDG_DATA_HOME/klangora/Presets); the beat window lists both. A song's channel events become a preset
// through writePreset ("Preset erstellen"); readPreset gives a preset back as a pattern for the beat.

#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "tools/tool.h"

// First entry of the preset list, meaning "draw the pattern yourself".
inline constexpr const char* kNoPreset = KLANGORA_TR_NOOP("Tools", "(kein Preset)");
// The audition of a preset is written under this name; no preset may take it.
inline constexpr const char* kAuditionFileName = "hörprobe.kgp";

// Texts of the conversion window.
inline constexpr const char* kPresetNameCharsMessage =
    KLANGORA_TR_NOOP("Tools", "Die Sonderzeichen /,\\,:,*,?,\"<,> dürfen im Rhythmusnamen nicht vorkommen.");
inline constexpr const char* kPresetOverwriteQuestion =
    KLANGORA_TR_NOOP("Tools", "Ein Rhythmus mit diesem Namen existiert bereits. Soll der bestehende Rhythmus überschrieben werden?");
inline constexpr const char* kPresetOverwriteTitle = KLANGORA_TR_NOOP("Tools", "Rhythmus überschreiben?");
inline constexpr const char* kPresetConvertJob = KLANGORA_TR_NOOP("Tools", "Konvertieren..");

// "Presets/" below the program directory, and the user's own ("" when neither XDG_DATA_HOME nor HOME is set).
std::string programPresetDir();
std::string userPresetDir();
// Where a new preset goes: the program directory's Presets when it can be written, else the user's.
std::string presetWriteDir();

// What the preset list shows: kNoPreset first, then the preset names of both directories, sorted
// without regard to case, each name once. Hidden files and the audition file are not presets.
std::vector<std::string> presetList();
// Full path of the preset name (looked up in presetWriteDir() first), "" when there is none.
std::string presetPath(const std::string& name);
bool presetExists(const std::string& name);

// The pattern a preset or a pattern file holds: its channel events, gathered from all its tracks in time
// order (a preset written by Klangora has its control changes on track 1 and the notes on track 2, as the
// writer keeps channel events off the first track), with times scaled to the resolution auflösung.
struct PatternRead {
    ToolOutcome outcome;
    TrackPtr pattern;  // set when outcome.ok()
    std::string damage;  // damageMessage of the file read, "" when it was whole
};
PatternRead readPreset(const std::string& name, int32_t auflösung);
PatternRead readPatternFile(const std::string& path, int32_t auflösung);

// The name proposed for a song: its file name without the extension ".mid" ("Rock.mid" -> "Rock").
std::string proposedPresetName(const std::string& fileNameOut);
// Refuses names a preset cannot have, with the conversion window's message.
ToolOutcome checkPresetName(const std::string& name);
// "Die Konvertierung ist abgeschlossen. ..." for a preset written under name.
std::string presetDoneMessage(const std::string& name);

// The preset song of song: one track with copies of all its channel events in track order (at their
// absolute times, so tracks shifted against each other stay in step), at the song's
// resolution. The song itself does not change. progress gets the job text and percent before each track.
FilePtr presetSong(const File& song, const std::function<void(const std::string& job, int percent)>& progress = {});
// Writes song's channel events as the preset name into presetWriteDir(), replacing a preset of that name
// (ask kPresetOverwriteQuestion first when presetExists). Refuses a bad name and reports a failed write;
// the old preset stays then.
ToolOutcome writePreset(const File& song, const std::string& name,
                        const std::function<void(const std::string& job, int percent)>& progress = {});
