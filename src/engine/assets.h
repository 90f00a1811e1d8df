#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/backends.h"

namespace lf {

// Thrown where an asset cannot be used because of a fault in another, which is reported in its place.
struct FaultIn : std::runtime_error {
  FaultIn(std::string asset, const std::string& reason)
      : std::runtime_error(reason), asset(std::move(asset)) {}
  std::string asset;
};

// Finds assets by name and remembers what has been read. One that is missing or malformed is reported once.
class Assets {
 public:
  Assets(std::string folder, PictureStore& store) : folder_(std::move(folder)), store_(store) {}

  // Ready to draw; a stand-in if the file cannot be used. It lives as long as the engine.
  const Picture& picture(const std::string& name);
  // The same for words set in a font.
  const Picture& text(const std::string& font, const Text& text);

  // The result of `parse`, which runs once for each name and is shared from then on; null if it threw.
  template <class Data, class Parse>
  const Data* parsed(const std::string& name, Parse parse) {
    auto [entry, isNew] = parsed_.try_emplace(name);
    std::shared_ptr<const void>& data = entry->second;
    if (isNew) attempt(name, [&] { data = std::make_shared<Data>(parse()); });
    return static_cast<const Data*>(data.get());
  }

  // Where the asset lies. Throws for a name that would leave the asset folder.
  std::string path(const std::string& name) const;
  // The whole file. Throws if it cannot be read.
  std::string read(const std::string& name) const;

  // Runs `use`; if that throws, reports the asset with the reason, or the asset at fault, and returns false.
  bool attempt(const std::string& name, const std::function<void()>& use);
  // Tells the observer, the first time that a name is reported.
  void report(const std::string& name, const std::string& reason);

 private:
  const Picture& prepared(const std::string& key, const std::string& file, std::optional<Text> text);

  std::string folder_;
  PictureStore& store_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, std::shared_ptr<const void>> parsed_;
  std::set<std::string> reported_;
};

// The assets of the running engine.
Assets& assets();

}  // namespace lf
