#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "foundation/saves/persistence_format.h"

namespace rm {

/// The store of every file the game keeps in the data folder. A file holds one compact JSON object, the envelope:
/// the record under "content" and, under "hash", the SHA-512 of that record's text with the game's salt after it.
/// Some files are Base64 text of the envelope instead.
///
/// Beside a file F may lie F.bak, the generation before it, and F.tmp, a save under way. A save writes and flushes
/// F.tmp, moves F to F.bak if F passes its check and was not found unreadable when it was loaded (a damaged F never
/// takes the place of a good backup), and renames F.tmp to F. A kill at any point leaves a good F, or a good F.bak to
/// load instead. A load checks F and falls back to F.bak when F is missing, damaged or empty; a loaded backup is not
/// copied back.
///
/// Every operation needs the salt from the settings file, and throws before it touches a file when there is none.
class DataPersistence {
public:
    /// Writes, backs up and puts in place. Answers false, and reports why, when any step failed.
    template <class T>
    static bool SaveJSON(const std::string& fileName, const T& objectToSave, bool encodeToBase64) {
        CheckSalt();
        try {
            WriteTemporary(fileName, objectToSave, encodeToBase64);
            CommitTemporary(fileName, encodeToBase64);
            return true;
        } catch (const std::exception& error) {
            Log::Crash("SaveJSON failed. Info:\n FileName {}: {}", fileName, error.what());
            return false;
        }
    }

    /// The record of F, or else of F.bak; none when neither gives one. Failures are reported, never thrown.
    template <class T>
    static std::optional<PersistenceFormat<T>> LoadJSON(const std::string& fileName, bool base64encoded) {
        CheckSalt();
        if (auto main = TryLoadFromFile<T>(fileName, base64encoded, false)) return main;
        if (!HasFile(BackupName(fileName))) return std::nullopt;
        return TryLoadFromFile<T>(BackupName(fileName), base64encoded, true);
    }

    /// For a record that `LoadJSON` could not give: F and F.bak, where they exist, are renamed out of every save's way
    /// and kept, so that a fresh record's first save does not overwrite what the player may yet get back. Does nothing
    /// while this copy of the game may not change files. Throws when a rename fails.
    static void MoveAsideUnreadable(const std::string& fileName);

    /// Deletes F and F.bak, leaving F.tmp. A failure is reported.
    static void DeleteFile(const std::string& fileName);

    // The two halves of a save, for a pass over several files that must all be saved or none: write every temporary
    // file first, then commit them. Both throw on failure.

    /// Writes and flushes F.tmp, leaving F and F.bak as they are.
    template <class T>
    static void WriteTemporary(const std::string& fileName, const T& objectToSave, bool encodeToBase64) {
        WriteTemporaryText(fileName, JsonText<T>::Write(objectToSave), encodeToBase64);
    }
    /// Keeps F as F.bak if it passes its check, then renames F.tmp to F. Without an F.tmp it does nothing, so that a
    /// pass stopped half-way can be committed again.
    static void CommitTemporary(const std::string& fileName, bool base64encoded);

    static std::string TemporaryName(const std::string& fileName) { return fileName + ".tmp"; }
    static std::string BackupName(const std::string& fileName) { return fileName + ".bak"; }

    /// The lower-case hexadecimal SHA-512 of the text with the salt after it.
    static std::string ComputeHash(const std::string& jsonInput);
    /// What a file holds for a record's compact JSON: the envelope with its digest, as Base64 text when asked.
    static std::string EnvelopeText(const std::string& contentJson, bool encodeToBase64);
    /// The envelope's JSON text in what a file holds; throws when Base64 is expected and the text is none.
    static std::string EnvelopeIn(const std::string& fileText, bool base64encoded);

    /// Throws when the settings give no salt. What touches the saves outside these operations asks first.
    static void CheckSalt();

private:
    struct Verified {
        std::string content;  // Compact JSON, never null.
        std::string hash;
    };

    template <class T>
    static std::optional<PersistenceFormat<T>> TryLoadFromFile(const std::string& name, bool base64encoded,
                                                               bool isBackup) {
        std::optional<Verified> verified = ReadVerified(name, base64encoded, isBackup);
        if (!verified) return std::nullopt;
        try {
            return PersistenceFormat<T>{JsonText<T>::Read(verified->content), std::move(verified->hash)};
        } catch (const std::exception& error) {
            if (!isBackup) unreadableMains.insert(name);
            ReportLoadFailure(name, isBackup, error);
            return std::nullopt;
        }
    }

    static bool HasFile(const std::string& name);
    static void WriteTemporaryText(const std::string& fileName, const std::string& contentJson, bool encodeToBase64);
    /// The checked content of one file, or none when it is missing, holds null, or fails (which is reported).
    static std::optional<Verified> ReadVerified(const std::string& name, bool base64encoded, bool isBackup);
    static std::optional<Verified> Verify(const std::string& fileText, bool base64encoded, bool isBackup);
    static void ReportLoadFailure(const std::string& name, bool isBackup, const std::exception& error);

    /// Main files whose hash holds but whose record could not be read, since their load. Such a file passes the
    /// envelope's check, yet must not take the place of the backup that the game fell back on.
    static inline std::set<std::string> unreadableMains;
};

}  // namespace rm
