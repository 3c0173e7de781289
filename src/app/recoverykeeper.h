#pragma once
// Keeps a recovery copy of every open song with unsaved changes in this process's own recovery folder: at
// most recoveryInterval seconds after a change, and again after further changes. The copy is written on a
// thread of its own from a snapshot taken between two edits, never while a job holds the song; it goes when
// the song is saved, goes back to what its file holds, or is closed, and the folder goes at a normal end.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <map>
#include <memory>
#include <string>

#include "core/recovery.h"

class QTimer;
class SongDocument;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Takes a folder of its own under root; without one (root cannot be written) it keeps nothing and
    // error() says why.
    explicit RecoveryKeeper(const std::string& root, QObject* parent = nullptr);
    // Waits for the writer; the copies stay (a normal end calls shutdown first).
    ~RecoveryKeeper() override;

    bool active() const { return folder_ != nullptr; }
    QString error() const { return error_; }
    const std::string& root() const { return root_; }
    RecoveryFolder* folder() const { return folder_.get(); }

    // Milliseconds from a change to its copy instead of the user's setting (tests, benchmarks); -1 = the setting.
    void setDelayOverride(int ms) { delayOverride_ = ms; }
    // A recovered song whose copy now lies at path in this process's folder.
    void adopt(SongDocument* d, const std::string& path);
    // The copy of d, "" while there is none.
    std::string copyPath(const SongDocument* d) const;
    // Writes the copies that are due or waiting now and waits until they are on disk.
    void flush();
    // Normal end: waits for the writer, then this process's folder goes with every copy in it.
    void shutdown();

signals:
    // A copy of d was written, or could not be (ok false, error says why).
    void copyWritten(SongDocument* d, bool ok, const QString& error);

private:
    struct Entry {
        QPointer<SongDocument> doc;
        uint64_t id = 0;          // tells an answer of the writer for a song closed since from a new one's
        QTimer* timer = nullptr;
        std::string path;         // the copy's file, once one was needed
        bool dirty = false;       // changed since the last snapshot
        bool onDisk = false;      // a copy was written or is being written
        bool waitingIdle = false;  // due while a job held the song
        bool failing = false;     // the last write failed (the user was told)
    };
    int delayMs() const;
    Entry& entryFor(SongDocument* d);
    void changed(SongDocument* d);
    void due(SongDocument* d);
    void write(SongDocument* d);
    void drop(SongDocument* d);
    void forgetClosed();
    void written(SongDocument* d, uint64_t id, bool ok, const QString& error);

    std::string root_;
    std::unique_ptr<RecoveryFolder> folder_;
    QString error_;
    int delayOverride_ = -1;
    std::map<SongDocument*, Entry> entries_;
    // One thread, so a copy's deletion never overtakes its writing.
    QThreadPool writer_;
};

// The program's keeper once main() made one; nullptr in tests that run without.
RecoveryKeeper* recoveryKeeper();
