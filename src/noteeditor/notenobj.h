#pragma once
// The note editor control (piano roll). Hosts: the file window's "Noten" tab and the beat window.

#include <QString>
#include <QWidget>
#include <vector>

#include "model/model.h"

class NotenObj : public QWidget {
    Q_OBJECT
public:
    explicit NotenObj(QWidget* parent = nullptr);
    ~NotenObj() override;

    // Host-set state.
    int32_t auflösung = 192;
    QWidget* MDIForm = nullptr;  // the file window hosting this editor, or nullptr
    TrackPtr currTrack;          // the track shown
    std::vector<EventPtr> noteCol;  // the notes shown
    double faktor = 100;         // ticks per cm on screen (zoom)
    QString curJob;
    int progressValue = 100;

    double SelXPos() const;
    bool IsMarked() const;
    void DrawVGrid();
    void ZeichneYAchse();
    void DrawNotes(const TrackPtr& nTrack);
    void DrawNote(const EventPtr& nEvent);
    void DrawGrid();
    double CalcXPos(double ticks) const;
    double CalcYPos(double note) const;
    void Ausschneiden_Click();
    void Kopieren_Click();
    void Einfügen_Click();
    void MarkAll();
    void SetSel(double x, double y, bool setFocus);
    void SetNote(const EventPtr& nEvent);
    void Vergrößern();
    void Verkleinern();
    void Löschen();
    void InitLength();
};
