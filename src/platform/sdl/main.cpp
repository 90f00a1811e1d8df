/*
 * Finds the asset folder and the settings file, opens the desktop host on them, starts the game,
 * then runs the current application. A std::exception on the way becomes one line on standard
 * error and a failing exit code.
 */
#include <cstdio>
#include <filesystem>

#include "game/game.h"
#include "platform/sdl/desktop_host.h"

namespace {

// Takes a path that SDL has allocated; empty if it had none.
std::string takePath(char* path) {
  // Frees SDL's string once the returned copy has been made.
  const std::unique_ptr<char, decltype(&SDL_free)> owner(path, SDL_free);
  return path ? path : "";
}

std::string assetFolder(const std::vector<std::string>& arguments) {
  const bool named = arguments.size() == 2 && arguments[0] == "--assets";
  if (!named && !arguments.empty()) throw std::runtime_error("usage: lanternfold [--assets DIR]");
  // SDL's base path ends in a separator, so the name is simply appended. Without a base path this
  // is "assets" in the working directory.
  std::string folder = named ? arguments[1] : takePath(SDL_GetBasePath()) + "assets";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("no asset folder at " + folder);
  return folder;
}

std::string settingsFile() {
  const std::string folder = takePath(SDL_GetPrefPath("", "lanternfold"));
  if (!folder.empty()) return folder + "settings.json";
  std::fprintf(stderr, "lanternfold: settings will not be kept: %s\n", SDL_GetError());
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  // Registered first, yet it runs last: the host is local to the try block and is gone before exit
  // handlers run.
  std::atexit(SDL_Quit);
  try {
    const std::string assets = assetFolder({argv + 1, argv + argc});
    lf::sdl::DesktopHost host(assets, settingsFile());
    lf::startGame();
    host.run(*lf::Application::current());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lanternfold: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
