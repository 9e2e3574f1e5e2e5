#pragma once

namespace rm {

class JsonNode;
class Sprite;

/// The art that a data field names, such as "items/bomb". A name without art is the author's mistake, so it is a
/// `DataError` about that field.
const Sprite& AuthoredArt(const JsonNode& field);

}  // namespace rm
