#pragma once
// Where the player is, as plain text: one "name value" line each, names as the
// progress record has them. Written by --dump when a replay ends; the tests of
// recordings compare it.

#include <string>

std::string stateReport();
// Keeps the scenes (kind 0) and puzzles (kind 1) the player has entered in this
// run, for the report's scenesEntered and puzzlesEntered lines.
void noteEntered(int kind, int id);
// False (and one console line) when the file cannot be written.
bool writeStateReport(const std::string& path);
