// All layers share one include root, so the compiler would let any file include any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace lf {
namespace {

using Names = std::vector<std::string>;
using Includes = std::map<std::string, Names>;

// Besides its own folder, a file may include what the first row that fits its path lists.
const std::pair<std::string, Names> kBeneath[]{
    {"engine/", {}},
    {"platform/sdl/main.cpp", {"engine/", "game/", "<SDL"}},
    {"platform/sdl/", {"engine/", "<SDL"}},
    {"platform/jni/load_hook.cpp", {"engine/", "game/", "<jni"}},
    {"platform/jni/", {"engine/", "<jni"}},
    {"platform/headless/", {"engine/", "platform/sdl/sound_file.h"}},
    {"app/", {"engine/"}},
    {"menus/", {"engine/", "app/"}},
    {"scenes/shared/", {"engine/", "app/"}},
    {"scenes/", {"engine/", "app/", "scenes/shared/", "scenes/sites.h"}},
    {"game/", {"engine/", "app/", "menus/", "scenes/"}},
};

// What each source includes: our own headers by their paths, and a platform's with its opening bracket.
Includes readIncludes() {
  const std::filesystem::path root = LANTERNFOLD_SOURCE_FOLDER;
  const std::string directive = "#include ";
  Includes includes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
    Names& headers = includes[entry.path().lexically_relative(root)];
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with(directive)) continue;
      line.erase(0, directive.size());
      if (line.starts_with('"')) headers.push_back(line.substr(1, line.find('"', 1) - 1));
      if (line.starts_with("<SDL") || line.starts_with("<jni")) headers.push_back(line);
    }
  }
  return includes;
}

// "app/" for "app/common/dialog.h", but "scenes/park/" for "scenes/park/steps.h".
std::string layerOf(const std::string& path) {
  const bool isGroup = path.starts_with("scenes/") || path.starts_with("platform/");
  const std::size_t end = path.find('/', isGroup ? path.find('/') + 1 : 0);
  return end == std::string::npos ? path : path.substr(0, end + 1);
}

bool mayInclude(const std::string& file, const std::string& header) {
  if (layerOf(file) == layerOf(header)) return true;
  for (const auto& [layer, beneath] : kBeneath) {
    if (!file.starts_with(layer)) continue;
    return std::ranges::any_of(beneath, [&](const std::string& start) { return header.starts_with(start); });
  }
  return false;
}

TEST(Includes, PointOneWay) {
  const Includes includes = readIncludes();
  ASSERT_TRUE(includes.contains("engine/node.h"));
  for (const auto& [file, headers] : includes) {
    for (const std::string& header : headers) {
      EXPECT_TRUE(mayInclude(file, header)) << file << " includes " << header;
    }
  }
}

// Takes away every file that includes none of the rest, until only cycles and what leads to them are left.
TEST(Includes, HaveNoCycle) {
  Includes left = readIncludes();
  const auto isLeft = [&](const std::string& header) { return left.contains(header); };
  while (std::erase_if(left, [&](const auto& file) { return std::ranges::none_of(file.second, isLeft); }) >
         0) {
  }
  EXPECT_EQ(left, Includes{});
}

}  // namespace
}  // namespace lf
