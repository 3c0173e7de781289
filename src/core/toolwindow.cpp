// The base of the tool, settings and audition windows and the one rule that places them.
#include "core/toolwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

ToolWindow::ToolWindow(const char* windowName, const QString& caption, QSize workingSize, Kind kind, QWidget* parent)
    : QWidget(parent), workingSize_(workingSize) {
    // The object name doubles as the key that helpText looks up.
    setObjectName(QString::fromUtf8(windowName));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // Only tool windows register in openToolForm; the destructor and finish clear it only while it
    // still points here.
    if (kind == Kind::Tool) openToolForm = this;
    // Coming back into the window from elsewhere shows its help again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        // Help is shown only when focus enters from outside, not when it moves between the
        // window's own widgets.
        if (inside(now) && !inside(old)) showOwnHelp();
    });
}

ToolWindow::~ToolWindow() {
    if (openToolForm == this) openToolForm = nullptr;
}

void ToolWindow::closeWindow() { closeChildWindow(this); }

void ToolWindow::setDialogButtons(QPushButton* ok, QPushButton* cancel) {
    // Either button may be null; keyPressEvent checks both before use.
    ok_ = ok;
    cancel_ = cancel;
}

void ToolWindow::finish() {
    // The flag makes closing() and the help cleanup run once, however often finish is reached.
    if (finished_) return;
    finished_ = true;
    closing();
    hideHelpPicture();
    if (openToolForm == this) openToolForm = nullptr;
}

void ToolWindow::showOwnHelp() { showHelpText(helpText(objectName())); }

void ToolWindow::keyPressEvent(QKeyEvent* e) {
    // Keys no field took, as a dialog takes them.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && ok_) {
        if (ok_->isEnabled()) ok_->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Without a cancel button, Escape closes the window itself.
        if (cancel_) cancel_->click();
        else closeWindow();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    // mayClose can veto; the window then stays open and finish is not run.
    if (!mayClose()) {
        e->ignore();
        return;
    }
    finish();
    e->accept();
}

void ToolWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    showOwnHelp();
}

void ToolWindow::mousePressEvent(QMouseEvent* e) {
    showOwnHelp();
    QWidget::mousePressEvent(e);
}

void showToolWindow(ToolWindow* w) {
    if (!w) return;
    // Help comes first, so the help bar can change height before the window is placed.
    showHelpText(helpText(w->objectName()));
    // An invalid working size falls back to the size hint.
    const QSize want = w->workingSize().isValid() ? w->workingSize() : w->sizeHint();
    w->resize(want);
    addChildWindow(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Outside an MDI frame, only the widget's own resize applies.
    if (!frame || !frame->mdiArea()) return;
    // The help bar may just have changed its height: the main window lays itself out before the window is
    // placed in what is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize room = frame->mdiArea()->viewport()->size();
    const QSize border = frame->size() - w->size();
    // The frame's border is added to the wanted size, which is then raised to the frame's minimum
    // and capped at the free room.
    const QSize size = (want + border).expandedTo(frame->minimumSizeHint()).boundedTo(room);
    frame->resize(size);
    // The frame is centred in the room, never left of or above its origin: in an 800x600 room, a
    // 500x400 frame goes to (150,100).
    frame->move(std::max(0, (room.width() - size.width()) / 2), std::max(0, (room.height() - size.height()) / 2));
}

void raiseWindow(QWidget* w) {
    if (!w) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Both the widget and its frame are shown, then the frame is made the active subwindow.
    w->show();
    if (frame) {
        frame->show();
        if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
    }
    w->raise();
    w->activateWindow();
}

QLabel* explanationLabel(const char* text, QWidget* parent) {
    // Texts are translated under the ToolText context.
    auto* l = new QLabel(QCoreApplication::translate("ToolText", text), parent);
    l->setWordWrap(true);
    return l;
}

QGroupBox* sourceBox(QWidget* parent, QComboBox*& songs, QComboBox*& tracks, const char* title) {
    auto* box = new QGroupBox(QCoreApplication::translate("ToolText", title), parent);
    auto* lay = new QVBoxLayout(box);
    // The two combo boxes are handed back through the reference parameters, and the box owns them.
    songs = new QComboBox(box);
    tracks = new QComboBox(box);
    songs->setObjectName(QStringLiteral("Combo1"));
    tracks->setObjectName(QStringLiteral("Combo2"));
    tracks->setMaxVisibleItems(20);
    lay->addWidget(songs);
    lay->addWidget(tracks);
    return box;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch first pushes the buttons to the right; the caller installs the returned layout.
    row->addStretch(1);
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}
