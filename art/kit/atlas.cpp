#include "kit/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace art {
namespace {

// A page is decoded whole before it becomes a texture, so a larger one takes more memory and time to load.
constexpr int kPageSide = 1024;
constexpr int kGap = 2;

struct Placed {
  const Region* region;
  int x, row;
};

// Fills one page, shelf by shelf, with as many of the leading regions as fit.
std::vector<Placed> fillPage(std::span<const Region> regions) {
  std::vector<Placed> page;
  int x = 0, row = 0, nextRow = 0;
  for (const Region& region : regions) {
    if (x > 0 && x + region.image.width > kPageSide) x = 0, row = nextRow;
    if (row > 0 && row + region.image.height > kPageSide) break;
    page.push_back({&region, x, row});
    x += region.image.width + kGap;
    nextRow = std::max(nextRow, row + region.image.height + kGap);
  }
  return page;
}

// Writes the page's picture and returns its part of the atlas.
std::string writePage(Folder& folder, const std::string& file, const std::vector<Placed>& page) {
  Size size;
  std::string entries;
  for (const auto& [region, x, row] : page) {
    const Image& image = region->image;
    size = {std::max(size.w, x + image.width), std::max(size.h, row + image.height)};
    entries += fmt::format(
        "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n  index: "
        "-1\n",
        region->name, x, row, image.width, image.height);
  }
  Image picture(size);
  for (const auto& [region, x, row] : page) picture.paste(region->image, x, row);
  folder.write(file, picture);
  return fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n{}", file,
                     size.w, size.h, entries);
}

}  // namespace

void writeAtlas(Folder& folder, const std::string& name, std::vector<Region> regions) {
  std::ranges::stable_sort(regions, std::greater{}, [](const Region& region) { return region.image.height; });
  std::string text;
  std::span<const Region> rest = regions;
  for (int number = 1; !rest.empty(); ++number) {
    const std::vector<Placed> page = fillPage(rest);
    text += writePage(folder, fmt::format("{}_page{}.png", name, number), page);
    rest = rest.subspan(page.size());
  }
  folder.write(name + ".atlas", text);
}

}  // namespace art
