#include <gmock/gmock.h>

#include "support/game_driver.h"

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == rm::gameChildFlag) return rm::ServeGameDriver(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
