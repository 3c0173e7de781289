#pragma once
// The main window as a user has it when opening tool, settings and audition windows: 1600 x 1000 pixels,
// help messages on, two songs open (the second one worked on, its file window showing its third track). A
// window is opened as the menus open it, and its frame in the main window's area is looked at.
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "app/mainform.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"

class MainWindowArea : public ::testing::Test {
protected:
    FakeDialogs fake;
    MainForm* main = nullptr;
    SongDocument* other = nullptr;    // "eins.mid", opened first
    SongDocument* worked = nullptr;   // "zwei.mid", the song the user works on
    TrackPtr shown;                   // its file window shows "3# Drei"

    void SetUp() override {
        setDialogs(&fake);
        main = new MainForm;
        ASSERT_TRUE(main->startUp());
        helpMessagesOn = true;
        main->resize(1600, 1000);
        main->show();
        QApplication::processEvents();
        other = open("eins.mid", {trk({}, 0, "Dirigent"), trk({ev("NoteOn", 0, 1, 60, 90, 96)}, 0, "Solo")});
        worked = open("zwei.mid", {trk({}, 0, "Dirigent"), trk({ev("NoteOn", 0, 1, 60, 90, 96)}, 0, "Eins"),
                                   trk({ev("NoteOn", 96, 2, 64, 80, 96)}, 0, "Drei"),
                                   trk({ev("NoteOn", 0, 10, 36, 100, 10)}, 0, "Trommeln")});
        FileForm* w = fileFormOf(worked);
        w->TrackCmb->setCurrentIndex(2);
        w->TrackCmb_Click();
        shown = worked->song().trackCol[2];
        ASSERT_EQ(songRegistry().current(), worked);
        ASSERT_EQ(w->currentTrack(), shown);
    }
    void TearDown() override {
        closeAll();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
        delete main;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
    }
    SongDocument* open(const std::string& name, std::vector<TrackPtr> tracks) {
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = name;
        f->progressValue = 100;
        f->trackCol = std::move(tracks);
        SongDocument* d = showSong(f);
        fileFormOf(d)->LadeGeneralInformation();
        return d;
    }
    // The frame of the window that open shows (a new one, or one shown again); nullptr when none opened.
    QMdiSubWindow* opened(const std::function<void()>& open) {
        const auto before = main->mdiArea->subWindowList();
        open();
        QApplication::processEvents();
        for (QMdiSubWindow* f : main->mdiArea->subWindowList())
            if (!before.contains(f) && f->isVisible()) return f;
        return nullptr;
    }
    // Every window but the song windows closes again.
    void closeAll() {
        for (QMdiSubWindow* f : main->mdiArea->subWindowList())
            if (!qobject_cast<FileForm*>(f->widget())) closeChildWindow(f->widget());
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Whether the frame lies wholly inside the main window's area while the help bar is shown.
    ::testing::AssertionResult inside(QMdiSubWindow* frame) {
        if (!frame) return ::testing::AssertionFailure() << "no window opened";
        if (!main->HelpPic->isVisible()) return ::testing::AssertionFailure() << "the help bar is not shown";
        const QRect area(QPoint(0, 0), main->mdiArea->viewport()->size());
        const QRect g = frame->geometry();
        if (area.contains(g)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << g.x() << "," << g.y() << " " << g.width() << "x"
                                             << g.height() << " outside the area " << area.width() << "x"
                                             << area.height();
    }
    static QString text(const QComboBox* c) { return c ? c->currentText() : QStringLiteral("(none)"); }
};
