/*
 * Turns a record's JSON into a salted, hashed envelope on disk and checks it on the way back.
 * Saving goes from `WriteTemporaryText` through `EnvelopeText` to `CommitTemporary`; loading goes
 * from `ReadVerified` to `Verify`, which rebuilds the same compact text and hashes it again. The
 * commit uses `Verify` too, to judge whether the old main file may become the backup. The set
 * `unreadableMains`, filled while loading, overrules that check until a commit or a delete clears
 * the name.
 */
#include "foundation/saves/data_persistence.h"

#include <sodium.h>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/time/clock.h"
#include "foundation/game_settings.h"
#include "foundation/saves/json_nesting.h"
#include "platform/files.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

const std::string& Salt() {
    return GameSettings::Get().saveSalt;
}

std::string ToBase64(const std::string& text) {
    // The size macro counts a terminating zero: 4 bytes make 8 characters, so 9 are reserved.
    std::string encoded(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    encoded.resize(encoded.size() - 1);  // The terminating zero.
    return encoded;
}

std::string FromBase64(const std::string& text) {
    // Three bytes for each four characters, and three more for a part group: 10 characters get 2 *
    // 3 + 3 = 9 bytes.
    std::string decoded(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    // No characters are set to be ignored and no end pointer is taken, so a stray line break or
    // anything after the Base64 text makes the call fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw std::runtime_error("The file is not Base64 text");
    }
    decoded.resize(length);
    return decoded;
}

/// The one compact writer, for the record's text when it is saved and again when it is checked: the digest holds
/// only if both give the same text.
std::string Compact(const Json& json) {
    // Strict handling throws on text that is not valid UTF-8 instead of altering it.
    return json.dump(-1, ' ', false, Json::error_handler_t::strict);
}

}  // namespace

void DataPersistence::MoveAsideUnreadable(const std::string& fileName) {
    // Not every file system takes a colon.
    const std::string stamp =
        fmt::format("{:%Y%m%dT%H%M%S}", std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()));
    for (const std::string& name : {fileName, BackupName(fileName)}) {
        if (!Files::Exists(name)) continue;
        if (!Files::IsWritable()) {
            Log::Warning("The save '{}' cannot be read, and this copy of the game may not move it aside", name);
            continue;
        }
        std::string aside = name + ".unreadable-" + stamp;
        // The main file and the backup share one stamp; a name already taken gets "-2", then "-3",
        // so no earlier copy is overwritten.
        for (int n = 2; Files::Exists(aside); ++n) aside = name + ".unreadable-" + stamp + "-" + std::to_string(n);
        Files::Rename(name, aside);
        Files::FlushFolder();
        Log::Crash("The save '{}' cannot be read: it is kept as '{}', and a new one begins", name, aside);
    }
}

void DataPersistence::DeleteFile(const std::string& fileName) {
    CheckSalt();
    try {
        Files::Delete(fileName);
        // Reached only when deleting the main file did not throw; otherwise the mark and the
        // backup both stay.
        unreadableMains.erase(fileName);
        Files::Delete(BackupName(fileName));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void DataPersistence::CommitTemporary(const std::string& fileName, bool base64encoded) {
    // Without the salt a good main file would fail its check, and be replaced without its backup.
    CheckSalt();
    const std::string backup = BackupName(fileName);
    // Done already, before the game was stopped: a second commit would back up the new file over the old.
    if (!Files::Exists(TemporaryName(fileName))) return;
    bool mainIsGood = false;
    if (Files::Exists(fileName) && !unreadableMains.contains(fileName)) {
        try {
            // A main file holding null gives no value, and so does not push out the backup either.
            mainIsGood = Verify(Files::Read(fileName), base64encoded, false).has_value();
        } catch (const std::exception&) {
            mainIsGood = false;
        }
    }
    // Between the two renames the backup is the only file, and it loads.
    if (mainIsGood) Files::Rename(fileName, backup);
    Files::Rename(TemporaryName(fileName), fileName);
    // The name now stands for the new file; a mark left over would keep it from becoming the
    // backup at the next save.
    unreadableMains.erase(fileName);
    Files::FlushFolder();
}

std::string DataPersistence::ComputeHash(const std::string& jsonInput) {
    const std::string salted = jsonInput + Salt();
    unsigned char digest[crypto_hash_sha512_BYTES];
    crypto_hash_sha512(digest, reinterpret_cast<const unsigned char*>(salted.data()), salted.size());
    std::string text;
    text.reserve(2 * sizeof digest);
    // Two digits a byte, with a leading zero: 10 gives "0a", and 64 bytes give 128 digits.
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

std::string DataPersistence::EnvelopeText(const std::string& contentJson, bool encodeToBase64) {
    // Joined as text, so the record is stored exactly as it was hashed; `contentJson` must already
    // be compact, or the text `Verify` rebuilds will not match.
    const std::string envelope = R"({"content":)" + contentJson + R"(,"hash":")" + ComputeHash(contentJson) + R"("})";
    return encodeToBase64 ? ToBase64(envelope) : envelope;
}

std::string DataPersistence::EnvelopeIn(const std::string& fileText, bool base64encoded) {
    return base64encoded ? FromBase64(fileText) : fileText;
}

void DataPersistence::CheckSalt() {
    Salt();
}

bool DataPersistence::HasFile(const std::string& name) {
    try {
        return Files::Exists(name);
    } catch (const std::exception&) {
        // Failing to look counts as no backup, so `LoadJSON` answers none instead of throwing.
        return false;
    }
}

void DataPersistence::WriteTemporaryText(const std::string& fileName, const std::string& contentJson,
                                         bool encodeToBase64) {
    // Parsed and written again, so that whatever spacing the record's writer used, the file holds the text that is
    // checked when it loads.
    const std::string envelope = EnvelopeText(Compact(Json::parse(contentJson)), encodeToBase64);
    const std::string temporary = TemporaryName(fileName);
    Files::Write(temporary, envelope);
    Files::Flush(temporary);
}

std::optional<DataPersistence::Verified> DataPersistence::ReadVerified(const std::string& name, bool base64encoded,
                                                                       bool isBackup) {
    try {
        // A missing file is no failure and goes unreported, as on a first start.
        if (!Files::Exists(name)) return std::nullopt;
        return Verify(Files::Read(name), base64encoded, isBackup);
    } catch (const std::exception& error) {
        ReportLoadFailure(name, isBackup, error);
        return std::nullopt;
    }
}

std::optional<DataPersistence::Verified> DataPersistence::Verify(const std::string& fileText, bool base64encoded,
                                                                 bool isBackup) {
    const std::string envelopeText = EnvelopeIn(fileText, base64encoded);
    JsonNesting::Check(envelopeText);
    const Json envelope = Json::parse(envelopeText);
    if (!envelope.is_object()) throw std::runtime_error("The file holds no JSON object");
    const auto content = envelope.find("content");
    if (content == envelope.end()) throw std::runtime_error("The file has no content");

    // The ordered JSON type keeps members in the file's order; sorted members could give other
    // text and so another digest.
    const std::string contentText = Compact(*content);
    const auto stored = envelope.find("hash");
    const std::string computed = ComputeHash(contentText);
    if (stored == envelope.end() || !stored->is_string() || stored->get_ref<const std::string&>() != computed) {
        throw std::runtime_error(std::string(isBackup ? "Backup" : "Main") + " file hash mismatch.");
    }
    // Asked after the digest, so a damaged null file is an error while an intact one is merely
    // empty.
    if (content->is_null()) return std::nullopt;
    return Verified{contentText, computed};
}

void DataPersistence::ReportLoadFailure(const std::string& name, bool isBackup, const std::exception& error) {
    Log::Crash("TryLoadFromFile failed for {}: {}: {}", isBackup ? "backup" : "main", Files::PathOf(name).string(),
               error.what());
}

}  // namespace rm
