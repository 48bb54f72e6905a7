// Every test program starts with a fresh headless backend and a fixed random seed,
// so that runs replay exactly, and in English whatever the desktop speaks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (const char* locale : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(locale);
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    platform::seedRnd(12345);
    return RUN_ALL_TESTS();
}
