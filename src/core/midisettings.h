#pragma once
// The MIDI ports chosen in "MIDI-Anschlüsse" (names as listed), kept in user.ini after its older fields:
// "help;welcome;marked;unmarked;growth;output;input", the last two only when a port is chosen (";" and
// "%" in a name written as %3B and %25). "" = the built-in synthesiser / no input.

#include <string>

extern std::string midiOutputPort;
extern std::string midiInputPort;
