#pragma once
// The "Diagramm" tab of the file window: the type and property lists, the count of plotted events, the
// read-out under the pointer and the chart. It shows the track the window gives it and follows the
// song's change notices; it never changes the song.

#include <QWidget>

#include "core/songdocument.h"
#include "filewindow/diagramdata.h"

class QComboBox;
class QLabel;
class DiagramView;

class DiagramPanel : public QWidget {
    Q_OBJECT
public:
    explicit DiagramPanel(QWidget* parent = nullptr);

    void setDocument(SongDocument* doc);
    // Shows track t (of the document's song) for the chosen type and property.
    void showTrack(TrackPtr t);
    // Collects the points again and redraws.
    void SearchTrack();
    void setZoom(double zoom);
    // The play line (song tick, -1: none) and "Mitlaufen".
    void setPlayPosition(int64_t tick);
    void setFollowing(bool on);

    DiagramType type() const;
    std::string property() const;
    // Searches so far (tests count them).
    int builds() const { return builds_; }

    QLabel* Label2 = nullptr;
    QComboBox* EventTypeCmb = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* PropertyCmb = nullptr;
    QLabel* CurrShownEvents = nullptr;
    QLabel* CurPosLbl = nullptr;
    DiagramView* Chart = nullptr;

signals:
    // A click in the chart: the user works in the tab.
    void activated();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void typeChosen();
    void propertyChosen();
    void onSongChanged(const ChangeNotice& n);

    SongDocument* doc_ = nullptr;
    TrackPtr track_;
    bool stale_ = true;  // the song changed while the tab was hidden
    int builds_ = 0;
};
