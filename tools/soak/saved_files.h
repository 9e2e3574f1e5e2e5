#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace rm {

/// The files of a data folder, by name, with their bytes: what the soaks of the saves compare before and after a
/// start. Folders in it are passed over.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder);

/// Writes each file into the folder, as a player's phone would hold them.
void PutFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files);

}  // namespace rm
