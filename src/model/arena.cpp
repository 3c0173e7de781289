/*
 * Hands out EventO objects from growing blocks: construct() places each event in the last block
 * and calls addBlock() when that block is full. Blocks start at 1024 events and double up to 32
 * MiB worth; expect() can raise the size of the next block. Blocks of at least 2 MiB are mapped
 * with mmap at a 2 MiB-aligned address, and smaller ones come from malloc. The destructor runs the
 * destructor of each constructed event and returns each block the way it was taken.
 */
#include "model/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {
// 2 MiB, the huge-page size used for rounding and alignment below.
constexpr size_t kHuge = 2u << 20;
constexpr size_t kMaxBlockBytes = 32u << 20;
}

EventArena::~EventArena() {
    for (const Block& b : blocks_) {
        for (size_t i = 0; i < b.used; ++i) b.events[i].~EventO();
        if (b.mapped) ::munmap(b.events, b.bytes);
        else std::free(b.events);
    }
}

void EventArena::expect(size_t events) {
    // Never lowers the planned capacity, and never raises it beyond 32 MiB worth of events.
    nextCapacity_ = std::clamp(events, nextCapacity_, kMaxBlockBytes / sizeof(EventO));
}

EventO* EventArena::construct() {
    // used is both the fill check and the index of the next free slot.
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) addBlock();
    Block& b = blocks_.back();
    return new (b.events + b.used++) EventO();
}

void EventArena::addBlock() {
    blocks_.reserve(blocks_.size() + 1);  // before the memory is taken: push_back below cannot throw
    size_t bytes = nextCapacity_ * sizeof(EventO);
    // Capacities run 1024, 2048, 4096 … until the 32 MiB cap.
    nextCapacity_ = std::min(nextCapacity_ * 2, kMaxBlockBytes / sizeof(EventO));
    // Whole huge pages: a part of one would be mapped page by page.
    if (bytes >= kHuge) bytes = (bytes + kHuge - 1) & ~(kHuge - 1);
    Block b{nullptr, bytes / sizeof(EventO), 0, bytes, false};
    if (bytes >= kHuge) {
        // Aligned to huge pages, so a few faults map the whole block.
        void* raw = ::mmap(nullptr, bytes + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw != MAP_FAILED) {
            const uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1);
            const size_t head = start - reinterpret_cast<uintptr_t>(raw);
            if (head) ::munmap(raw, head);
            // The head and the tail together are exactly the extra page: a mapping 1 MiB past an
            // alignment boundary loses 1 MiB in front and 1 MiB behind.
            const size_t tail = kHuge - head;
            if (tail) ::munmap(reinterpret_cast<char*>(start) + bytes, tail);
            b.events = reinterpret_cast<EventO*>(start);
            b.mapped = true;
#ifdef MADV_HUGEPAGE
            ::madvise(b.events, bytes, MADV_HUGEPAGE);
#endif
        }
    }
    // malloc is used for small blocks and when mmap failed; if it fails, bad_alloc is thrown
    // before the block is recorded.
    if (!b.events) {
        b.events = static_cast<EventO*>(std::malloc(bytes));
        if (!b.events) throw std::bad_alloc();
    }
    blocks_.push_back(b);
}
