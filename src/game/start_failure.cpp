/*
 * Keeps the latest start-up failure line, replaced by each call and printed at once.
 */
#include "game/start_failure.h"

#include "platform/platform.h"

namespace {
std::string lastFailure;
}

void cannotStart(const std::string& why) {
    lastFailure = "Hollowmere cannot start: " + why;
    platform::print(lastFailure);
}

const std::string& startFailure() { return lastFailure; }
