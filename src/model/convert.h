#pragma once
// The conversions the reader and writer need: whole files byte for byte and tempo texts.
// core/helpers.h includes this header, so the rest of the program finds them there too.

#include <cstddef>
#include <functional>
#include <string>

// Songs larger than this are refused unread: no MIDI file comes near it, and a device or a
// runaway file would otherwise be read until memory runs out.
inline constexpr size_t kMaxFileBytes = size_t(256) << 20;

// The whole file, one char per byte. "" when the file cannot be read, is no regular file or is
// larger than kMaxFileBytes; error then gets a German text (an empty file is no error).
std::string readWholeFile(const std::string& path, std::string* error = nullptr);
// Writes the whole file. A regular file (or a link to one, which stays a link) is written to a temporary
// file beside it, synced and renamed over it, so a failed write never destroys the old file; a new
// file is made the same way. A named pipe, a device or "-" (standard output) is written to directly.
// Anything else (a link to nothing, a folder, a socket) and a write-protected file are refused.
// Returns whether the file was written; error gets a German text.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// The same for content another library writes to a path (an audio file): fill writes the
// temporary file at tmpPath and returns "" or a German reason; the old file stays unless it succeeds.
bool writeFileThrough(const std::string& path, const std::function<std::string(const std::string& tmpPath)>& fill,
                      std::string* error = nullptr);

// German words for a system error (errno) met while reading a file, writing into a folder or writing a
// file or device itself; the system's own text only for errors too rare to have words here.
enum class FileAccess { Read, WriteFolder, WriteFile };
std::string systemErrorText(int errnum, FileAccess access);

// Tempo text with up to 7 significant digits and "." as decimal separator: 120 -> "120".
std::string tempoNumberText(double bpm);
std::string tempoNumberText(double bpm, int digits);
// The tempo text of a file's microseconds per quarter (not 0): seven digits where they read back to
// the same microseconds, more where they do not.
std::string tempoTextOfMicros(uint32_t micros);
// The one reading of a tempo text: the number after "Tempo;" (up to a further ";"), blanks in
// front skipped, "," or "." as decimal separator, no exponent ("5e3" is 5, as the event editor
// shows it). 0 when there is no finite number; the sign is kept, so callers test for > 0.
double tempoValue(const std::string& description);
