#pragma once
// The windows of the beat tools: "BeatForm" (Beat/Preset/Rhythmus) and "PresetKonvertierenForm"
// (Preset erstellen), opened from the main window's menus by their names.
void registerBeatWindows();

class QWidget;
// Shows a new tool window w as a child of the main window, at its own size where there is room, centred;
// it is deleted when it closes.
void showToolWindow(QWidget* w);
