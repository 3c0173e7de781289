#pragma once
// Bump allocation for the events of one loaded song. Reading a big song creates hundreds of
// thousands of small events at once; taking them from a few large blocks (huge pages where the
// system offers them) instead of one malloc each makes opening several times cheaper.
// Every event holds a reference to its arena, so the blocks live until the last event is gone,
// wherever the events have been moved or copied to.

#include <cstddef>
#include <memory>
#include <vector>

class EventArena {
public:
    EventArena() = default;
    EventArena(const EventArena&) = delete;
    EventArena& operator=(const EventArena&) = delete;
    ~EventArena();
    void* take(size_t bytes, size_t align);

private:
    struct Block { void* base; size_t size; bool mapped; };
    std::vector<Block> blocks_;
    char* cur_ = nullptr;
    size_t left_ = 0;
    size_t nextSize_ = 64 * 1024;
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    std::shared_ptr<EventArena> arena;
    explicit ArenaAllocator(std::shared_ptr<EventArena> a) : arena(std::move(a)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& o) : arena(o.arena) {}
    T* allocate(size_t n) { return static_cast<T*>(arena->take(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept {}
    template <class U>
    bool operator==(const ArenaAllocator<U>& o) const { return arena == o.arena; }
};
