#pragma once

namespace lf {

// The host's second class.
inline constexpr const char* ClassName = "org/varnelle/cpp/ADActivity";

// The bridge to the host activity. A host that lacks a method is not asked, and its switches count as on.
class AdHelper {
 public:
  // Whether the assembly's drop areas are enlarged.
  static bool easyPuzzle();
  // Whether the tank cap's hit area is enlarged.
  static bool easyFuel();
  // Asks for the rating prompt.
  static void requestReview();
  // Reports an analytics event.
  static void logEvent(const char* text);
  // These two go to the class in `ClassName`.
  static void ShowMessage();
  static void ShareApp();
};

}  // namespace lf
