#pragma once
// The window "Effekte einfügen": a wizard of two pages (song, track, effect kind and interval; the drawing
// area) that turns a curve drawn with the mouse or the keys into values of the song. The drawing is handed
// over as a grid of black cells; the values it gives and how they are written are the computation's
// (tools/effect.h). Each run is one undo step.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/toolwindow.h"
#include "tools/effect.h"
#include "tools/toolform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SongDocument;
class SongTrackChoice;

// The drawing area: a white image the size of the widget, one pixel per position the pen can reach. The left
// button draws lines in the pen's colour; the arrow keys, Home, End, Page Up and Page Down step from the last
// point as if the mouse moved there with the button held.
class EffectCanvas : public QWidget {
    Q_OBJECT
public:
    explicit EffectCanvas(QWidget* parent = nullptr);

    // The black pen (1 pixel) or the white eraser (5 pixels).
    void setEraser(bool on) { eraser_ = on; }
    bool eraser() const { return eraser_; }
    void clear();
    QPoint lastPoint() const { return last_; }
    const QImage& image() const { return image_; }
    // The cells that are exactly black, as the analysis reads them.
    PixelGrid grid() const;

    // Called with the position the mouse or the pen is at (column, row).
    std::function<void(QPoint)> positionChanged;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QPoint limited(QPointF p) const;
    void drawTo(QPoint p);
    void plot(QPoint p);
    bool step(int key);

    QImage image_;
    QPoint last_{0, 0};
    bool eraser_ = false;
};

class EffekteForm : public ToolWindow {
    Q_OBJECT
public:
    explicit EffekteForm(QWidget* parent = nullptr);

    QStackedWidget* pages = nullptr;
    QPushButton* ZurückCb = nullptr;
    QPushButton* WeiterCb = nullptr;
    QPushButton* AbbrechenCb = nullptr;
    // Page 0.
    QComboBox* Combo1 = nullptr;  // song
    QComboBox* Combo2 = nullptr;  // target track
    QComboBox* EffectOnCmb = nullptr;
    QCheckBox* AufAlleChk = nullptr;
    QLabel* TempoIntervalLbl = nullptr;
    QLineEdit* TempoIntervalTxt = nullptr;
    // Page 1.
    EffectCanvas* Pic = nullptr;
    QLabel* TopLbl = nullptr;
    QLabel* BottomLbl = nullptr;
    QPushButton* Farbe[2] = {};  // black pen, white eraser
    QPushButton* ClearScreen = nullptr;
    QLabel* CurXLbl = nullptr;

    int pageNr = 0;
    SongDocument* document() const;
    long long trackNr() const;
    EffectKind kind() const;

    void WeiterCb_Click();
    void ZurückCb_Click();
    void AbbrechenCb_Click();
    void EffectOnCmb_Click();

private:
    EffectSettings settings() const;
    bool CheckPage();
    bool Finish();
    void showPage(int nr);
    void showPosition(QPoint p);

    WizardFrame wizard_;
    SongTrackChoice* source_ = nullptr;  // a child of the window
};
