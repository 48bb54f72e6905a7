#pragma once
// Where the player is, as plain text: one "name value" line each, names as the
// progress record has them. Written by --dump when a replay ends; the tests of
// recordings compare it.

#include <string>

std::string stateReport();
// False (and one console line) when the file cannot be written.
bool writeStateReport(const std::string& path);
