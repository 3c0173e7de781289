// The document of one open song: undo history, change notices, busy state.
#include "core/songdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>

#include "model/uitext.h"

// One step of a song's history. The change was applied when it was recorded, so the first redo,
// which QUndoStack::push runs, does nothing.
class SongStep : public QUndoCommand {
public:
    SongStep(SongDocument* doc, const QString& name, SongChange change, int joinKey = 0)
        : QUndoCommand(name), doc_(doc), change_(std::move(change)), joinKey_(joinKey) {}

    // Steps with a join key share id 1, so QUndoStack offers each new one to the newest step's
    // mergeWith. Id -1 never merges.
    int id() const override { return joinKey_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        auto* later = dynamic_cast<const SongStep*>(other);
        // A different key or another document starts a separate step.
        if (!later || later->joinKey_ != joinKey_ || later->doc_ != doc_) return false;
        // The stack deletes the later step right after a merge: its record can move over.
        change_.append(std::move(const_cast<SongStep*>(later)->change_));
        return true;
    }

    void redo() override {
        // Only the first redo is skipped. Clearing applied_ makes every later redo apply the
        // change again.
        if (applied_) {
            applied_ = false;
            return;
        }
        change_.redo(doc_->song());
        doc_->notify(change_.notice());
    }
    void undo() override {
        change_.undo(doc_->song());
        // Undo sends the inverse notice, so views hear of the change being taken back.
        doc_->notify(change_.notice().inverse());
    }

private:
    SongDocument* doc_;
    SongChange change_;
    int joinKey_ = 0;
    bool applied_ = true;
};

SongDocument::SongDocument(FilePtr song, QObject* parent)
    : QObject(parent), song_(std::move(song)), history_(new QUndoStack(this)) {
    // The static runs the registration once per process. It lets ChangeNotice travel through
    // queued signal connections.
    static const int registered = qRegisterMetaType<ChangeNotice>();
    (void)registered;
    // A clean-state change of the history drives the modified flag.
    connect(history_, &QUndoStack::cleanChanged, this, [this] { syncModified(); });
    connect(history_, &QUndoStack::indexChanged, this, [this] { emit historyChanged(); });
    connect(history_, &QUndoStack::canUndoChanged, this, [this] { emit historyChanged(); });
    connect(history_, &QUndoStack::canRedoChanged, this, [this] { emit historyChanged(); });
    song_->changed = false;  // a new document holds the song as its file does
}

SongDocument::~SongDocument() = default;

void SongDocument::notify(const ChangeNotice& n) {
    // An empty notice emits nothing.
    if (n.empty()) return;
    bars_.follow(n);  // before the views hear of it and ask
    emit changed(n);
}

void SongDocument::syncModified() {
    const bool m = !history_->isClean();
    // song_->changed follows the history on each call, even when modified_ stays the same.
    song_->changed = m;
    if (m == modified_) return;
    modified_ = m;
    emit modifiedChanged(m);
}

bool SongDocument::edit(const QString& name, const std::function<void(SongEdit&)>& fn, int joinKey) {
    // While busy or while a step is open, fn is not run.
    if (isBusy() || open_) return false;
    SongEdit e(*song_);
    fn(e);
    // push drops an empty change, so an fn that touches nothing records no step.
    push(name, e.take(), joinKey);
    return true;
}

void SongDocument::push(const QString& name, SongChange change, int joinKey) {
    if (change.empty()) return;
    // The notice is taken before the change moves into the step.
    const ChangeNotice notice = change.notice();
    // push runs the step's redo, which skips because the change is already applied. The views hear
    // of it once, in the next line.
    history_->push(new SongStep(this, name, std::move(change), joinKey));
    notify(notice);
}

int SongDocument::newJoinKey() {
    // The counter is shared by all documents and starts at 1, so it never hands out 0, which means
    // no joining.
    static int last = 0;
    return ++last;
}

SongEdit* SongDocument::beginStep(const QString& name) {
    if (isBusy() || open_) return nullptr;
    // open_ stays set until endStep. While it is set, edit, undo, redo and another beginStep are
    // refused.
    open_ = std::make_unique<SongEdit>(*song_);
    openName_ = name;
    return open_.get();
}

void SongDocument::stepChanged() {
    // Each call sends the views whatever takeRecent hands over at that moment.
    if (open_) notify(open_->takeRecent());
}

void SongDocument::endStep() {
    if (!open_) return;
    // open_ is cleared before notifying, so views reacting to the last notice already see no open
    // step.
    std::unique_ptr<SongEdit> e = std::move(open_);
    const ChangeNotice rest = e->takeRecent();
    SongChange change = e->take();
    notify(rest);
    // The step carries no join key, so it never merges with a later one.
    if (!change.empty()) history_->push(new SongStep(this, openName_, std::move(change)));
}

bool SongDocument::canUndo() const { return history_->canUndo(); }
bool SongDocument::canRedo() const { return history_->canRedo(); }

bool SongDocument::undo() {
    if (isBusy() || open_ || !history_->canUndo()) return false;
    history_->undo();
    return true;
}

bool SongDocument::redo() {
    if (isBusy() || open_ || !history_->canRedo()) return false;
    history_->redo();
    return true;
}

QString SongDocument::undoText() const { return history_->canUndo() ? history_->undoText() : QString(); }
QString SongDocument::redoText() const { return history_->canRedo() ? history_->redoText() : QString(); }

bool SongDocument::isModified() const { return modified_; }

QString SongDocument::displayName() const { return QFile::decodeName(QByteArray::fromStdString(song_->fileNameOut)); }

QString SongDocument::caption() const { return displayName() + (modified_ ? QStringLiteral("*") : QString()); }

void SongDocument::setSaved() {
    history_->setClean();
    // setClean emits cleanChanged only when the clean state changes, so syncModified is called
    // directly to cover a history that was already clean.
    syncModified();
}

void SongDocument::markUnsaved() {
    // After resetClean the history has no clean state until setClean, so the song counts as
    // modified even with no steps.
    history_->resetClean();
    syncModified();
}

// ---------------------------------------------------------------- busy

SongDocument::BusyScope::BusyScope(std::shared_ptr<SongDocument> doc, const QString& job) : doc_(std::move(doc)) {
    if (!doc_) return;
    doc_->busyJob_ = job;
    // Scopes nest: only the first resets the progress and emits busyChanged(true). busyJob_ always
    // takes the newest scope's job.
    if (doc_->busy_++ == 0) {
        doc_->setProgress(0, job);
        emit doc_->busyChanged(true);
    }
}

// The moved-from scope keeps a null doc_, so its destructor releases nothing.
SongDocument::BusyScope::BusyScope(BusyScope&& o) noexcept : doc_(std::move(o.doc_)) {}

SongDocument::BusyScope& SongDocument::BusyScope::operator=(BusyScope&& o) noexcept {
    if (this != &o) {
        release();
        doc_ = std::move(o.doc_);
    }
    return *this;
}

SongDocument::BusyScope::~BusyScope() { release(); }

void SongDocument::BusyScope::release() {
    if (!doc_) return;
    // doc_ is moved out first, so a second release does nothing. The local pointer keeps the
    // document alive until its signals are emitted.
    std::shared_ptr<SongDocument> d = std::move(doc_);
    if (--d->busy_ == 0) {
        d->busyJob_.clear();
        d->setProgress(100, {});
        emit d->busyChanged(false);
    }
}

// shared_from_this requires that a shared_ptr already owns the document; otherwise it throws
// std::bad_weak_ptr.
SongDocument::BusyScope SongDocument::busy(const QString& job) { return BusyScope(shared_from_this(), job); }

std::function<void(int, const std::string&)> SongDocument::progressReporter() {
    // Once the document is deleted, the reporter sets no progress but still calls pumpMessages.
    QPointer<SongDocument> self(this);
    return [self](int percent, const std::string& job) {
        if (self) self->setProgress(percent, QString::fromUtf8(job.c_str()));
        pumpMessages();
    };
}

void SongDocument::setProgress(int percent, const QString& text) {
    progress_ = percent;
    progressText_ = text;
    emit progressChanged(percent, text);
}

QString shownStepName(const QString& name) {
    // The tools name their steps after their window titles, which they keep with their own texts.
    const QByteArray source = name.toUtf8();
    // translate returns the source text when it has no translation. That equal text is the sign to
    // fall back to the tool's own text under "Tools".
    const QString step = QCoreApplication::translate("UndoStep", source.constData());
    return step != name ? step : QString::fromStdString(uiText("Tools", source.constData()));
}
