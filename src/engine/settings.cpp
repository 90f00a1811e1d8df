#include "engine/settings.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace lf {
namespace {

std::map<std::string, int> readValues(const std::string& file) {
  const auto stored = nlohmann::json::parse(std::ifstream(file));
  for (const auto& value : stored) {
    const bool fits =
        value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX;
    if (!fits) throw std::runtime_error("a value is not an int");
  }
  return stored.get<std::map<std::string, int>>();
}

}  // namespace

Settings::Settings(std::string file) : file_(std::move(file)) {
  std::error_code unknown;
  if (!std::filesystem::exists(file_, unknown)) return;
  try {
    values_ = readValues(file_);
  } catch (const std::exception& error) {
    observer().problem(file_, error.what());
  }
}

int Settings::getInt(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? 0 : entry->second;
}

void Settings::flush() {
  if (file_.empty()) return;
  const std::string temporary = file_ + ".new";
  try {
    std::filesystem::create_directories(std::filesystem::absolute(file_).parent_path());
    std::ofstream stream(temporary);
    stream << nlohmann::json(values_).dump(2) << '\n';
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + temporary);
    std::filesystem::rename(temporary, file_);
  } catch (const std::exception& error) {
    observer().problem(file_, error.what());
  }
}

}  // namespace lf
