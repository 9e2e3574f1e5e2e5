/*
 * Splits the wrapper object into one JSON text per item and joins such texts back, so that the
 * header's templates can convert each record without seeing the JSON library.
 */
#include "foundation/saves/json_helper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rm {

using Json = nlohmann::ordered_json;

std::vector<std::string> JsonHelper::ItemTexts(std::string_view json) {
    const Json wrapper = Json::parse(json);
    const auto items = wrapper.find("Items");
    // An empty list passes and gives no texts; a missing one throws.
    if (items == wrapper.end() || !items->is_array()) throw std::runtime_error("No list of items under 'Items'");
    std::vector<std::string> texts;
    for (const Json& item : *items) texts.push_back(item.dump());
    return texts;
}

std::string JsonHelper::Wrap(const std::vector<std::string>& items, bool prettyPrint) {
    Json wrapper = {{"Items", Json::array()}};
    for (const std::string& item : items) wrapper["Items"].push_back(Json::parse(item));
    return wrapper.dump(prettyPrint ? 4 : -1);
}

}  // namespace rm
