#pragma once

// Where the processor does the drawing, textures lie on the heap. These are hints to the GNU C library and
// the system about that, and do nothing elsewhere.
namespace lf::sdl {

// While one exists, new heap memory comes in huge pages: being handed a picture's worth of small ones can
// take longer than decoding it. Left on, the system would fill in again what returnFreeMemory() has given
// back.
class HugePages {
 public:
  HugePages();
  HugePages(const HugePages&) = delete;
  HugePages& operator=(const HugePages&) = delete;
  ~HugePages();
};

// Gives the holes that dropped textures have left back to the system, since they would add up.
void returnFreeMemory();

}  // namespace lf::sdl
