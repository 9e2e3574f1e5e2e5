#include "startup/save_commit.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "foundation/saves/data_persistence.h"
#include "platform/files.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

std::string MarkerText(const std::vector<SaveCommit::File>& files) {
    Json list = Json::array();
    for (const SaveCommit::File& file : files) list.push_back({{"name", file.name}, {"base64", file.base64}});
    const std::string listText = list.dump();
    // The digest tells a whole marker from one cut short or garbled by a stop in the middle of its write.
    return Json{{"files", list}, {"hash", DataPersistence::ComputeHash(listText)}}.dump();
}

/// The files a whole marker names; none for a damaged one.
std::optional<std::vector<SaveCommit::File>> ReadMarker(const std::string& text) {
    try {
        const Json marker = Json::parse(text);
        const Json& list = marker.at("files");
        if (marker.at("hash").get<std::string>() != DataPersistence::ComputeHash(list.dump())) return std::nullopt;
        std::vector<SaveCommit::File> files;
        for (const Json& file : list)
            files.push_back({file.at("name").get<std::string>(), file.at("base64").get<bool>()});
        return files;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

bool IsTemporary(const std::string& name) {
    return name.ends_with(DataPersistence::TemporaryName(""));
}

void CommitAll(const std::vector<SaveCommit::File>& files) {
    for (const SaveCommit::File& file : files) DataPersistence::CommitTemporary(file.name, file.base64);
}

}  // namespace

void SaveCommit::Commit(const std::vector<File>& files) {
    if (files.empty()) return;
    // The temporaries are flushed already; this makes their names last, with the marker's.
    Files::Write(MARKER_NAME, MarkerText(files));
    Files::Flush(MARKER_NAME);
    Files::FlushFolder();
    CommitAll(files);
    Files::Delete(MARKER_NAME);
    Files::FlushFolder();
}

void SaveCommit::Finish() {
    // Without the salt no marker checks out, and the temporaries of a whole pass would be deleted.
    DataPersistence::CheckSalt();
    if (!Files::IsWritable()) return;
    const std::vector<std::string> names = Files::List();
    const bool hasMarker = std::ranges::find(names, MARKER_NAME) != names.end();
    if (hasMarker) {
        if (const auto files = ReadMarker(Files::Read(MARKER_NAME))) {
            Log::Warning("Finishing the save that was stopped before it was in place");
            CommitAll(*files);
        }
    }
    bool deleted = false;
    for (const std::string& name : names) {
        // Those of a finished pass are gone by now; the others belong to a pass that never counted.
        if (IsTemporary(name)) deleted = Files::Delete(name) || deleted;
    }
    if (deleted) Files::FlushFolder();
    // Last, so that a stop before here finds the marker again and finishes the same renames.
    if (hasMarker) {
        Files::Delete(MARKER_NAME);
        Files::FlushFolder();
    }
}

}  // namespace rm
