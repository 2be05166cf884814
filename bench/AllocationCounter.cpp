/*
 * Replaces the C allocation functions for the whole process and keeps a running byte total and its
 * highest value in shared atomics. The allocating wrappers hand their result to added(), while
 * realloc() and free() hand the old block to removed() before it can go away. Both helpers do
 * nothing until SetHeapCounting(true).
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

// glibc's own entry points, so malloc can be wrapped without dlsym.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* ptr, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* ptr);
}

namespace {
// Signed, because freeing blocks allocated while counting was off can take the total below zero.
std::atomic<std::ptrdiff_t> g_inUse{0};
std::atomic<std::ptrdiff_t> g_peak{0};
std::atomic<bool> g_counting{false};

void added(void* ptr) {
    if (!ptr || !g_counting.load(std::memory_order_relaxed)) return;
    const auto now =
        g_inUse.fetch_add(std::ptrdiff_t(malloc_usable_size(ptr)), std::memory_order_relaxed) +
        std::ptrdiff_t(malloc_usable_size(ptr));
    auto peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak: with now 500 and peak 300 this stores 500, unless another
    // thread has already stored 600, which ends the loop.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void removed(void* ptr) {
    if (ptr && g_counting.load(std::memory_order_relaxed))
        g_inUse.fetch_sub(std::ptrdiff_t(malloc_usable_size(ptr)), std::memory_order_relaxed);
}
}  // namespace

std::ptrdiff_t HeapBytesInUse() { return g_inUse.load(); }
std::ptrdiff_t HeapPeakBytes() { return g_peak.load(); }
void ResetHeapPeak() { g_peak.store(g_inUse.load()); }
void SetHeapCounting(bool on) { g_counting.store(on); }

extern "C" {
void* malloc(size_t size) {
    void* p = __libc_malloc(size);
    added(p);
    return p;
}
void* calloc(size_t count, size_t size) {
    void* p = __libc_calloc(count, size);
    added(p);
    return p;
}
void* realloc(void* ptr, size_t size) {
    // The old block has to be measured before the call, which may free it. With size 0 glibc frees
    // it and returns null, so it then stays subtracted.
    removed(ptr);
    void* p = __libc_realloc(ptr, size);
    if (p)
        added(p);
    else if (ptr && size != 0)
        added(ptr);  // the old block stays
    return p;
}
void free(void* ptr) {
    removed(ptr);
    __libc_free(ptr);
}
void* memalign(size_t alignment, size_t size) {
    void* p = __libc_memalign(alignment, size);
    added(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
