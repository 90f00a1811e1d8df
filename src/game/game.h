#pragma once

namespace lf {

// The native start-up entry: puts the game together and makes its application delegate, in place of any
// earlier one. The host then drives Application::current().
void startGame();

}  // namespace lf
