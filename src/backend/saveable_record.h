#pragma once

#include <string>

#include "foundation/saves/saveable.h"

namespace rm {

/// The file name and dirty flag of a record that the auto-saver keeps; the record writes itself.
class SaveableRecord : public ISaveable {
public:
    explicit SaveableRecord(const std::string& fileName) : fileName(fileName) {}

    bool IsDirty() const override { return isDirty; }
    const std::string& FileName() const override { return fileName; }
    void SetDirty(bool dirty) override { isDirty = dirty; }

private:
    std::string fileName;
    bool isDirty = false;
};

}  // namespace rm
