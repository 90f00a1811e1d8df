/*
 * Turns asset names into paths, file contents and ready pictures. Plain pictures and set words
 * share one cache, a map whose entries stay where they are as it grows, so references handed out
 * remain valid. Pictures are loaded inside attempt(), which turns an exception into a report and a
 * false result, while path() and read() throw to their caller.
 */
#include "engine/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/engine.h"

namespace lf {
namespace {

constexpr Size kStandInSize{64, 64};

}  // namespace

const Picture& Assets::picture(const std::string& name) { return prepared(name, name, std::nullopt); }

const Picture& Assets::text(const std::string& font, const Text& text) {
  // The same words in another size, width or alignment need a picture of their own, so all of
  // these are in the key.
  const std::string key = font + '\n' + std::to_string(text.fontSize) + ' ' + std::to_string(text.wrapWidth) +
                          ' ' + std::to_string(static_cast<int>(text.alignment)) + ' ' + text.words;
  return prepared(key, font, text);
}

const Picture& Assets::prepared(const std::string& key, const std::string& file, std::optional<Text> text) {
  auto [entry, isNew] = pictures_.try_emplace(key);
  Picture& picture = entry->second;
  // The new entry is already counted, so the first picture gets id 1 - 1 = 0.
  if (isNew) picture = {.id = static_cast<int>(pictures_.size()) - 1, .name = file, .text = std::move(text)};
  if (picture.missing) return picture;

  picture.missing = !attempt(file, [&] {
    // The path is worked out once, but the store is asked again on each request.
    if (picture.path.empty()) picture.path = path(file);
    picture.size = store_.prepare(picture);
  });
  if (picture.missing) picture.size = kStandInSize;
  return picture;
}

std::string Assets::path(const std::string& name) const {
  const std::filesystem::path relative(name);
  const bool climbs =
      std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
  // Any ".." part is refused, even in "a/../b", which would end up inside the folder.
  if (name.empty() || relative.is_absolute() || climbs || name.find('\0') != std::string::npos) {
    throw std::runtime_error("not a name inside the asset folder");
  }
  return folder_ + '/' + name;
}

std::string Assets::read(const std::string& name) const {
  const std::string file = path(name);
  std::ifstream stream(file, std::ios::binary);
  if (!stream || !std::filesystem::is_regular_file(file)) throw std::runtime_error("cannot open " + file);
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

bool Assets::attempt(const std::string& name, const std::function<void()>& use) {
  try {
    use();
    return true;
  } catch (const FaultIn& fault) {
    // FaultIn is itself a std::exception, so it has to be caught first for the blame to fall on
    // the asset it names.
    report(fault.asset, fault.what());
    return false;
  } catch (const std::exception& error) {
    report(name, error.what());
    return false;
  }
}

void Assets::report(const std::string& name, const std::string& reason) {
  if (reported_.insert(name).second) observer().problem(name, reason);
}

}  // namespace lf
