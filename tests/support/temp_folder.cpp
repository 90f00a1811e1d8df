/*
 * Makes a scratch folder on disk, fills it with small files and deletes it at the end. Text,
 * pictures and sounds all pass through the same write, which prepares the place for them.
 */
#include "support/temp_folder.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lf {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "lanternfold-XXXXXX") {
  // mkdtemp overwrites the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Given an error code, this doesn't throw from the destructor. Links are removed, not what they
  // point to.
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
  std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
  // Opening a stream on a link would truncate its target.
  if (std::filesystem::is_symlink(path(name))) std::filesystem::remove(path(name));
  std::ofstream(path(name), std::ios::binary) << content;
}

void TempFolder::writePicture(const std::string& name, Size size, Color color) const {
  writePicture(name, size,
               std::vector<Color>(
                   static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), color));
}

void TempFolder::writePicture(const std::string& name, Size size, const std::vector<Color>& pixels) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.width),
                  .height = static_cast<png_uint_32>(size.height),
                  .format = PNG_FORMAT_RGBA};
  if (pixels.size() != std::size_t{image.width} * image.height)
    throw std::invalid_argument(name + ": wrong size");
  // libpng neither makes folders nor replaces links, so an empty file goes first.
  write(name, "");
  // A row stride of 0 means tightly packed rows.
  if (!png_image_write_to_file(&image, path(name).c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
}

void TempFolder::writeSound(const std::string& name) const {
  using namespace std::string_literals;
  // 16 bits, mono, 44100 Hz, 32 samples.
  const std::string header =
      "RIFF\x64\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\x40\0\0\0"s;
  // 32 samples of 2 bytes are 64; the RIFF size, 100, adds 36 header bytes.
  write(name, header + std::string(64, '\0'));
}

std::string TempFolder::read(const std::string& name) const {
  // A file that can't be opened reads as empty.
  std::ifstream file(path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void TempFolder::linkTo(const std::string& folder) const {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // A relative target would be resolved from the link's own folder.
    std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), path(entry.path().filename()));
  }
}

}  // namespace lf
