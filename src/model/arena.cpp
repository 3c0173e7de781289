#include "model/arena.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {
constexpr size_t kHuge = 2u << 20;
constexpr size_t kMaxBlock = 32u << 20;
}

EventArena::~EventArena() {
    for (const Block& b : blocks_) {
        if (b.mapped) ::munmap(b.base, b.size);
        else std::free(b.base);
    }
}

void* EventArena::take(size_t bytes, size_t align) {
    size_t pad = cur_ ? (align - reinterpret_cast<uintptr_t>(cur_) % align) % align : 0;
    if (!cur_ || pad + bytes > left_) {
        size_t size = nextSize_;
        while (size < bytes + align) size *= 2;
        nextSize_ = std::min(size * 2, kMaxBlock);
        Block b{nullptr, size, false};
        if (size >= kHuge) {
            // Aligned to huge pages, so a few faults map the whole block.
            void* raw = ::mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (raw != MAP_FAILED) {
                const uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1);
                const size_t head = start - reinterpret_cast<uintptr_t>(raw);
                if (head) ::munmap(raw, head);
                const size_t tail = kHuge - head;
                if (tail) ::munmap(reinterpret_cast<char*>(start) + size, tail);
                b.base = reinterpret_cast<void*>(start);
                b.mapped = true;
#ifdef MADV_HUGEPAGE
                ::madvise(b.base, size, MADV_HUGEPAGE);
#endif
            }
        }
        if (!b.base) {
            b.base = std::malloc(size);
            if (!b.base) throw std::bad_alloc();
        }
        blocks_.push_back(b);
        cur_ = static_cast<char*>(b.base);
        left_ = size;
        pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
    }
    char* p = cur_ + pad;
    cur_ = p + bytes;
    left_ -= pad + bytes;
    return p;
}
