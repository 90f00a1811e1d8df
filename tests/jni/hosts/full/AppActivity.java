package org.varnelle.cpp;

/** A host activity that takes its switches from system properties and notes its calls in another. */
public class AppActivity {
  public static boolean easyPuzzle() {
    return Boolean.getBoolean("easyPuzzle");
  }

  public static boolean easyFuel() {
    return Boolean.getBoolean("easyFuel");
  }

  public static void requestReview() {
    note("review");
  }

  public static void logEvent(String text) {
    note(text);
  }

  static void note(String call) {
    System.setProperty("calls", System.getProperty("calls", "") + call + ";");
  }
}
