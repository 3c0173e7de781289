// The settings windows open where the user works (the song worked on last, the track its file window shows)
// and wholly inside the main window's area with the help bar shown.
#include <QComboBox>

#include "settings/passwortschutzform.h"
#include "settings/propertyform.h"
#include "support/mainwindowarea.h"

namespace {

using SettingsWindows = MainWindowArea;

TEST_F(SettingsWindows, OpenOnTheSongAndTrackTheUserWorksOn) {
    ASSERT_TRUE(runWindowOpener(QStringLiteral("PropertyForm")));
    auto* properties = qobject_cast<PropertyForm*>(openToolForm.data());
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->document(), worked);
    EXPECT_EQ(text(properties->Combo1), QStringLiteral("zwei.mid"));
    EXPECT_EQ(text(properties->TxtCmb), QStringLiteral("3# Drei"));
    EXPECT_EQ(text(properties->TrackCmb), QStringLiteral("3# Drei"));
    closeAll();

    ASSERT_TRUE(runWindowOpener(QStringLiteral("PasswortschutzForm")));
    auto* password = qobject_cast<PasswortschutzForm*>(openToolForm.data());
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->document(), worked);
    EXPECT_EQ(text(password->Combo1), QStringLiteral("zwei.mid"));
}

TEST_F(SettingsWindows, OpenWhollyInsideTheMainWindowsArea) {
    for (const char* name : {"PropertyForm", "PasswortschutzForm", "UserPropertiesForm"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(inside(opened([&] { runWindowOpener(QString::fromUtf8(name)); })));
        closeAll();
    }
}

}  // namespace
