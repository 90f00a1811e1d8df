#pragma once

#include <fnmatch.h>

#include <string>

namespace lf {

// The worlds' cards and grid buttons come with their sites. This file goes when the last of them is drawn.
inline bool isNotDrawnYet(const std::string& name) {
  for (const char* pattern :
       {"LVL_Level1.png", "LVL_OLevel3.png", "SubLvl[1-9]*.png", "Sub[35]Lvl[1-9]*.png"}) {
    if (fnmatch(pattern, name.c_str(), 0) == 0) return true;
  }
  return false;
}

}  // namespace lf
