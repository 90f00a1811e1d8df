#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends.h"
#include "platform/sdl/window.h"

namespace lf::sdl {

// A picture as the renderer holds it: without its clear margins.
struct Texture {
  Owned<SDL_Texture> handle;  // null: the picture could not be loaded
  Size pictureSize;
  Rect area;  // the part that is held, in fractions of the picture from its lower left
  bool opaque = false;
  std::size_t bytes = 0;
};

// Keeps the most recently used pictures, up to a number of bytes.
class TextureCache : public PictureStore {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{160} << 20;

  // The window must be open before the first picture is asked for.
  explicit TextureCache(const Window& window, std::size_t budget = kDefaultBudget)
      : window_(window), budget_(budget) {}

  Size prepare(const Picture& picture) override;
  // Loads the picture if need be; null if that fails. Valid until the next prepare() or trim().
  const Texture* find(const Picture& picture);
  // For the end of a frame: keeps to the budget, and gives the memory of dropped textures back to the system.
  void trim();
  std::size_t bytesHeld() const { return bytesHeld_; }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t lastUse = 0;
  };

  const Texture& fetch(const Picture& picture);
  // Drops the textures that have gone unused longest until the rest fit the budget.
  void dropOldest();

  const Window& window_;
  std::size_t budget_, bytesHeld_ = 0;
  std::uint64_t uses_ = 0;
  bool dropped_ = false;  // since the last trim()
  std::unordered_map<std::string, Entry> entries_;
  std::vector<Uint8> decodingRoom_;
};

}  // namespace lf::sdl
