#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace lf {

// The words of one line of a script. Asking for one that is absent or malformed throws.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  bool empty() { return (words_ >> std::ws).eof(); }
  std::string word() { return next<std::string>("a name"); }
  Vec2 point() { return {next<float>("x and y"), next<float>("x and y")}; }

  template <class Value>
  Value next(const std::string& what) {
    Value value{};
    if (!(words_ >> value) || !(words_.eof() || std::isspace(words_.peek()))) {
      throw std::runtime_error("expected " + what);
    }
    return value;
  }

  double seconds() {
    constexpr double kLongest = 1e7;
    const auto value = next<double>("a number of seconds");
    if (value < 0 || value > kLongest) throw std::runtime_error("the number of seconds is out of range");
    return value;
  }

  // The rest of the line, which may hold spaces.
  std::string file() {
    if (empty()) throw std::runtime_error("expected a file name");
    std::string name;
    std::getline(words_, name);
    return name.substr(0, name.find_last_not_of(" \t\r") + 1);
  }

 private:
  std::istringstream words_;
};

}  // namespace lf
