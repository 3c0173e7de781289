#pragma once
// The tools' windows as the main window's menus open them by name: "FilterForm", "BeatForm",
// "PresetKonvertierenForm", "EchoForm", "LeadInOutForm", "EffekteForm", "KorrekturForm", "SplitForm",
// "TracksZusammenfassenForm", "KanalSynchronisationForm" and "ImportForm". Called once by the main window.
void registerToolWindows();
