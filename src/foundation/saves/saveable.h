#pragma once

#include <string>

namespace rm {

/// A record that the auto-saver keeps on disk: it is written when dirty, in one pass with the other dirty records,
/// and is clean again once that pass has been committed.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual bool IsDirty() const = 0;
    /// The file in the data folder, as `DataPersistence` names it.
    virtual const std::string& FileName() const = 0;
    virtual void SetDirty(bool dirty) = 0;
    /// Writes the record's temporary file only (`DataPersistence::WriteTemporary`), so that a pass can write every
    /// file before it commits any; the pass then commits it with `DataPersistence::CommitTemporary`. Throws on
    /// failure.
    virtual void WriteTemporary() const = 0;
    /// Whether the file is Base64 text of its envelope.
    virtual bool IsBase64() const { return true; }
};

}  // namespace rm
