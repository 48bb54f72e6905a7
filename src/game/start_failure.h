#pragma once
// Why the game could not start: said on the console at once, and kept so that
// main can show it in a message window to a player who has no console.

#include <string>

// Prints "Hollowmere cannot start: <why>" and keeps the line.
void cannotStart(const std::string& why);
// The last such line; empty when start-up has not failed.
const std::string& startFailure();
