/*
 * Turns the asset files of the balance configuration into JSON texts, each parsed once and dumped
 * again, so malformed JSON fails here under its file's name. Title data is encoded twice:
 * {"a":{"b":1}} becomes an object whose "a" is the text {"b":1}.
 */
#include "backend/title_config.h"

#include <stdexcept>

#include "items/record_json.ipp"
#include "platform/asset_files.h"

namespace rm {
namespace {

using Json = RecordJson::Json;

Json ReadFile(const std::string& path) {
    try {
        return Json::parse(AssetFiles::Read(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

const TitleConfig& TitleConfig::Shipped() {
    // The object and its loading are separate statics, so a throw leaves `shipped` built, and the
    // next call overwrites its texts.
    static TitleConfig shipped("data/title");
    // Tried again on the next call when it threw.
    static const bool loaded = (shipped.LoadFiles("data/title"), true);
    (void)loaded;
    return shipped;
}

void TitleConfig::LoadFiles(const std::string& folder) {
    const std::string titleDataFile = folder + "/title_data.json";
    const Json records = ReadFile(titleDataFile);
    if (!records.is_object()) throw std::runtime_error(titleDataFile + ": expected an object of records by key");
    Json texts = Json::object();
    for (const auto& [key, record] : records.items()) texts[key] = record.dump();
    jsonTitleData = texts.dump();
    jsonCatalog = ReadFile(folder + "/catalog.json").dump();
    jsonCatalogStores = ReadFile(folder + "/stores.json").dump();
    jsonInitialCurrency = ReadFile(folder + "/initial_currency.json").dump();
}

}  // namespace rm
