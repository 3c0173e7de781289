/*
 * The "Track aufspalten" window: the user picks a song and a track through two combos driven by
 * SongTrackChoice, and ticks whether the source track is deleted. Ok runs splitTrack as one undo
 * step through runToolStep. When at least one extract was made, it refreshes the tree view and
 * closes. Otherwise the refusal or busy message is shown and the window stays open. A left click
 * on the checkbox's label toggles the box through eventFilter.
 */
#include "tools/splitform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "tools/split.h"
#include "tools/toolform.h"

using namespace tooltext;

namespace {
constexpr const char* kExplanation = QT_TRANSLATE_NOOP(
    "ToolText",
    "Dieser Assistent ermöglicht es Ihnen, einen Track nach Kanälen aufzuspalten. Beim Aufspalten werden neue "
    "Tracks erstellt, wobei jeder nur jeweils Events eines Kanals des ursprünglichen Tracks enthält.");
}  // namespace

SplitForm::SplitForm(QWidget* parent) : ToolWindow("SplitForm", T(kSplitTitle), {520, 300}, Kind::Tool, parent) {
    QGroupBox* source = sourceBox(this, Combo1, Combo2);

    DelSource = new QCheckBox(this);
    DelSource->setObjectName(QStringLiteral("DelSource"));
    Label2 = new QLabel(tr("Ursprünglichen Track löschen"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(DelSource);
    // Without this filter, eventFilter would never see the label's mouse releases.
    Label2->installEventFilter(this);
    auto* del = new QHBoxLayout;
    del->addWidget(DelSource);
    del->addWidget(Label2, 1);

    OkCb = new QPushButton(tr("Ok"), this);
    AbbrechenCb = new QPushButton(tr("Abbrechen"), this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(explanationLabel(kExplanation, this));
    lay->addWidget(source);
    lay->addLayout(del);
    lay->addStretch(1);
    lay->addLayout(buttonRow({OkCb, AbbrechenCb}));

    connect(OkCb, &QPushButton::clicked, this, [this] { OkCb_Click(); });
    connect(AbbrechenCb, &QPushButton::clicked, this, [this] { closeWindow(); });
    setDialogButtons(OkCb, AbbrechenCb);

    // SongTrackChoice is built only after sourceBox has created Combo1 and Combo2. document()
    // reads through source_, so it must not be called before this line.
    source_ = new SongTrackChoice(this, Combo1, Combo2);
    source_->start();
}

bool SplitForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        DelSource->toggle();
        // Returning true consumes the release, so the label does not handle it a second time.
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void SplitForm::OkCb_Click() {
    SongDocument* doc = document();
    const TrackPtr source = source_->track();
    // With no song or no track chosen, Ok does nothing and shows no status.
    if (!doc || !source) return;
    statusBusy(T(kSplitJob), 0);
    SplitResult result;
    // The checkbox state is read before the edit, so the callback only uses a plain value.
    const bool del = DelSource->isChecked();
    // No channel event: the message, and the window stays (a non-channel copy may still have been added).
    runToolStep(doc, U(kSplitTitle), [&](SongEdit& e) {
        result = splitTrack(e, source, del);
        return result.outcome;
    });
    statusIdle();
    // extracts is still 0 both when splitTrack refused and when the edit never ran because the
    // song was busy, since result then keeps its defaults. In both cases the message has already
    // been shown and the window stays open.
    if (result.extracts == 0) return;
    RefreshTreeView();
    closeWindow();
}
