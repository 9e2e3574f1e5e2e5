/*
 * Points the data folder at a fresh path under the system's temporary directory for one object's
 * life, resetting file faults, writability and preferences at both ends.
 */
#include "support/private_data_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/data_folder.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace rm {
namespace {

std::filesystem::path FreshFolder() {
    static int made = 0;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The counter runs on across tests, so the second folder a process makes ends in -2.
    auto name = fmt::format("ravelmoor-{}-{}-{}-{}", ::getpid(), test->test_suite_name(), test->name(), ++made);
    std::ranges::replace(name, '/', '_');  // Parameterised tests have slashes in their names.
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace

PrivateDataFolder::PrivateDataFolder() : folder(FreshFolder()) {
    std::filesystem::remove_all(folder);
    DataFolder::SetPath(folder);
    FileFaults::Disarm();
    Files::SetWritable(true);
    Preferences::Reload();
}

PrivateDataFolder::~PrivateDataFolder() {
    FileFaults::Disarm();
    Files::SetWritable(true);
    Preferences::Reload();
    std::error_code ignored;
    // A test may have taken away permissions the removal needs; errors go to `ignored`, as a
    // destructor must not throw.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace rm
