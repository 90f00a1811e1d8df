#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace lf {

// A new, empty folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string path(const std::string& name) const { return path_ + '/' + name; }

  // Each makes the folders that the name asks for, and replaces a link of that name rather than write through
  // it.
  void write(const std::string& name, const std::string& content) const;
  // A PNG of one colour.
  void writePicture(const std::string& name, Size size, Color color = {}) const;
  // A PNG of `pixels`, in rows from the top.
  void writePicture(const std::string& name, Size size, const std::vector<Color>& pixels) const;
  // A WAV file of a moment's silence.
  void writeSound(const std::string& name) const;

  std::string read(const std::string& name) const;

  // Links here to each file and folder in `folder`: a copy of it whose own files `write` can replace (those
  // in its folders it would write through the link).
  void linkTo(const std::string& folder) const;

 private:
  std::string path_;
};

}  // namespace lf
