#pragma once
// Leaving the game on SIGTERM or SIGINT, or when the display is lost.

// Keeps a game in play as confirming the return to the main menu keeps it; the
// one place where an abrupt end saves the player's progress. False when the
// save failed (Globals::saveProblem says why).
bool keepGameBeforeLeaving();

// False while no quit signal has arrived. Once one has, a game being played is
// kept as confirming the return to the main menu keeps it, and the answer is
// true: the frame loop ends and the program leaves. When that save fails the
// player is told in the game and it goes on; a second signal leaves anyway.
bool leaveOnQuitSignal();
