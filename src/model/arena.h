#pragma once
// The events of one loaded song, made in a few large blocks (huge pages where the system offers them)
// instead of one allocation each: reading a big song creates hundreds of thousands of small events
// at once. Each event handed out shares the ownership of its arena (an aliasing shared pointer), so
// the blocks live until the last of the song's events is gone, wherever the events have been moved
// or copied to; the arena then destroys them all. An event taken out of its song keeps its storage
// until then, which costs a few bytes and saves a control block and a reference count per event.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/model.h"

class EventArena {
public:
    EventArena() = default;
    EventArena(const EventArena&) = delete;
    EventArena& operator=(const EventArena&) = delete;
    ~EventArena();

    // A new event with every field at its default, owned by arena.
    static EventPtr make(const std::shared_ptr<EventArena>& arena) { return EventPtr(arena, arena->construct()); }
    // How many events are likely to come: the next block is made big enough for them. Pages never
    // written cost nothing, so a generous guess only costs address space.
    void expect(size_t events);

private:
    struct Block {
        EventO* events;
        size_t capacity;  // events that fit
        size_t used;      // events constructed
        size_t bytes;
        bool mapped;
    };
    EventO* construct();
    void addBlock();

    std::vector<Block> blocks_;
    size_t nextCapacity_ = 1024;
};
