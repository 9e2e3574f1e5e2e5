#pragma once

#include <string>

namespace rm {

/// Whatever shows a string that a control sets: the canvas's text.
class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual void SetText(std::string value) = 0;
};

}  // namespace rm
