// Recovery copies of the open songs with unsaved changes, written off the user-interface thread.
#include "app/recoverykeeper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/appstate.h"
#include "core/settings.h"
#include "core/songdocument.h"
#include "core/songregistry.h"

namespace {
// The first keeper constructed becomes the global one, and its destructor clears it.
RecoveryKeeper* g_keeper = nullptr;
// While the user drags or holds a key the song is between two states: look again shortly.
constexpr int kStepRetryMs = 250;
}  // namespace

RecoveryKeeper* recoveryKeeper() { return g_keeper; }

RecoveryKeeper::RecoveryKeeper(const std::string& root, QObject* parent) : QObject(parent), root_(root) {
    writer_.setMaxThreadCount(1);
    // An expiry of -1 keeps the single writer thread alive between jobs.
    writer_.setExpiryTimeout(-1);
    std::string error;
    folder_ = RecoveryFolder::create(root_, error);
    // Without a folder, no registry signal is connected, so the keeper never writes.
    if (!folder_) {
        error_ = QString::fromStdString(error);
        return;
    }
    SongRegistry& reg = songRegistry();
    connect(&reg, &SongRegistry::songChanged, this, [this](SongDocument* d) { changed(d); });
    connect(&reg, &SongRegistry::songModifiedChanged, this, [this](SongDocument* d, bool modified) {
        // Saved, or taken back to what the file holds: the copy is no longer needed.
        if (!modified) drop(d);
    });
    // A copy that fell due while a job held the song is written as soon as the song is idle, by
    // restarting its timer at 0.
    connect(&reg, &SongRegistry::songBusyChanged, this, [this](SongDocument* d, bool busy) {
        auto it = entries_.find(d);
        if (busy || it == entries_.end() || !it->second.waitingIdle) return;
        it->second.waitingIdle = false;
        it->second.timer->start(0);
    });
    connect(&reg, &SongRegistry::songsChanged, this, [this] { forgetClosed(); });
    if (!g_keeper) g_keeper = this;
}

RecoveryKeeper::~RecoveryKeeper() {
    writer_.waitForDone();
    if (g_keeper == this) g_keeper = nullptr;
}

int RecoveryKeeper::delayMs() const {
    if (delayOverride_ >= 0) return delayOverride_;
    // recoveryInterval is given in seconds, so 30 gives 30000 ms. A value of 0 or less gives -1,
    // which turns copies off.
    return recoveryInterval > 0 ? recoveryInterval * 1000 : -1;
}

RecoveryKeeper::Entry& RecoveryKeeper::entryFor(SongDocument* d) {
    Entry& e = entries_[d];
    if (!e.timer) {
        static uint64_t serial = 0;
        // Each new entry gets a fresh id, so a late answer for a closed song is not taken for a
        // new document at the same address.
        e.id = ++serial;
        e.doc = d;
        e.timer = new QTimer(this);
        e.timer->setSingleShot(true);
        connect(e.timer, &QTimer::timeout, this, [this, d] { due(d); });
    }
    return e;
}

void RecoveryKeeper::changed(SongDocument* d) {
    if (!folder_ || delayMs() < 0) return;
    Entry& e = entryFor(d);
    e.dirty = true;
    // Counted from the first change not yet in a copy, so steady editing cannot put the copy off.
    if (!e.timer->isActive() && !e.waitingIdle) e.timer->start(delayMs());
}

void RecoveryKeeper::due(SongDocument* d) {
    auto it = entries_.find(d);
    if (it == entries_.end() || !it->second.doc || !songRegistry().contains(d)) return;
    Entry& e = it->second;
    // If the setting was turned off, or the song went back to unmodified, after the timer started,
    // the copy is removed instead of written.
    if (delayMs() < 0 || !d->isModified()) {
        drop(d);
        return;
    }
    if (!e.dirty) return;
    if (d->isBusy()) {
        e.waitingIdle = true;
        return;
    }
    // While a step is open, the check repeats every 250 ms, so the snapshot never holds half an
    // edit.
    if (d->openStep()) {
        e.timer->start(kStepRetryMs);
        return;
    }
    write(d);
}

void RecoveryKeeper::write(SongDocument* d) {
    Entry& e = entryFor(d);
    e.dirty = false;
    // The path is chosen once per entry, so each later copy overwrites the same file.
    if (e.path.empty()) e.path = folder_->newCopyPath();
    const File& f = d->song();
    RecoveryInfo info;
    info.filePath = f.filePathOut;
    info.fileName = f.fileNameOut;
    info.auflösung = f.auflösung;
    info.untitled = d->untitled;
    info.savedAt = static_cast<int64_t>(std::time(nullptr));
    // The only part on this thread: a copy of the events that later edits cannot reach.
    auto snapshot = std::make_shared<SongSnapshot>(snapshotOf(f));
    // onDisk is set before the write finishes. A drop in between then queues a deletion that runs
    // after the write on the one thread.
    e.onDisk = true;
    const std::string path = e.path;
    const uint64_t id = e.id;
    // The keeper waits for its writer before it goes, so the job may use it; the answer is posted back
    // and dropped by Qt if the keeper is gone by then.
    writer_.start([this, d, id, path, info, snapshot]() mutable {
        std::string error;
        bool ok = false;
        {
            FilePtr song = songOf(*snapshot);
            // The snapshot is released once it has been turned into a song, before the write
            // starts.
            snapshot.reset();
            ok = writeRecoveryCopy(path, *song, info, error);
        }
        const QString why = QString::fromStdString(error);
        QMetaObject::invokeMethod(this, [this, d, id, ok, why] { written(d, id, ok, why); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::written(SongDocument* d, uint64_t id, bool ok, const QString& error) {
    auto it = entries_.find(d);
    // An answer for an entry that is gone or was replaced by another id is ignored.
    if (it == entries_.end() || !it->second.doc || it->second.id != id) return;
    Entry& e = it->second;
    // Only the first failure in a row shows a note. A successful write clears failing.
    if (!ok && !e.failing)
        statusNote(QCoreApplication::translate("RecoveryKeeper",
                                               "Die Wiederherstellungskopie von '%1' konnte nicht "
                                               "geschrieben werden. %2")
                       .arg(d->displayName(), error));
    e.failing = !ok;
    emit copyWritten(d, ok, error);
}

void RecoveryKeeper::drop(SongDocument* d) {
    auto it = entries_.find(d);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    e.timer->stop();
    e.dirty = false;
    e.waitingIdle = false;
    // Nothing was written, so nothing is deleted. The path is kept for the next copy.
    if (!e.onDisk) return;
    e.onDisk = false;
    writer_.start([path = e.path] {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    });
}

void RecoveryKeeper::forgetClosed() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry stays while its document is alive and registered. Otherwise its file is
        // deleted, its timer freed and the entry erased.
        if (it->second.doc && songRegistry().contains(it->first)) {
            ++it;
            continue;
        }
        drop(it->first);
        delete it->second.timer;
        it = entries_.erase(it);
    }
}

void RecoveryKeeper::adopt(SongDocument* d, const std::string& path) {
    if (!folder_ || path.empty()) return;
    Entry& e = entryFor(d);
    e.path = path;
    e.onDisk = true;
}

std::string RecoveryKeeper::copyPath(const SongDocument* d) const {
    auto it = entries_.find(const_cast<SongDocument*>(d));
    return it != entries_.end() && it->second.onDisk ? it->second.path : std::string();
}

void RecoveryKeeper::flush() {
    for (auto& [d, e] : entries_)
        if (e.doc && e.dirty && songRegistry().contains(d) && d->isModified() && !d->isBusy() && !d->openStep()) {
            e.timer->stop();
            e.waitingIdle = false;
            write(d);
        }
    writer_.waitForDone();
}

void RecoveryKeeper::shutdown() {
    for (auto& [d, e] : entries_) e.timer->stop();
    // Waiting first lets every queued write and deletion finish before the folder is removed.
    writer_.waitForDone();
    if (folder_) folder_->removeAll();
    folder_.reset();
    entries_.clear();
}
