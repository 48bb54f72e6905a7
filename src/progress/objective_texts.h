#pragma once
// The journal's objective texts, one list of lines per objective.

#include <string>
#include <vector>

// Objective n's lines: its narrative, the separator line and one line per open task.
std::vector<std::vector<std::string>> objectiveTexts();
