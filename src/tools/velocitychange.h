#pragma once
// A change of velocities relative to what the notes have: "+10", "-10" add, "*0.8" and "80%" scale.
// Results are whole velocities 1..127 (halves to the even neighbour). Used by the note editor's
// "Notendetails".

#include <cstdint>
#include <optional>
#include <string>

#include "model/uitext.h"

struct VelocityChange {
    enum class Kind { Add, Scale } kind = Kind::Add;
    double amount = 0;  // added, or the factor

    uint8_t apply(int velocity) const;
};

inline constexpr const char* kVelocityChangeMessage =
    KLANGORA_TR_NOOP("Tools", "Bitte geben Sie eine Änderung der Lautstärke wie +10, -10, *0.8 oder 80% ein.");

// The change a typed text asks for (blanks around it ignored, "," as decimal point too); nullopt for
// anything else, a plain number included (that is an absolute velocity, the "Lautstärke" field's job).
std::optional<VelocityChange> parseVelocityChange(const std::string& text);
