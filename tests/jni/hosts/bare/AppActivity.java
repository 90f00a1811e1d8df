package org.varnelle.cpp;

/** A host activity without any of the methods that the game calls. */
public class AppActivity {}
