#pragma once
// What the tests of the generator windows share: a song's exact state, typing and keys as a user sends them,
// and a fixture that opens songs and closes them and the window again.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "core/songregistry.h"
#include "filewindow/fileform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "tools/toolwindows.h"

namespace generatorforms {

// Every track and event with its identity, so "undo restores exactly" means the same objects with the same
// values in the same order.
inline std::string snapshot(const File& f) {
    std::ostringstream o;
    o << f.auflösung << '\n';
    for (const auto& t : f.trackCol) {
        o << "T " << t.get() << ' ' << t->header << ' ' << t->Startzeit << '\n';
        for (const auto& e : t->eventsCol)
            o << e.get() << ' ' << e->description << ' ' << e->Starttime << ' ' << int(e->Kanal) << ' '
              << int(e->value1) << ' ' << int(e->value2) << ' ' << e->Length << '\n';
    }
    return o.str();
}

inline void typeInto(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

inline void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
}

template <class Form>
class GeneratorWindow : public ::testing::Test {
protected:
    FakeDialogs fake;
    QPointer<Form> form;

    void SetUp() override {
        setDialogs(&fake);
        loadNoteNames();
        loadInstrumentNames();
        registerToolWindows();
    }
    void TearDown() override {
        if (form) form->close();
        delete form.data();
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
    // The window as the menu opens it.
    Form* openWindow(const char* name) {
        EXPECT_TRUE(runWindowOpener(QString::fromUtf8(name)));
        form = qobject_cast<Form*>(openToolForm.data());
        EXPECT_NE(form.data(), nullptr);
        return form;
    }
    // The message the action showed, "" when none.
    template <class Action>
    std::string messageOf(Action action) {
        const size_t before = fake.prompts.size();
        action();
        return fake.prompts.size() > before ? fake.prompts.back().text : std::string();
    }
    // Whether the window closed (and was deleted, as it is when it closes).
    bool closed() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }
    // The shell closes no song while a tool window is open; the windows follow the list of songs all the same.
    static void closeUnderTool(SongDocument* d) {
        const QPointer<QWidget> tool = openToolForm;
        openToolForm = nullptr;
        closeSong(d);
        openToolForm = tool;
    }
};

}  // namespace generatorforms
