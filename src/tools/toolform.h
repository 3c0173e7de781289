#pragma once
// What the tools' windows share beyond their base (core/toolwindow.h): texts between a window and the song's
// bytes, and a computation run as one undo step with its refusal shown.

#include <QString>
#include <functional>
#include <string>

#include "core/songdocument.h"
#include "tools/tool.h"

namespace tooltext {
inline QString U(const char* s) { return QString::fromUtf8(s); }
// Headers, rows and typed values are bytes (Latin-1) as the song and the name tables hold them.
inline QString fromBytes(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
inline std::string bytesOf(const QString& s) { return s.toLatin1().toStdString(); }
// Whether a typed text can be stored in a MIDI file as it is (Latin-1).
inline bool storable(const QString& s) { return QString::fromLatin1(s.toLatin1()) == s; }
inline constexpr const char* kUnstorableName =
    "Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.";
}  // namespace tooltext

// Shows a computation's refusal (warning icon); nothing when it is done.
void showRefusal(const ToolOutcome& outcome);
// Runs fn as one undo step named step on doc and shows a refusal, or that the song is busy. False when
// nothing ran or the computation refused (it then changed nothing).
bool runToolStep(SongDocument* doc, const QString& step, const std::function<ToolOutcome(SongEdit&)>& fn);
