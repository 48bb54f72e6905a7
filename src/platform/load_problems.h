#pragma once
// Damaged data is reported, never fatal: a loader that cannot use a file says on
// the console which file and why, once, and the game then treats the file as
// missing.

#include <string>
#include <vector>

namespace platform {

// Prints "cannot read NAME: CAUSE" unless that exact line was printed before.
void reportUnreadable(const std::string& name, const std::string& cause);

// Every line reportUnreadable has printed, oldest first (the tools add them to
// their own reports).
const std::vector<std::string>& unreadableReports();

// Forgets what was reported, so that the same damage is reported again (tests).
void forgetUnreadableReports();

}  // namespace platform
