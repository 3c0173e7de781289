// Every tool window opens where the user works: on the song worked on last and the track its file window
// shows, so "Ok" at once acts there; and wholly inside the main window's area with the help bar shown.
#include <QComboBox>

#include "support/mainwindowarea.h"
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

namespace {

// A window by its menu name, and its song and track drop-downs (the track one may be missing).
struct ToolCase {
    const char* name;
    std::function<std::pair<QComboBox*, QComboBox*>(QWidget*)> boxes;
};

template <class F>
ToolCase tool(const char* name, QComboBox* F::*songs, QComboBox* F::*tracks) {
    return {name, [songs, tracks](QWidget* w) {
                auto* f = qobject_cast<F*>(w);
                if (!f) return std::pair<QComboBox*, QComboBox*>{nullptr, nullptr};
                return std::pair<QComboBox*, QComboBox*>{f->*songs, tracks ? f->*tracks : nullptr};
            }};
}

std::vector<ToolCase> toolWindows() {
    return {tool("FilterForm", &FilterForm::Combo1, &FilterForm::Combo2),
            tool("KorrekturForm", &KorrekturForm::Combo1, &KorrekturForm::Combo2),
            tool("SplitForm", &SplitForm::Combo1, &SplitForm::Combo2),
            tool("TracksZusammenfassenForm", &TracksZusammenfassenForm::InFileCmb,
                 &TracksZusammenfassenForm::OutTrackCmb),
            tool("KanalSynchronisationForm", &KanalSynchronisationForm::Combo1, &KanalSynchronisationForm::Combo2),
            tool("ImportForm", &ImportForm::Combo1, static_cast<QComboBox* ImportForm::*>(nullptr)),
            tool("EchoForm", &EchoForm::Combo1, &EchoForm::Combo2),
            tool("LeadInOutForm", &LeadInOutForm::Combo1, &LeadInOutForm::Combo2),
            tool("EffekteForm", &EffekteForm::Combo1, &EffekteForm::Combo2),
            tool("BeatForm", &BeatForm::Combo1, &BeatForm::Combo3),
            tool("PresetKonvertierenForm", &PresetKonvertierenForm::Combo1,
                 static_cast<QComboBox* PresetKonvertierenForm::*>(nullptr))};
}

using ToolWindows = MainWindowArea;

TEST_F(ToolWindows, OpenOnTheSongAndTrackTheUserWorksOn) {
    for (const ToolCase& c : toolWindows()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(runWindowOpener(QString::fromUtf8(c.name)));
        QWidget* w = openToolForm;
        ASSERT_NE(w, nullptr);
        const auto [songs, tracks] = c.boxes(w);
        ASSERT_NE(songs, nullptr);
        EXPECT_EQ(text(songs), QStringLiteral("zwei.mid"));
        if (tracks) EXPECT_EQ(text(tracks), QStringLiteral("3# Drei"));
        if (auto* merge = qobject_cast<TracksZusammenfassenForm*>(w)) EXPECT_EQ(text(merge->OutFileCmb), "zwei.mid");
        closeAll();
        EXPECT_TRUE(openToolForm.isNull());
    }
}

TEST_F(ToolWindows, OpenWhollyInsideTheMainWindowsArea) {
    // As the user has it, and on a small screen where the big windows get smaller.
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 700)}) {
        main->resize(screen);
        QApplication::processEvents();
        for (const ToolCase& c : toolWindows()) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen.width()));
            EXPECT_TRUE(inside(opened([&] { runWindowOpener(QString::fromUtf8(c.name)); })));
            closeAll();
        }
    }
}

}  // namespace
