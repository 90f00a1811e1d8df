/*
 * Keeps ints by key in memory, loads them from a JSON file on construction and writes them back on
 * flush. Setters touch the map alone, so a change reaches the disk only through flush. Trouble
 * with the file goes to the observer instead of the caller.
 */
#include "engine/settings.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/engine.h"

namespace lf {
namespace {

bool fitsAnInt(const nlohmann::json& value) {
  // Comparing as doubles holds both int limits exactly and keeps a huge integer from wrapping into
  // range. 3.0 and true are refused, as JSON does not store them as integers.
  return value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX;
}

// The values that are ints; the keys of the others go to `bad`. Throws if the file holds no object.
std::map<std::string, int> readValues(const std::string& file, std::vector<std::string>& bad) {
  const auto stored = nlohmann::json::parse(std::ifstream(file));
  if (!stored.is_object()) throw std::runtime_error("holds no keys and values");
  std::map<std::string, int> values;
  for (const auto& [key, value] : stored.items()) {
    if (fitsAnInt(value)) {
      values[key] = value.get<int>();
    } else {
      bad.push_back('"' + key + '"');
    }
  }
  return values;
}

}  // namespace

Settings::Settings(std::string file) : file_(std::move(file)) {
  std::error_code unknown;
  // With an error code this does not throw; a path that cannot be examined is treated like an
  // absent file.
  if (!std::filesystem::exists(file_, unknown)) return;
  std::vector<std::string> bad;
  try {
    // The assignment happens only if the whole file parses, so a failure leaves the map empty
    // rather than half filled.
    values_ = readValues(file_, bad);
  } catch (const std::exception& error) {
    observer().problem(file_, error.what());
    return;
  }
  if (bad.empty()) return;
  std::string keys = bad.front();
  // Three bad keys read as "a", "b" and "c".
  for (std::size_t i = 1; i < bad.size(); ++i) keys += (i + 1 == bad.size() ? " and " : ", ") + bad[i];
  const bool one = bad.size() == 1;
  observer().problem(file_, keys + (one ? " is not an int, so it is" : " are not ints, so they are") +
                                " forgotten; the other values are kept");
}

int Settings::getInt(const std::string& key) const {
  // Looking up with find keeps a read from adding the key, which would then be written by flush.
  const auto entry = values_.find(key);
  return entry == values_.end() ? 0 : entry->second;
}

void Settings::flush() {
  if (file_.empty()) return;
  const std::string temporary = file_ + ".new";
  bool written = false;
  try {
    // A bare file name has no parent path of its own; making it absolute first yields the working
    // directory.
    std::filesystem::create_directories(std::filesystem::absolute(file_).parent_path());
    std::ofstream stream(temporary);
    written = stream.is_open();
    stream << nlohmann::json(values_).dump(2) << '\n';
    // Buffered text may fail to reach the disk only on closing, so the check comes after it and
    // before the rename replaces the old file.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + temporary);
    std::filesystem::rename(temporary, file_);
  } catch (const std::exception& error) {
    std::error_code ignored;
    // Removes the temporary file only if this call managed to open it.
    if (written) std::filesystem::remove(temporary, ignored);
    observer().problem(file_, error.what());
  }
}

}  // namespace lf
