// Placeholder note editor; the real control replaces this file.
#include "noteeditor/notenobj.h"

NotenObj::NotenObj(QWidget* parent) : QWidget(parent) {}
NotenObj::~NotenObj() = default;
double NotenObj::SelXPos() const { return 0; }
bool NotenObj::IsMarked() const { return false; }
void NotenObj::DrawVGrid() {}
void NotenObj::ZeichneYAchse() {}
void NotenObj::DrawNotes(const TrackPtr& t) {
    currTrack = t;
    noteCol.clear();
    if (t)
        for (auto& e : t->eventsCol)
            if (e->description == "NoteOn") noteCol.push_back(e);
    progressValue = 100;
}
void NotenObj::DrawNote(const EventPtr& e) { noteCol.push_back(e); }
void NotenObj::DrawGrid() {}
double NotenObj::CalcXPos(double ticks) const { return ticks / faktor; }
double NotenObj::CalcYPos(double) const { return 0; }
void NotenObj::Ausschneiden_Click() {}
void NotenObj::Kopieren_Click() {}
void NotenObj::Einfügen_Click() {}
void NotenObj::MarkAll() {}
void NotenObj::SetSel(double, double, bool) {}
void NotenObj::SetNote(const EventPtr&) {}
void NotenObj::Vergrößern() {}
void NotenObj::Verkleinern() {}
void NotenObj::Löschen() {}
void NotenObj::InitLength() {}
