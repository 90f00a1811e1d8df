/** Loads the game as a host activity does. */
class Loader {
  static void load() {
    System.loadLibrary("lanternfold");
  }
}
