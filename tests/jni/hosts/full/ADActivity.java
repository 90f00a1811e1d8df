package org.varnelle.cpp;

/** The host's second class. One of its methods fails. */
public class ADActivity {
  public static void ShowMessage() {
    AppActivity.note("message");
    throw new IllegalStateException("no window to show it in");
  }

  public static void shareinfonew() {
    AppActivity.note("share");
  }
}
