#pragma once
// Songs hold their texts as 8-bit characters (Latin-1); the windows convert at the edge, explicitly, so a
// character that has no 8-bit code is refused instead of turning into "?".

#include <QString>
#include <optional>
#include <string>

// The text's bytes, or nullopt when a character does not fit into Latin-1.
inline std::optional<std::string> latin1Bytes(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (c.unicode() > 0xFF) return std::nullopt;
        out.push_back(char(c.unicode()));
    }
    return out;
}

inline QString fromLatin1Bytes(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// The message for a text that does not fit.
inline const char* const kNotLatin1Message = QT_TRANSLATE_NOOP(
    "PropertyForm",
    "Der Text enthält Zeichen, die eine MIDI-Datei nicht speichern kann. Erlaubt sind nur Zeichen des "
    "westeuropäischen Zeichensatzes (Latin-1).");
