#pragma once

namespace rm {

/// Whatever holds a modifier and must hear when its value changes.
class IAffectedByStatModifier {
public:
    virtual ~IAffectedByStatModifier() = default;
    virtual void OnStatModifierChanged() = 0;
};

}  // namespace rm
