#pragma once
// Leaving the game on SIGTERM or SIGINT.

// False while no quit signal has arrived. Once one has, a game being played is
// kept as confirming the return to the main menu keeps it, and the answer is
// true: the frame loop ends and the program leaves.
bool leaveOnQuitSignal();
