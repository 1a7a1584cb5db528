#include "platform/native/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

/// Of addresses only: a page takes no memory until it is used.
constexpr int RESERVED_BYTES = 192 << 20;

}  // namespace

void prepareHeap() {
    mallopt(M_MMAP_MAX, 0);
    // The painting threads allocate little, and one heap for all keeps what they free for the others.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVED_BYTES);
    void* reserve = std::malloc(RESERVED_BYTES);
    if (!reserve) return;
    const std::uintptr_t page = sysconf(_SC_PAGESIZE), start = (std::uintptr_t(reserve) / page + 1) * page;
    madvise(reinterpret_cast<void*>(start), RESERVED_BYTES - page, MADV_HUGEPAGE);
    std::free(reserve);
}

}  // namespace platform
