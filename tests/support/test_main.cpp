// Every test program starts with a fresh headless backend and a fixed random seed,
// so that runs replay exactly.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    platform::seedRnd(12345);
    return RUN_ALL_TESTS();
}
