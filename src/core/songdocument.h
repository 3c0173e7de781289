#pragma once
// The document of one open song: it owns the song, records every change as a step of its undo history,
// tells the views what changed, and knows when a long job (loading, saving, a tool) holds the song.
// Windows are given the document they show; they change the song only through edit() and redraw from
// changed(), never because another window told them to.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/songbars.h"
#include "core/songedit.h"
#include "model/model.h"

class QUndoStack;

class SongDocument : public QObject, public std::enable_shared_from_this<SongDocument> {
    Q_OBJECT
public:
    explicit SongDocument(FilePtr song, QObject* parent = nullptr);
    ~SongDocument() override;

    File& song() const { return *song_; }
    const FilePtr& songPtr() const { return song_; }
    QUndoStack* history() const { return history_; }

    // ---- changes ----
    // One undo step named name: fn changes the song through the edit it is given. A change that touches
    // nothing records no step. False (and fn is not called) while the song is busy or a step is open.
    // joinKey (not 0): while the newest step carries the same key, the change joins it (the keystrokes
    // typed into one field are one step); a new key starts a new step.
    bool edit(const QString& name, const std::function<void(SongEdit&)>& fn, int joinKey = 0);
    // Records a change that was already applied to this song (a tool that ran on its own SongEdit).
    void push(const QString& name, SongChange change, int joinKey = 0);
    // A key no step has used yet.
    static int newJoinKey();

    // A step that grows while the user holds a key or drags: the views hear of every part through
    // stepChanged(), the history gets one step when it ends. nullptr while busy or when one is open.
    SongEdit* beginStep(const QString& name);
    SongEdit* openStep() const { return open_.get(); }
    void stepChanged();
    void endStep();

    bool canUndo() const;
    bool canRedo() const;
    // Refused (false) while the song is busy or a step is open.
    bool undo();
    bool redo();
    QString undoText() const;  // name of the step undo would take back, "" when none
    QString redoText() const;

    // The song's bars and beats as they are now; views ask again after each change notice.
    const BarMap& bars() const { return bars_.of(*song_); }

    // The song's output file name as the file system spells it; with "*" while it has unsaved changes.
    QString displayName() const;
    QString caption() const;

    // ---- saved state ----
    // Whether the song differs from what its file holds; follows the history.
    bool isModified() const;
    // The song as it is now is what its file holds (after loading or saving).
    void setSaved();
    // The song differs from its file although the history holds no step for it (a recovered copy).
    void markUnsaved();
    // A song that never had a file of the user's choosing ("Neu").
    bool untitled = false;

    // ---- busy ----
    class BusyScope {
    public:
        BusyScope() = default;
        explicit BusyScope(std::shared_ptr<SongDocument> doc, const QString& job);
        BusyScope(BusyScope&& o) noexcept;
        BusyScope& operator=(BusyScope&& o) noexcept;
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        ~BusyScope();
        void release();

    private:
        std::shared_ptr<SongDocument> doc_;  // the job holds the song for as long as it runs
    };
    // Marks the song busy with job ("Datei laden", "SaveFile", a tool's name) until the scope ends.
    [[nodiscard]] BusyScope busy(const QString& job);
    bool isBusy() const { return busy_ > 0; }
    QString busyJob() const { return busyJob_; }

    // Progress of the job, for the status strip and the window's progress display.
    void setProgress(int percent, const QString& text);
    int progressPercent() const { return progress_; }
    QString progressText() const { return progressText_; }
    // For the writer and the tools' long loops: sets the progress and lets the user interface run.
    std::function<void(int percent, const std::string& job)> progressReporter();

signals:
    void changed(const ChangeNotice& notice);
    void modifiedChanged(bool modified);
    void busyChanged(bool busy);
    void historyChanged();  // undo and redo availability or names
    void progressChanged(int percent, const QString& text);

private:
    friend class SongStep;
    void notify(const ChangeNotice& n);
    void syncModified();

    FilePtr song_;
    QUndoStack* history_;
    std::unique_ptr<SongEdit> open_;
    QString openName_;
    int busy_ = 0;
    QString busyJob_;
    int progress_ = 100;
    QString progressText_;
    bool modified_ = false;
    mutable SongBars bars_;
};
using SongDocumentPtr = std::shared_ptr<SongDocument>;

Q_DECLARE_METATYPE(ChangeNotice)

// An undo step's name as the interface shows it: the names are kept in German (they are marked for
// translation in the context "UndoStep" where they are made).
QString shownStepName(const QString& name);
