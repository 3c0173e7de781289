// What acts on the current track as a whole: track information, the event clipboard,
// marking all rows, and the volume and pan sliders.
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <unordered_set>

#include "core/shell.h"
#include "core/songregistry.h"
#include "core/songedit.h"
#include "core/settings.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"

// Rebuilds the lists that applySlider edits: controller 10 events go to panEvents, controller 7
// events go to volEvents, both in track order, and NoteOn events are counted. It must run again
// whenever the current track changes, or the sliders would edit events of the previous track.
// Without a current track the lists are empty and both counts are 0.
void FileForm::CollectTrackInfo() {
    volEvents.clear();
    panEvents.clear();
    progressPercent = 0;
    progressValSource = tr("Trackinformationen erstellen");
    long long notes = 0;
    TrackPtr t = currentTrack();
    if (t) {
        for (const auto& e : t->eventsCol) {
            if (e->description == "ControlChange") {
                if (e->value1 == 10) panEvents.push_back(e);
                else if (e->value1 == 7) volEvents.push_back(e);
            } else if (e->description == "NoteOn") {
                ++notes;
            }
        }
    }
    NotenAnzahl->setText(QString::number(notes));
    Events->setText(QString::number(t ? t->eventsCol.size() : 0));
    {
        // Showing a track's values is no edit.
        const QSignalBlocker b1(VolSlider), b2(PanSlider);
        // Each slider shows the value of the last event of its controller, or 64 (the middle of
        // 0–127) when there is none.
        VolSlider->setValue(volEvents.empty() ? 64 : volEvents.back()->value2);
        PanSlider->setValue(panEvents.empty() ? 64 : panEvents.back()->value2);
    }
    progressPercent = 100;
}

// The blocker keeps setValue from re-entering through the slider's own change signal; controller 7
// is the volume controller.
void FileForm::applyVolume(int value) {
    const QSignalBlocker b(VolSlider);
    VolSlider->setValue(value);
    applySlider(7, value);
}

void FileForm::applyPan(int value) {
    const QSignalBlocker b(PanSlider);
    PanSlider->setValue(value);
    applySlider(10, value);
}

// The channel the track plays on: that of its first channel event, 1 for a track without one.
static uint8_t trackChannel(const Track& t) {
    // Meta events and channels outside 1–16 are skipped.
    for (const auto& e : t.eventsCol)
        if (!e->isMeta() && e->Kanal >= 1 && e->Kanal <= 16) return e->Kanal;
    return 1;
}

// A slider drag is one step: it opens when the handle is pressed and closes when it is let go.
void FileForm::sliderPressed(int controller) {
    // A step is opened only if none is open yet, so a press during an open step joins it; its undo
    // text depends on the controller.
    if (!doc_->openStep())
        doc_->beginStep(controller == 7 ? QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Lautstärke ändern"))
                                        : QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Balance ändern")));
}

// Closing here makes every change of one drag a single undo entry.
void FileForm::sliderReleased() { doc_->endStep(); }

// Sets value2 of every known event of this controller, clamped to 0–127 (a value of 200 becomes
// 127). A track with no such event gets one inserted at index 0, time 0, and that event is added
// to the list, so later moves in the same drag update it instead of inserting another.
void FileForm::applySlider(int controller, int value) {
    tabStripHelp = false;
    showHelpText(helpText(QStringLiteral("FileForm")));
    TrackPtr t = currentTrack();
    // Does nothing without a current track or while the document is busy.
    if (!t || doc_->isBusy()) return;
    auto& list = controller == 7 ? volEvents : panEvents;
    const uint8_t v = uint8_t(std::clamp(value, 0, 127));
    auto change = [&](SongEdit& e) {
        if (!list.empty()) {
            for (auto& ev : list) {
                EventO nv = *ev;
                nv.value2 = v;
                e.setEvent(t, ev, nv);
            }
            return;
        }
        auto ev = std::make_shared<EventO>();
        ev->description = "ControlChange";
        ev->value1 = uint8_t(controller);
        ev->value2 = v;
        ev->Starttime = 0;
        // On the track's own channel, so the controller reaches the track's notes.
        ev->Kanal = trackChannel(*t);
        e.insert(t, 0, ev);
        list.push_back(ev);
    };
    // During a drag the change goes into the open step and the document is told that the step
    // changed; otherwise the change is its own undo step.
    if (SongEdit* open = doc_->openStep()) {
        change(*open);
        doc_->stepChanged();
    } else {
        doc_->edit(controller == 7 ? QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Lautstärke ändern"))
                                   : QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Balance ändern")),
                   change);
    }
}

void FileForm::MarkAll() { EventsPic->MarkAll(); }

// The clipboard gets copies, so later edits of the track do not reach it; an empty selection
// empties the clipboard. Cutting removes the originals by identity, in one undo step.
void FileForm::ClipBoardSet(bool delAfterCopy) {
    std::vector<EventPtr> copies;
    const auto selected = EventsPic->selectedEvents();
    copies.reserve(selected.size());
    for (const auto& e : selected) copies.push_back(copyEvent(*e));
    eventClipboard = std::move(copies);
    if (!delAfterCopy || selected.empty()) return;
    TrackPtr t = currentTrack();
    if (!t) return;
    std::unordered_set<const EventO*> gone;
    for (const auto& e : selected) gone.insert(e.get());
    doc_->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Events ausschneiden")),
               [&](SongEdit& e) { e.remove(t, gone); });
}

// Pastes fresh copies each time, so one clipboard can be pasted repeatedly without two pastes
// sharing events; they go to the end of the current track.
void FileForm::ClipBoardGet() {
    if (!eventClipboard || eventClipboard->empty()) return;
    TrackPtr t = currentTrack();
    if (!t) return;
    std::vector<EventPtr> copies;
    copies.reserve(eventClipboard->size());
    for (const auto& e : *eventClipboard) copies.push_back(copyEvent(*e));
    doc_->edit(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoStep", "Events einfügen")),
               [&](SongEdit& e) { e.append(t, copies); });
}
