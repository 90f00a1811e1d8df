/*
 * Turns an atlas text into page names and regions in fractions of their page. The text is first
 * cut into entries, whose fields are views into it, and readAtlas then walks them in order, since
 * a region belongs to the last page before it. Names are copied into the result, which therefore
 * does not depend on the text staying alive. Malformed input throws.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>
#include <stdexcept>

namespace lf::rig {
namespace {

constexpr int kLargestPage = 16384;

// A page or a region: a line with its name, and the "key: value" lines below that.
struct Entry {
  std::string name;
  bool isPage = false;
  std::map<std::string_view, std::string_view> fields;
};

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Removes and returns what stands before the separator, or everything if there is none.
std::string_view takeUntil(char separator, std::string_view& text) {
  const std::string_view head = text.substr(0, text.find(separator));
  // The min covers a missing separator, where there is nothing beyond the head to remove. Taking
  // up to ':' from "size: 64,32" returns "size" and leaves " 64,32".
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return trimmed(head);
}

// A name line is a page at the start of the text or after a blank line, and a region otherwise. A
// colon is what marks a line as a field, so a name cannot contain one.
std::vector<Entry> entriesOf(std::string_view text) {
  std::vector<Entry> entries;
  bool pageFollows = true;
  while (!text.empty()) {
    std::string_view line = takeUntil('\n', text);
    if (line.empty()) {
      pageFollows = true;
    } else if (line.find(':') == line.npos) {
      entries.push_back({std::string(line), pageFollows});
      pageFollows = false;
    } else if (pageFollows) {
      throw std::runtime_error("a page does not begin with its file name");
    } else {
      const std::string_view key = takeUntil(':', line);
      // There is an entry to add to, because pageFollows starts true and a field before the first
      // name throws above. A repeated key keeps its last value.
      entries.back().fields[key] = trimmed(line);
    }
  }
  return entries;
}

// A field of two pixel counts.
Vec2 pairOf(const Entry& entry, const std::string& key) {
  const auto field = entry.fields.find(key);
  if (field == entry.fields.end()) throw std::runtime_error('"' + entry.name + "\" has no " + key);
  const auto pixels = [&](std::string_view digits) {
    // from_chars leaves the value alone when there are no digits or the number overflows, so -1
    // survives and is refused below. Comparing the end pointer refuses trailing characters, as in
    // "32,1".
    int value = -1;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value).ptr != end || value < 0 || value > kLargestPage) {
      throw std::runtime_error('"' + entry.name + "\" has a bad " + key);
    }
    return value;
  };
  std::string_view rest = field->second;
  const int x = pixels(takeUntil(',', rest));
  return {x, pixels(trimmed(rest))};
}

Rect sourceOf(const Entry& region, Vec2 page) {
  const auto rotate = region.fields.find("rotate");
  if (rotate != region.fields.end() && rotate->second != "false") {
    throw std::runtime_error("region \"" + region.name + "\" is rotated");
  }
  const Vec2 size = pairOf(region, "size"), topLeft = pairOf(region, "xy"), bottomRight = topLeft + size;
  if (bottomRight.x > page.x || bottomRight.y > page.y) {
    throw std::runtime_error("region \"" + region.name + "\" lies outside its page");
  }
  // The atlas counts down from the top, the result up from the bottom. On a 100 by 200 page, xy
  // 10,20 and size 30,40 give the corner (0.1, 0.7) and the size 0.3 by 0.2.
  return {{topLeft.x / page.x, 1 - bottomRight.y / page.y}, {size.x / page.x, size.y / page.y}};
}

}  // namespace

Atlas readAtlas(std::string_view text) {
  Atlas atlas;
  Vec2 pageSize;
  for (const Entry& entry : entriesOf(text)) {
    if (entry.isPage) {
      pageSize = pairOf(entry, "size");
      // Refused here because sourceOf divides by the page's size.
      if (pageSize.x == 0 || pageSize.y == 0)
        throw std::runtime_error("page \"" + entry.name + "\" is empty");
      atlas.pages.push_back(entry.name);
    } else {
      // The first entry is always a page, so the index cannot fall below 0. A region name used
      // twice keeps the later one.
      atlas.regions[entry.name] = {atlas.pages.size() - 1, sourceOf(entry, pageSize)};
    }
  }
  if (atlas.pages.empty()) throw std::runtime_error("the atlas has no page");
  return atlas;
}

}  // namespace lf::rig
