#pragma once
// What the track tools' window tests share: songs opened with their file windows, the window as the menu
// opens it, and a snapshot of a song with the identity of every track and event, so "undo restores
// exactly" means the same objects with the same values in the same order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QUndoStack>
#include <sstream>

#include "app/appstate.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "core/toolwindow.h"
#include "tools/toolwindows.h"

inline std::string snapshot(const File& f) {
    std::ostringstream o;
    o << "R " << f.auflösung << '\n';
    for (const auto& t : f.trackCol) {
        o << "T " << t.get() << ' ' << t->header << ' ' << t->Startzeit << '\n';
        for (const auto& e : t->eventsCol)
            o << e.get() << ' ' << e->description << ' ' << e->Starttime << ' ' << int(e->Kanal) << ' '
              << int(e->value1) << ' ' << int(e->value2) << ' ' << e->Length << '\n';
    }
    return o.str();
}

inline std::vector<std::string> headersOf(const File& f) {
    std::vector<std::string> h;
    for (const auto& t : f.trackCol) h.push_back(t->header);
    return h;
}

class TrackToolWindow : public ::testing::Test {
protected:
    FakeDialogs fake;

    void SetUp() override {
        setDialogs(&fake);
        registerToolWindows();
    }
    void TearDown() override {
        if (openToolForm) {
            if (auto* t = qobject_cast<ToolWindow*>(openToolForm.data())) t->closeWindow();
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }
    static SongDocument* open(FilePtr f) {
        SongDocument* d = showSong(std::move(f));
        fileFormOf(d)->LadeGeneralInformation();
        return d;
    }
    static FilePtr song(const std::string& name, std::vector<TrackPtr> tracks, int resolution = 96) {
        auto f = std::make_shared<File>();
        f->auflösung = resolution;
        f->fileNameOut = name;
        f->progressValue = 100;
        f->trackCol = std::move(tracks);
        return f;
    }
    // The window as the menu opens it.
    template <class Form>
    Form* openWindow(const char* name) {
        EXPECT_TRUE(runWindowOpener(QString::fromLatin1(name)));
        auto* w = qobject_cast<Form*>(openToolForm.data());
        EXPECT_NE(w, nullptr);
        return w;
    }
    int messages() const { return fake.count("message"); }
    std::string lastMessage() const { return fake.last() ? fake.last()->text : std::string(); }
    static bool windowOpen() { return !openToolForm.isNull(); }
};
