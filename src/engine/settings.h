#pragma once

#include <map>
#include <string>

namespace lf {

// Values that outlast the process. Absent keys read as false and 0.
class Settings {
 public:
  // A file that cannot be read counts as a first start; of one that holds a value that is no int, only that
  // value is forgotten. Either is reported. With no file name nothing is stored.
  explicit Settings(std::string file);

  bool getBool(const std::string& key) const { return getInt(key) != 0; }
  void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
  int getInt(const std::string& key) const;
  void setInt(const std::string& key, int value) { values_[key] = value; }

  // Writes the file, all or nothing. A failure is reported and the values stay in memory.
  void flush();

 private:
  std::string file_;
  std::map<std::string, int> values_;
};

// The settings of the running engine.
Settings& settings();

}  // namespace lf
