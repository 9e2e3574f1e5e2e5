#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "foundation/localization/item_class_type_localization_so.h"

namespace rm {

class Sprite;

/// One effect that a stage event hands the player through the day log, shown there as a chip of text and icon; the
/// player's outcome applier carries it out when the log animates it. This base has no effect at all, so events also
/// make plain ones at run time as chips that only inform, such as a scavenge's chance of success.
class OutcomeModifier : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Kinds with a number fill its "VALUE" placeholder.
    LocalizedString description;
    const Sprite* icon = nullptr;
    bool useRawDescription = false;
    std::string rawDescription;

    /// The chip's text: the raw text when one is set, else the localized one.
    virtual std::string GetDescription() const;
    const Sprite* GetIcon() const { return icon; }
    void SetLocalizedDescription(LocalizedString text);
    void SetRawDescription(std::string text);
    void SetIcon(const Sprite* sprite) { icon = sprite; }

protected:
    /// The localized text with "VALUE" set to the number, rounded to a whole one and always signed: +5, -3, +0.
    std::string DescribeValue(double value) const;
};

}  // namespace rm
