#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class DiagnosticLog;

// Linked shader programs as the driver's own binaries, kept in a folder (under the data
// folder) so that a later start loads them instead of compiling again. Each program is
// one file, NAME.bin, that also records which driver and which shader text made it:
// a file from another driver or for changed shaders, a damaged or a short one, is not
// used. Everything here may be lost at any time; the caller compiles when `load` gives
// nothing, and when the driver refuses what it gives.
class ProgramCache {
public:
    // A program binary and the driver's format of it.
    struct Binary {
        std::uint32_t format = 0;
        std::vector<std::uint8_t> bytes;
        bool operator==(const Binary&) const = default;
    };
    // What one file holds: the binary and the key of what made it.
    struct Entry {
        std::uint64_t key = 0;
        Binary binary;
    };

    // `driver` names the driver and its version (binaries of another are useless).
    ProgramCache(std::filesystem::path folder, std::string driver, DiagnosticLog& log);

    // A cache in `folder` for the driver of the current GL context, or nullptr when that
    // driver offers no program binaries.
    [[nodiscard]] static std::unique_ptr<ProgramCache> forCurrentDriver(std::filesystem::path folder,
                                                                        DiagnosticLog& log);

    // The stored binary of program `name` made from `sources` by this driver, or nothing.
    [[nodiscard]] std::optional<Binary> load(std::string_view name, std::string_view sources) const;
    // Keeps the binary for the next start; a failure is said on the log and otherwise ignored.
    void store(std::string_view name, std::string_view sources, const Binary& binary) const;
    // Removes what is stored for `name` (the driver refused it).
    void forget(std::string_view name) const;

    [[nodiscard]] std::filesystem::path fileOf(std::string_view name) const;
    [[nodiscard]] std::uint64_t keyOf(std::string_view sources) const;

    // The file format: a fixed header (magic, version, key, format, length, checksum of
    // the bytes) and the bytes. Reading gives nothing for a file that is missing,
    // short, too long or damaged; writing replaces the file whole (a new file renamed over).
    [[nodiscard]] static std::optional<Entry> readFile(const std::filesystem::path& file);
    [[nodiscard]] static bool writeFile(const std::filesystem::path& file, const Entry& entry, std::string& error);

private:
    std::filesystem::path folder_;
    std::string driver_;
    DiagnosticLog& log_;
};

} // namespace wm
