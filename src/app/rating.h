#pragma once

#include <ctime>

// When the host is asked for its rating prompt: once, a week after the first start or in any later year.
namespace lf {

// Where the date comes from; a test puts a clock of its own here.
inline std::time_t (*wallClock)() = [] { return std::time(nullptr); };

// Stores today's date, unless the game has been started before.
void rememberFirstStart();
void requestReviewIfDue();

}  // namespace lf
