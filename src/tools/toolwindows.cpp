// Opening the tools' windows from the menus.
#include "tools/toolwindows.h"

#include "core/songregistry.h"
#include "core/toolwindow.h"
#include "tools/beatform.h"
#include "tools/echoform.h"
#include "tools/effekteform.h"
#include "tools/filterform.h"
#include "tools/importform.h"
#include "tools/korrekturform.h"
#include "tools/leadinoutform.h"
#include "tools/mergeform.h"
#include "tools/presetkonvertierenform.h"
#include "tools/splitform.h"
#include "tools/tracksyncform.h"
#include "tools/transposeform.h"

namespace {
template <class W>
void registerTool(const char* windowName) {
    registerWindowOpener(QString::fromUtf8(windowName), [] { openToolWindow<W>(); });
}
}  // namespace

void registerToolWindows() {
    registerTool<FilterForm>("FilterForm");
    registerTool<BeatForm>("BeatForm");
    registerTool<PresetKonvertierenForm>("PresetKonvertierenForm");
    registerTool<EchoForm>("EchoForm");
    registerTool<LeadInOutForm>("LeadInOutForm");
    registerTool<EffekteForm>("EffekteForm");
    registerTool<KorrekturForm>("KorrekturForm");
    registerTool<SplitForm>("SplitForm");
    registerTool<TracksZusammenfassenForm>("TracksZusammenfassenForm");
    registerTool<KanalSynchronisationForm>("KanalSynchronisationForm");
    registerTool<TransposeForm>("TransposeForm");
    // From the file menu and from the opened-files tree's context menu (which makes its song current first);
    // with no song open there is nothing to import into.
    registerWindowOpener(QStringLiteral("ImportForm"), [] {
        if (!songRegistry().empty()) openToolWindow<ImportForm>();
    });
}
