// The effects wizard: the first page's choices and check, the drawing area, and the run as one undo step.
#include "tools/effekteform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/dialogs.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songchoice.h"
#include "core/songdocument.h"
#include "tools/toolform.h"

namespace {

// Translated under the "ToolText" context when shown; the wizard opens with this as its
// introduction.
const char* const kIntro = QT_TRANSLATE_NOOP(
    "ToolText",
    "Willkommen beim Effekte-Assistent! Mit Hilfe dieses Assistenten sind Sie in der Lage mit Hilfe eines "
    "Graphen bestimmten Eigenschaften die Werte des Graphen zuzuordnen. Bitte folgen Sie den unten aufgeführten "
    "Anweisungen.");
// Help text of page 0, shown above the source and target choices.
const char* const kSourceText = QT_TRANSLATE_NOOP(
    "ToolText",
    "Bitte wählen Sie den Datei aus, auf die Sie einen Effekt anwenden möchten. Wählen Sie dann, auf was Sie den "
    "Graphen, den Sie im nächsten Dialog zeichnen werden, anwenden möchten. Bei einigen Anwendungsbereichen "
    "können Sie bestimmen, ob diese auf alle Tracks angewendet werden sollen, oder nur auf den von Ihnen "
    "selektierten.");
// Help text of page 1. The number-pad keys it names arrive as Home, End, Page Up and Page Down,
// which EffectCanvas::step treats as diagonal moves.
const char* const kDrawText = QT_TRANSLATE_NOOP(
    "ToolText",
    "Bitte zeichnen Sie mit Hilfe der Maus oder mit den Pfeiltasten, oder mit dem Ziffernblock (bei "
    "ausgeschlatetem NumLock) einen Graphen in schwarzer Farbe. Bitte beachten Sie, dass wenn mehrere Werte auf "
    "derselben X-Koordinate liegen, nur der oberste beachtet wird. Um Ihre Zeichnung zu korrigieren, können Sie "
    "sich der weißen Farbe bedienen, oder den Graphen löschen und das Zeichnen von vorne beginnen. Klicken Sie "
    "hierzu auf \"Bildinhalt löschen\". Um den Vorgang abzuschließen, klicken sie auf \"Fertig stellen\".");
// The name of the undo step that each run of applyEffect becomes, translated under "UndoStep".
const char* const kStepName = QT_TRANSLATE_NOOP("UndoStep", "Effekte einfügen");

// 8775 x 4215 twips at 15 twips per pixel.
constexpr int kAreaWidth = 585;
// The image, the widget and so the analysed grid all take these sizes. The lowest row is therefore
// 280, where effectRowValue gives 0 for the byte kinds.
constexpr int kAreaHeight = 281;

using tooltext::T;
using tooltext::U;

}  // namespace

// ---------------------------------------------------------------- drawing area

EffectCanvas::EffectCanvas(QWidget* parent) : QWidget(parent), image_(kAreaWidth, kAreaHeight, QImage::Format_RGB32) {
    // The fixed size equals the image, so each widget pixel is one image pixel. Strong focus lets
    // the arrow keys reach the canvas. Mouse tracking reports the position even while no button is
    // held.
    setObjectName(QStringLiteral("Pic"));
    setFixedSize(kAreaWidth, kAreaHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    image_.fill(Qt::white);
}

// Besides blanking the image, this resets last_ to the top-left corner, so the next key step
// starts from there.
void EffectCanvas::clear() {
    image_.fill(Qt::white);
    last_ = {0, 0};
    update();
}

// Only pixels whose RGB part is exactly black become set cells; the alpha byte is masked off.
// White eraser strokes therefore read as unset.
PixelGrid EffectCanvas::grid() const {
    PixelGrid g(image_.width(), image_.height());
    for (int y = 0; y < image_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0) g.set(x, y);
    }
    return g;
}

// Every position the pen can reach is a pixel of the image.
QPoint EffectCanvas::limited(QPointF p) const {
    // Rounds the mouse position and clamps it into the image. With a width of 585, x = -3 becomes
    // 0 and x = 600 becomes 584.
    return {std::clamp(int(std::lround(p.x())), 0, image_.width() - 1),
            std::clamp(int(std::lround(p.y())), 0, image_.height() - 1)};
}

// The eraser paints a round dot 5 pixels wide. The pen sets the single pixel directly, so a pen
// dot is always pure black for grid().
void EffectCanvas::plot(QPoint p) {
    QPainter painter(&image_);
    const QColor colour = eraser_ ? Qt::white : Qt::black;
    if (eraser_) {
        painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(p);
    } else {
        image_.setPixel(p, colour.rgb());
    }
}

// The end point is plotted first, then a line is drawn from last_ to p in the same colour and
// width. last_ then moves to p, so the next stroke or key step continues from here.
void EffectCanvas::drawTo(QPoint p) {
    plot(p);
    QPainter painter(&image_);
    painter.setPen(QPen(eraser_ ? Qt::white : Qt::black, eraser_ ? 5 : 1, Qt::SolidLine,
                        eraser_ ? Qt::RoundCap : Qt::SquareCap));
    painter.drawLine(last_, p);
    last_ = p;
    update();
    if (positionChanged) positionChanged(p);
}

void EffectCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

// A press starts a new stroke at the pressed point instead of joining it to the last one. Taking
// focus lets the keys carry on from this point.
void EffectCanvas::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    setFocus();
    last_ = limited(e->position());
    plot(last_);
    update();
    if (positionChanged) positionChanged(last_);
}

// With the left button held, the move draws a line. Otherwise only the position readout changes.
void EffectCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = limited(e->position());
    if (e->buttons() & Qt::LeftButton) drawTo(p);
    else if (positionChanged) positionChanged(p);
}

// Home, Page Up, Page Down and End are the four diagonals. Any other key returns false, so the
// caller hands it on.
bool EffectCanvas::step(int key) {
    int dx = 0, dy = 0;
    switch (key) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Home: dx = -1, dy = -1; break;
        case Qt::Key_PageUp: dx = 1, dy = -1; break;
        case Qt::Key_PageDown: dx = 1, dy = 1; break;
        case Qt::Key_End: dx = -1, dy = 1; break;
        default: return false;
    }
    const QPoint p = last_ + QPoint(dx, dy);
    // The keys stop at the area's edges.
    if (p.x() <= 0 || p.y() <= 0 || p.x() >= image_.width() || p.y() >= image_.height()) return true;
    drawTo(p);
    return true;
}

// Keys that step() does not handle go to QWidget's default handling.
void EffectCanvas::keyPressEvent(QKeyEvent* e) {
    if (!step(e->key())) QWidget::keyPressEvent(e);
}

// Letting go of a key steps once more, so a tap moves two pixels.
void EffectCanvas::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeated releases do not step; they are handed on like unhandled keys.
    if (e->isAutoRepeat() || !step(e->key())) QWidget::keyReleaseEvent(e);
}

// ---------------------------------------------------------------- window

EffekteForm::EffekteForm(QWidget* parent)
    : ToolWindow("EffekteForm", tr("Effekte einfügen"), {860, 600}, Kind::Tool, parent), wizard_(this, kIntro) {
    // The page stack and the three wizard buttons come from wizard_ and are kept in the public
    // members the rest of the class uses.
    pages = wizard_.pages;
    ZurückCb = wizard_.back;
    WeiterCb = wizard_.next;
    AbbrechenCb = wizard_.cancel;

    // Page 0: source and what the graph is applied to.
    QVBoxLayout* body =
        wizard_.addPage(QT_TRANSLATE_NOOP("ToolText", "Quelle und Anwendungsbereich wählen"), kSourceText);
    // addPage has already put page 0 into the stack; its widget is the parent for the boxes below.
    QWidget* first = pages->widget(0);
    QGroupBox* sourceFrame = sourceBox(first, Combo1, Combo2, QT_TRANSLATE_NOOP("ToolText", "Quelle"));
    auto* targetFrame = new QGroupBox(tr("Anwenden auf"), first);
    EffectOnCmb = new QComboBox(targetFrame);
    // The shown text is translated, the item data is the untranslated name, and the order follows
    // effectKinds(). kind() relies on that order to map an index to a kind.
    for (const EffectKindInfo& k : effectKinds()) EffectOnCmb->addItem(T(k.name), U(k.name));
    AufAlleChk = new QCheckBox(tr("Auf alle Tracks anwenden"), targetFrame);
    TempoIntervalLbl = new QLabel(targetFrame);
    // The box starts at "0", which the writers in effect.cpp turn into their default spacing: 500
    // ticks for tempo, 1000 for the series kinds.
    TempoIntervalTxt = new QLineEdit(QStringLiteral("0"), targetFrame);
    auto* targetLay = new QGridLayout(targetFrame);
    targetLay->addWidget(EffectOnCmb, 0, 0, 1, 2);
    targetLay->addWidget(AufAlleChk, 1, 0, 1, 2);
    targetLay->addWidget(TempoIntervalLbl, 2, 0);
    targetLay->addWidget(TempoIntervalTxt, 2, 1);
    body->addWidget(sourceFrame);
    body->addWidget(targetFrame);
    body->addStretch(1);

    // Page 1: the drawing.
    body = wizard_.addPage(QT_TRANSLATE_NOOP("ToolText", "Graphen zeichnen"), kDrawText);
    QWidget* second = pages->widget(1);
    auto* preview = new QGroupBox(tr("Vorschau"), second);
    Pic = new EffectCanvas(preview);
    TopLbl = new QLabel(preview);
    BottomLbl = new QLabel(preview);
    Farbe[0] = new QPushButton(tr("Schwarz"), preview);
    Farbe[1] = new QPushButton(tr("Weiß"), preview);
    // The two colour buttons are exclusive and never take focus, so keyboard drawing on the canvas
    // is not interrupted by clicking them.
    for (int i = 0; i < 2; ++i) {
        Farbe[i]->setObjectName(QStringLiteral("Farbe%1").arg(i));
        Farbe[i]->setCheckable(true);
        Farbe[i]->setAutoExclusive(true);
        Farbe[i]->setFocusPolicy(Qt::NoFocus);
    }
    Farbe[0]->setChecked(true);
    ClearScreen = new QPushButton(tr("Bildinhalt löschen"), preview);
    ClearScreen->setFocusPolicy(Qt::NoFocus);
    CurXLbl = new QLabel(preview);
    CurXLbl->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* scale = new QVBoxLayout;
    scale->addWidget(TopLbl);
    scale->addStretch(1);
    scale->addWidget(BottomLbl);
    auto* tools = new QVBoxLayout;
    tools->addWidget(Farbe[0]);
    tools->addWidget(Farbe[1]);
    tools->addWidget(ClearScreen);
    tools->addStretch(1);
    tools->addWidget(CurXLbl);
    auto* previewLay = new QHBoxLayout(preview);
    previewLay->addLayout(scale);
    previewLay->addWidget(Pic);
    previewLay->addLayout(tools);
    body->addWidget(preview);
    body->addStretch(1);

    connect(ZurückCb, &QPushButton::clicked, this, [this] { ZurückCb_Click(); });
    connect(WeiterCb, &QPushButton::clicked, this, [this] { WeiterCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { AbbrechenCb_Click(); });
    connect(EffectOnCmb, &QComboBox::currentIndexChanged, this, [this] { EffectOnCmb_Click(); });
    // Applying to all tracks makes the track choice meaningless, so the track box is disabled
    // while the check is on.
    connect(AufAlleChk, &QCheckBox::toggled, this, [this](bool on) { Combo2->setEnabled(!on); });
    connect(Farbe[0], &QPushButton::clicked, this, [this] { Pic->setEraser(false); });
    connect(Farbe[1], &QPushButton::clicked, this, [this] { Pic->setEraser(true); });
    connect(ClearScreen, &QPushButton::clicked, this, [this] { Pic->clear(); });
    // Every mouse move, click or key step on the canvas updates the Y/X readout.
    Pic->positionChanged = [this](QPoint p) { showPosition(p); };
    setDialogButtons(WeiterCb, AbbrechenCb);

    // The song and track choice is created after its two combo boxes exist and is started once
    // page 0 is shown.
    source_ = new SongTrackChoice(this, Combo1, Combo2);
    showPage(0);
    source_->start();
    // The index is already 0 after the items were added, so setting it emits no change signal.
    // EffectOnCmb_Click is therefore called directly to fill the labels for the first kind.
    EffectOnCmb->setCurrentIndex(0);
    EffectOnCmb_Click();
}

SongDocument* EffekteForm::document() const { return source_->document(); }
long long EffekteForm::trackNr() const { return source_->trackNr(); }
// currentIndex is -1 while nothing is selected; max turns that into the first kind.
EffectKind EffekteForm::kind() const { return effectKinds()[size_t(std::max(EffectOnCmb->currentIndex(), 0))].kind; }

void EffekteForm::EffectOnCmb_Click() {
    const EffectKindInfo& k = effectKindInfo(kind());
    // Each change of kind first resets the check to unchecked and enabled, so a choice from a
    // previous kind does not carry over.
    AufAlleChk->setChecked(false);
    AufAlleChk->setEnabled(true);
    TopLbl->setText(T(k.topLabel));
    BottomLbl->setText(T(k.bottomLabel));
    TempoIntervalLbl->setText(T(k.intervalLabel));
    const bool interval = *k.intervalLabel != '\0';
    TempoIntervalLbl->setVisible(interval);
    TempoIntervalTxt->setVisible(interval);
    AufAlleChk->setVisible(k.allTracks != AllTracksBox::Hidden);
    // For tempo the box is forced on. Its toggled signal then also disables the track choice.
    if (k.allTracks == AllTracksBox::CheckedDisabled) {
        AufAlleChk->setChecked(true);
        AufAlleChk->setEnabled(false);
    }
    // A kind with an empty help topic hides the help area instead of showing text.
    if (*k.helpTopic) showHelpText(helpText(U(k.helpTopic)));
    else hideHelpPicture();
}

// Collects the page 0 choices for checkEffectSettings and applyEffect. The interval text is
// converted with tooltext::bytesOf before it is parsed.
EffectSettings EffekteForm::settings() const {
    EffectSettings s;
    s.kind = kind();
    s.track = trackNr();
    s.allTracks = AufAlleChk->isChecked();
    s.interval = tooltext::bytesOf(TempoIntervalTxt->text());
    return s;
}

void EffekteForm::showPosition(QPoint p) {
    const EffectKind k = kind();
    // Uses the same row formula as the analysis, so the readout shows the value that row would
    // give.
    const double value = effectRowValue(k, p.y(), Pic->image().height() - 1);
    // The value is truncated toward zero for display. A tempo of 250.7, for example, shows as 250.
    const int whole = int(std::trunc(value));
    // For note values the number is shown as a note name padded to five characters.
    const QString shown = k == EffectKind::NoteValues
                              ? QString::fromLatin1(padLeft(5, ' ', noteTextOf(whole)).c_str())
                              : QString::number(whole);
    CurXLbl->setText(tr("Y:") + shown + QStringLiteral(" X:") + QString::number(p.x()));
}

// ---------------------------------------------------------------- pages

void EffekteForm::showPage(int nr) {
    pageNr = nr;
    wizard_.show(nr);
    // On the drawing page the canvas takes focus, so the arrow keys draw at once.
    if (nr == 1) Pic->setFocus();
}

bool EffekteForm::CheckPage() {
    // Only page 0 has anything to check; the drawing page always passes.
    if (pageNr != 0) return true;
    // Without a chosen song, an empty static File is checked, so the user sees the missing-track
    // refusal.
    static const File none;
    const SongDocument* d = document();
    const ToolOutcome r = checkEffectSettings(d ? d->song() : none, settings());
    if (r.ok()) return true;
    showRefusal(r);
    return false;
}

void EffekteForm::WeiterCb_Click() {
    // The enabled test drops clicks that arrive while Finish has the button disabled during a run.
    if (!WeiterCb->isEnabled() || !CheckPage()) return;
    if (wizard_.onLastPage()) {
        // The window closes only when the run succeeded; a refusal keeps the drawing for another
        // try.
        if (Finish()) closeWindow();
        return;
    }
    showPage(1);
}

void EffekteForm::ZurückCb_Click() {
    // Back always returns to page 0, as there are only two pages.
    if (pageNr > 0) showPage(0);
}

void EffekteForm::AbbrechenCb_Click() {
    // Closes only after the user confirms the cancel.
    if (WizardFrame::confirmCancel(QT_TRANSLATE_NOOP("ToolText", "Effekte"))) closeWindow();
}

bool EffekteForm::Finish() {
    SongDocument* doc = document();
    const EffectSettings s = settings();
    // With no document the same check runs against an empty song, which yields the missing-track
    // refusal.
    if (!doc) {
        showRefusal(checkEffectSettings(File{}, s));
        return false;
    }
    statusBusy(tr("Bild analysieren"), 0);
    // The grid is read from the canvas as it stands now; an empty drawing gives no values, and
    // applyEffect refuses that.
    const std::vector<float> values = columnValues(Pic->grid(), s.kind);
    statusBusy(tr("Bild analysieren"), 80);
    // The interval kinds write a new series: the status names it ("2 Stereoevents schreiben").
    const EffectKindInfo& info = effectKindInfo(s.kind);
    if (*info.eventsNoun) {
        // The status names track 1 when the series goes to all tracks, since writeSeries then
        // appends to the first track; otherwise it names the chosen track number.
        const bool toFirst = info.allTracks != AllTracksBox::Hidden && s.allTracks;
        statusBusy(s.kind == EffectKind::Tempo
                       ? tr("%1 schreiben").arg(T(info.eventsNoun))
                       : tr("%1 %2 schreiben").arg(toFirst ? 1 : s.track).arg(T(info.eventsNoun)),
                   90);
    }
    // The button stays disabled while the step runs, so a second click cannot start another run.
    WeiterCb->setEnabled(false);
    // The whole write happens inside one tool step named kStepName, which is one undo step; its
    // result decides whether the window closes.
    const bool done = runToolStep(doc, U(kStepName), [&](SongEdit& e) { return applyEffect(e, s, values); });
    WeiterCb->setEnabled(true);
    // The busy status is cleared whether the run succeeded or was refused.
    statusIdle();
    return done;
}
