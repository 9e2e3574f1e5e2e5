/*
 * Carries a folder's files to and from a map of name to bytes, which save_soak mutates in memory
 * and compares byte for byte.
 */
#include "soak/saved_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rm {

std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        // An empty file sets only the failbit of `bytes`, so it still gets its entry, with no
        // bytes.
        bytes << file.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

void PutFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) {
        std::ofstream file(folder / name, std::ios::binary);
        file << bytes;
        // Flushed here, since the destructor would drop a failed write without a word.
        if (!file.flush()) throw std::runtime_error("cannot write " + (folder / name).string());
    }
}

}  // namespace rm
