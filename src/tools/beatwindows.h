#pragma once
// The windows of the beat tools: "BeatForm" (Beat/Preset/Rhythmus) and "PresetKonvertierenForm"
// (Preset erstellen), opened from the main window's menus by their names.
void registerBeatWindows();
