#pragma once

#include <string>

#include "kit/drawings.h"
#include "kit/image.h"

namespace art {

// The asset folder, as a running job sees it. Writing a name twice is an error.
class Folder {
 public:
  virtual std::string claim(const std::string& name) = 0;  // the path, for a job that writes the file itself
  void write(const std::string& name, const Image& image);
  void write(const std::string& name, std::string_view bytes);

 protected:
  ~Folder() = default;
};

// The list of a group's assets. Drawings and jobs run later and in parallel: capture by value.
class Pack {
 public:
  using Work = std::function<void(Folder&)>;
  struct Job {
    std::string name;
    Work work;
  };

  // A picture drawn with the origin at its bottom left corner.
  void picture(const std::string& name, Size size, const Drawing& drawing);
  // A picture drawn with the origin at its centre.
  void centred(const std::string& name, Size size, const Drawing& drawing);
  // Part of a drawing in layer coordinates, centred on the point where the game places the picture.
  void cut(const std::string& name, Point centre, Size size, const Drawing& drawing);
  // The same, in the smallest picture about that centre that holds all the ink.
  void cut(const std::string& name, Point centre, const Drawing& drawing);
  // All of the layer that shows, for a picture that the game places at (512, 384).
  void screen(const std::string& name, const Drawing& drawing);

  void text(const std::string& name, const std::string& contents);
  // A file that `write` makes at the path it is given.
  void file(const std::string& name, const std::function<void(const std::string& path)>& write);
  // Work that writes any number of files; `name` is the chief one.
  void job(std::string name, Work work);

  const std::vector<Job>& jobs() const { return jobs_; }

 private:
  std::vector<Job> jobs_;
};

// Enlists a function that adds assets to a group. Any file may hold one:
//   const Recipe recipe{"house", [](Pack& pack) { pack.screen("HBV_bg.png", garden); }};
// Every recipe is listed on every run, to find clashing names, so leave the real work to the jobs.
struct Recipe {
  Recipe(const char* group, void (*add)(Pack&));
};

// The pattern with its "%d" replaced by the number.
std::string numbered(std::string pattern, int number);

// Writes every asset of a group. Throws if one fails or if its name is taken.
void makeGroup(const std::string& group, const std::string& folder);

}  // namespace art
