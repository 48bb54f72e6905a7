#pragma once
// The contact sheet (--contact-sheet DIR): a picture of every scene and every
// puzzle as a new game shows it, for reviewing the data pack by eye.
//
// It starts a new game, then enters each place in turn as the game's ways do
// (the target, where it is entered from, the fade), with the progress of the new
// game put back before each, and saves the window's picture a few frames after
// the fade is over. A place that opens with a box or a dialogue is saved that
// way too ("-opening"), then again once the box has been pressed away.
// contact-sheet.txt lists the pictures for scripts/contact_sheet_index.py.

struct CommandLine;

// Runs the game in a window for the contact sheet of options.contactSheetFolder;
// returns the process exit status (0 once every picture is saved).
int runContactSheet(const CommandLine& options);
