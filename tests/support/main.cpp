#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "support/game_driver.h"

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == rm::gameChildFlag) return rm::ServeGameDriver(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    // A data folder of the program's own: the test programs run side by side, and what one of them saves (a language,
    // a hint seen, a save) must neither reach another nor touch the player's own game.
    const auto folder = std::filesystem::temp_directory_path() / ("ravelmoor-tests-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    rm::DataFolder::SetPath(folder);
    const int failed = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return failed;
}
