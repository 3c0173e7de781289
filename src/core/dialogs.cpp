/*
 * A single global pointer holds the installed Dialogs; dialogs() throws std::logic_error until
 * setDialogs sets one, and setDialogs(nullptr) returns to that state.
 */
#include "dialogs.h"

#include <stdexcept>

namespace {
Dialogs* g_dialogs = nullptr;
}

Dialogs& dialogs() {
    if (!g_dialogs) throw std::logic_error("no Dialogs implementation installed");
    return *g_dialogs;
}

void setDialogs(Dialogs* d) { g_dialogs = d; }
