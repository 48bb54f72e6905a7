/*
 * Prints each unreadable-file line at most once, keyed by its full text, and keeps those lines in
 * order. forgetUnreadableReports empties both.
 */
#include "platform/load_problems.h"

#include <set>

#include "platform/platform.h"

namespace platform {

namespace {
std::set<std::string> printed;
std::vector<std::string> reports;
}  // namespace

void reportUnreadable(const std::string& name, const std::string& cause) {
    std::string line = "cannot read " + name + ": " + cause;
    if (!printed.insert(line).second) return;
    print(line);
    reports.push_back(std::move(line));
}

const std::vector<std::string>& unreadableReports() { return reports; }

void forgetUnreadableReports() {
    printed.clear();
    reports.clear();
}

}  // namespace platform
