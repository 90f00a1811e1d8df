#include "platform/sdl/heap.h"

#include <cstdint>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace lf::sdl {

#ifdef __GLIBC__

namespace {

// Advice reaches only what the heap spans already, so from here on it grows far ahead of need and holds large
// blocks too. What is not touched costs nothing. Returns the page at which it ends now.
char* growHeapInStrides() {
  constexpr int kStride = 64 << 20, kLargestBlock = 32 << 20;
  mallopt(M_TOP_PAD, kStride);
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  char* const end = static_cast<char*>(sbrk(0));
  return end - reinterpret_cast<std::uintptr_t>(end) % getpagesize();
}

void adviseHeap(int advice) {
  static char* const start = growHeapInStrides();
  char* const end = static_cast<char*>(sbrk(0));
  if (end > start) madvise(start, end - start, advice);
}

}  // namespace

HugePages::HugePages() { adviseHeap(MADV_HUGEPAGE); }
HugePages::~HugePages() { adviseHeap(MADV_NOHUGEPAGE); }
void returnFreeMemory() { malloc_trim(0); }

#else

HugePages::HugePages() = default;
HugePages::~HugePages() = default;
void returnFreeMemory() {}

#endif

}  // namespace lf::sdl
