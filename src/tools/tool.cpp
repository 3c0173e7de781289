// Shared by the tool computations; see tool.h.
#include "tools/tool.h"
