// The open songs.
#include "core/songregistry.h"

#include <algorithm>

SongDocument* SongRegistry::at(int nr) const {
    // Numbers are 1-based; 0 and anything past count() give nullptr.
    return nr >= 1 && nr <= count() ? docs_[size_t(nr - 1)].get() : nullptr;
}

int SongRegistry::numberOf(const SongDocument* d) const {
    // A linear scan; null or a document that is not open gives 0.
    if (!d) return 0;
    for (size_t i = 0; i < docs_.size(); ++i)
        if (docs_[i].get() == d) return int(i + 1);
    return 0;
}

SongDocumentPtr SongRegistry::shared(const SongDocument* d) const {
    const int nr = numberOf(d);
    // This is the registry's own shared pointer for d, or null when d is not open.
    return nr ? docs_[size_t(nr - 1)] : nullptr;
}

bool SongRegistry::anyBusy() const {
    return std::any_of(docs_.begin(), docs_.end(), [](const SongDocumentPtr& d) { return d->isBusy(); });
}

void SongRegistry::renumber() {
    // Each song's fileNr is rewritten from its position after every add and remove, so it always
    // matches the number users see.
    for (size_t i = 0; i < docs_.size(); ++i) docs_[i]->song().fileNr = uint8_t(i + 1);
}

void SongRegistry::add(SongDocumentPtr d) {
    // Null and already open documents are ignored.
    if (!d || contains(d.get())) return;
    SongDocument* raw = d.get();
    docs_.push_back(std::move(d));
    renumber();
    // Each document signal is relayed with the sender attached; the lambdas capture the raw
    // pointer, which is why remove disconnects first.
    connect(raw, &SongDocument::changed, this, [this, raw](const ChangeNotice& n) { emit songChanged(raw, n); });
    connect(raw, &SongDocument::modifiedChanged, this, [this, raw](bool m) { emit songModifiedChanged(raw, m); });
    connect(raw, &SongDocument::busyChanged, this, [this, raw](bool b) { emit songBusyChanged(raw, b); });
    connect(raw, &SongDocument::historyChanged, this, [this, raw] { emit songHistoryChanged(raw); });
    emit songsChanged();
}

void SongRegistry::remove(SongDocument* d) {
    const int nr = numberOf(d);
    if (!nr) return;
    // Keep the document alive until everyone has heard that it is gone.
    SongDocumentPtr keep = docs_[size_t(nr - 1)];
    // Disconnecting before the erase means no relayed signal names a document that has left.
    disconnect(d, nullptr, this, nullptr);
    docs_.erase(docs_.begin() + (nr - 1));
    renumber();
    if (current_ == d) {
        // The closed song hands over to its neighbour.
        SongDocument* next = docs_.empty() ? nullptr : docs_[size_t(std::min(nr, count()) - 1)].get();
        current_ = next;
        emit currentChanged(next);
    }
    emit songsChanged();
}

void SongRegistry::setCurrent(SongDocument* d) {
    // Null is allowed and clears the current song; a document that is not open is ignored.
    if (d && !contains(d)) return;
    if (current_ == d) return;
    current_ = d;
    emit currentChanged(d);
}

SongRegistry& songRegistry() {
    // A function-local static, created on the first call.
    static SongRegistry registry;
    return registry;
}
