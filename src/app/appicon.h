#pragma once
// Klangora's own icon, the one its desktop entry names (data/desktop), for the main window and every
// window and box that opens from it.

#include <QIcon>

// The icon drawn from the desktop entry's SVG at the usual sizes.
QIcon klangoraIcon();
// Makes it the icon of every window of the program that sets none of its own.
void installKlangoraIcon();
