#pragma once
// The open songs, in the order users see them numbered ("File 1", "File 2" ...). One object for the whole
// program, given to the windows that list or choose songs; a window that shows one song holds its document.

#include <QObject>
#include <memory>
#include <vector>

#include "core/songdocument.h"

class SongRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return int(docs_.size()); }
    bool empty() const { return docs_.empty(); }
    const std::vector<SongDocumentPtr>& documents() const { return docs_; }
    // Song nr (1-based, as users count), or nullptr.
    SongDocument* at(int nr) const;
    // The number users see for d (1-based); 0 when it is not open.
    int numberOf(const SongDocument* d) const;
    SongDocumentPtr shared(const SongDocument* d) const;
    bool contains(const SongDocument* d) const { return numberOf(d) > 0; }

    void add(SongDocumentPtr d);
    // Closes d: it leaves the registry (the caller removes its window first).
    void remove(SongDocument* d);

    // The song the user worked in last (menus act on it); nullptr when none is open.
    SongDocument* current() const { return current_; }
    void setCurrent(SongDocument* d);

    // Any song busy with a long job (program end waits for it).
    bool anyBusy() const;

signals:
    void songsChanged();  // opened or closed; numbers may have moved
    void currentChanged(SongDocument* d);
    // Every open song's notices, relayed for windows that show all songs.
    void songChanged(SongDocument* d, const ChangeNotice& notice);
    void songModifiedChanged(SongDocument* d, bool modified);
    void songBusyChanged(SongDocument* d, bool busy);
    void songHistoryChanged(SongDocument* d);

private:
    void renumber();
    std::vector<SongDocumentPtr> docs_;
    SongDocument* current_ = nullptr;
};

// The program's open songs.
SongRegistry& songRegistry();
