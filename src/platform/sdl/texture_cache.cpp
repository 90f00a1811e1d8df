/*
 * Turns pictures into textures on first use and keeps them by key, within a budget of bytes.
 * prepare() and find() both go through fetch(), which stamps each entry with a rising use count;
 * dropOldest() evicts by that count.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/bitmap.h"
#include "platform/sdl/heap.h"

namespace lf::sdl {
namespace {

std::string keyOf(const Picture& picture) {
  if (!picture.text) return picture.path;
  const Text& text = *picture.text;
  // The words come last because they may contain line breaks themselves.
  return picture.path + '\n' + std::to_string(text.fontSize) + '\n' + std::to_string(text.wrapWidth) + '\n' +
         std::to_string(static_cast<int>(text.alignment)) + '\n' + text.words;
}

// Uploads only the inked part of the bitmap. The full bitmap's pitch steps over the rest of each
// row.
Texture upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
  const SDL_Rect ink = bitmap.inkedArea();
  auto handle = own(SDL_CreateTexture(renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, ink.w, ink.h));
  if (SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixel(ink.x, ink.y), bitmap.pitch()) != 0) fail();
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);

  const double width = bitmap.size().width, height = bitmap.size().height;
  // Bitmap rows run down but the area runs up, hence the flip. Ink at x 50, y 10, 100 wide and 40
  // high in a 200 by 100 bitmap gives origin (0.25, 0.5) and size (0.5, 0.4).
  return {.handle = std::move(handle),
          .pictureSize = bitmap.size(),
          .area = {{ink.x / width, 1 - (ink.y + ink.h) / height}, {ink.w / width, ink.h / height}},
          .opaque = bitmap.isOpaque(),
          .bytes = std::size_t{SDL_BYTESPERPIXEL(Bitmap::kFormat)} * ink.w * ink.h};
}

}  // namespace

Size TextureCache::prepare(const Picture& picture) {
  // Copied first, since a texture larger than the whole budget is itself dropped next.
  const Size size = fetch(picture).pictureSize;
  dropOldest();
  return size;
}

const Texture* TextureCache::find(const Picture& picture) {
  if (picture.missing) return nullptr;
  try {
    const Texture& texture = fetch(picture);
    // A failure is logged when fetch() throws; later calls meet the empty entry and return null
    // quietly.
    return texture.handle ? &texture : nullptr;
  } catch (const std::runtime_error& error) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", picture.name.c_str(), error.what());
    return nullptr;
  }
}

// A picture that fails leaves its entry empty, so that it is not tried again in every frame.
const Texture& TextureCache::fetch(const Picture& picture) {
  auto [place, isNew] = entries_.try_emplace(keyOf(picture));
  Entry& entry = place->second;
  entry.lastUse = ++uses_;
  if (isNew) {
    const HugePages hugePages;
    entry.texture = upload(window_.renderer(), Bitmap(picture, decodingRoom_));
    bytesHeld_ += entry.texture.bytes;
  }
  return entry.texture;
}

void TextureCache::trim() {
  dropOldest();
  // Drops made by prepare() count as well, so freed memory is returned at most once per call, and
  // only if something went.
  if (std::exchange(dropped_, false)) returnFreeMemory();
}

void TextureCache::dropOldest() {
  // bytesHeld_ is the sum over the entries, so it reaches zero by the time none are left.
  while (bytesHeld_ > budget_) {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastUse; });
    bytesHeld_ -= oldest->second.texture.bytes;
    entries_.erase(oldest);
    dropped_ = true;
  }
}

}  // namespace lf::sdl
