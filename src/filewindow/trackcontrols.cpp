// What acts on the current track as a whole: track information, the event clipboard,
// marking all rows, and the volume and pan sliders.
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <unordered_set>

#include "app/appstate.h"
#include "core/settings.h"
#include "filewindow/eventlist.h"
#include "filewindow/fileform.h"

void FileForm::CollectTrackInfo() {
    volEvents.clear();
    panEvents.clear();
    progressPercent = 0;
    progressValSource = QString::fromUtf8("Trackinformationen erstellen");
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
        VolSlider->setValue(volEvents.empty() ? 64 : volEvents.back()->value2);
        PanSlider->setValue(panEvents.empty() ? 64 : panEvents.back()->value2);
    }
    progressPercent = 100;
}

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
    for (const auto& e : t.eventsCol)
        if (!e->isMeta() && e->Kanal >= 1 && e->Kanal <= 16) return e->Kanal;
    return 1;
}

void FileForm::applySlider(int controller, int value) {
    tabStripHelp = false;
    showHelpText(helpText(QStringLiteral("FileForm")));
    TrackPtr t = currentTrack();
    if (!t) return;
    auto& list = controller == 7 ? volEvents : panEvents;
    const uint8_t v = uint8_t(std::clamp(value, 0, 127));
    if (!list.empty()) {
        bool changed = false;
        for (auto& e : list) {
            changed |= e->value2 != v;
            e->value2 = v;
        }
        if (changed) songChanged();
        return;
    }
    auto e = std::make_shared<EventO>();
    e->description = "ControlChange";
    e->value1 = uint8_t(controller);
    e->value2 = v;
    e->Starttime = 0;
    // On the track's own channel, so the controller reaches the track's notes.
    e->Kanal = trackChannel(*t);
    t->eventsCol.insert(t->eventsCol.begin(), e);
    list.push_back(e);
    Events->setText(QString::number(t->eventsCol.size()));
    songChanged();
}

void FileForm::MarkAll() { EventsPic->MarkAll(); }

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
    std::erase_if(t->eventsCol, [&](const EventPtr& e) { return gone.count(e.get()) > 0; });
    songChanged();
    EventsPic->FillEventList();
    CollectTrackInfo();
}

void FileForm::ClipBoardGet() {
    if (!eventClipboard || eventClipboard->empty()) return;
    TrackPtr t = currentTrack();
    if (!t) return;
    for (const auto& e : *eventClipboard) t->eventsCol.push_back(copyEvent(*e));
    songChanged();
    EventsPic->FillEventList();
    CollectTrackInfo();
}
