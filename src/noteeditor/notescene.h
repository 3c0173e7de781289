#pragma once
// What the note editor shows, in canvas centimetres: the note views with their index, the cursor, the
// rubber band, the outline of a dragged note and the canvas's place in the viewport. The editor keeps it
// in step with the track; the canvas paints it; the mouse and key handlers read and move it.

#include <cstdint>
#include <vector>

#include "noteeditor/noteindex.h"

namespace notegeo {
constexpr double kPicWidth = 433.41;    // W, cm: the canvas is never narrower
constexpr double kPicHeight = 46.99;    // H, cm
constexpr double kRow = kPicHeight / 128.0;
constexpr double kKlavierWidth = 1.08;  // keyboard strip, cm
constexpr double kRulerHeight = 0.5;    // cm
constexpr double kEdge = 50.0 / 567.0;  // a note's end zones for resizing, cm
}  // namespace notegeo

// One shown note. View i shows noteCol[i].
struct NoteView {
    double left = 0, top = 0, width = 0;
    uint8_t note = 0;      // caption
    uint8_t velocity = 0;  // tooltip
    bool marked = false;
};

struct NoteScene {
    std::vector<NoteView> views;  // pooled: only the first labelsUsed are in use
    int labelsUsed = 0;
    NoteIndex index;              // box k = view k

    double canvasWidth = notegeo::kPicWidth;
    double canvasLeft = notegeo::kKlavierWidth, canvasTop = 0;  // canvas origin in the viewport, cm

    double selX = 0, selY1 = 0, selY2 = notegeo::kRow;  // cursor
    bool selVisible = true;                              // blink phase

    bool bandVisible = false;
    double bandL = 0, bandT = 0, bandW = 0, bandH = 0;

    int dragView = -1;              // view being dragged, its outline at (dragLeft, dragTop)
    double dragLeft = 0, dragTop = 0;

    double hGridFaktor = 0, vGridFaktor = 0, rulerFaktor = 0;  // zoom the grids and ruler were drawn at
    bool drawing = false;  // a track is being drawn: the canvas stays blank
};
