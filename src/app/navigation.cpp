/*
 * Turns a screen's id into its name or into a new scene, through one factory that is set from
 * outside, so that the code here needs no screen's class. The factory must be set before a scene
 * is built.
 */
#include "app/navigation.h"

#include <array>

#include "engine/director.h"

namespace lf {
namespace {

// In the order of the enumerators, because the id serves as the index.
constexpr std::array<const char*, kScreenCount> kNames{
    "MainScreen", "LevelScreen", "SubLevel", "SubLevel2", "SubLevel3", "SubLevel4",
    "SubLevel5",  "SubLevel6",   "View1",    "View2",     "View3",     "View4",
    "View5",      "View6",       "View7",    "View8",     "View9"};

ScreenFactory screenFactory = nullptr;

}  // namespace

const char* screenName(ScreenId id) { return kNames.at(static_cast<std::size_t>(id)); }

void setScreenFactory(ScreenFactory factory) { screenFactory = factory; }

void openScreen(ScreenId id) {
  director().runScene([id] { return makeScreen(id); });
}

std::unique_ptr<Scene> makeScreen(ScreenId id) { return screenFactory(id); }

}  // namespace lf
