/*
 * Turns a program's name into a file path and its shader text into a 64-bit key, and moves
 * binaries between memory and those files. `load` lets `readFile` check the file by itself, then
 * compares the key; `store` packs key and binary into an entry for `writeFile`. The driver text is
 * hashed into each key, so when it changes, older files stop matching until they are overwritten.
 * An unusable file comes back as an empty result, and a failed write as one log line.
 */
#include "backends/sdl/ProgramCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include <GLES3/gl3.h>

#include "platform/core/Services.h"

namespace wm {

namespace {

constexpr std::array<char, 8> kMagic{'W', 'M', 'P', 'R', 'O', 'G', 'B', 'N'};
// `readFile` accepts this number only, so a change to the layout of `Header` needs a new one;
// otherwise old files would be read into the wrong fields.
constexpr std::uint32_t kVersion = 1;
// No program binary comes near this; a larger length is a damaged header.
constexpr std::uint64_t kLongest = 64u << 20;

// The fields add up to 8 + 4 + 4 + 8 + 8 + 8 = 40 bytes, which leaves no room for padding. Numbers
// are stored in the machine's own byte order.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t format;
    std::uint64_t key;
    std::uint64_t length;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

// 64-bit FNV-1a.
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull) {
    // Passing an earlier result as `hash` carries it on over more data, which is how `keyOf` joins
    // several pieces without copying them.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

ProgramCache::ProgramCache(std::filesystem::path folder, std::string driver, DiagnosticLog& log)
    : folder_(std::move(folder)), driver_(std::move(driver)), log_(log) {}

std::unique_ptr<ProgramCache> ProgramCache::forCurrentDriver(std::filesystem::path folder, DiagnosticLog& log) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) return nullptr;
    std::string driver;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        // `glGetString` can return null, which must not be appended to a string.
        driver += text ? text : "?";
        driver += '\n';
    }
    return std::make_unique<ProgramCache>(std::move(folder), std::move(driver), log);
}

std::filesystem::path ProgramCache::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".bin");
}

std::uint64_t ProgramCache::keyOf(std::string_view sources) const {
    std::uint64_t hash = fnv1a(driver_.data(), driver_.size());
    // The separator keeps the two parts apart: driver "a" with sources "bc" hashes differently
    // from driver "ab" with sources "c".
    hash = fnv1a("\n", 1, hash);
    return fnv1a(sources.data(), sources.size(), hash);
}

std::optional<ProgramCache::Binary> ProgramCache::load(std::string_view name, std::string_view sources) const {
    std::optional<Entry> entry = readFile(fileOf(name));
    if (!entry || entry->key != keyOf(sources)) return std::nullopt;
    return std::move(entry->binary);
}

void ProgramCache::store(std::string_view name, std::string_view sources, const Binary& binary) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string error;
    // Without the folder no write is tried; the log line below is reached only when one of the two
    // steps failed.
    if (ec) error = ec.message();
    else if (writeFile(fileOf(name), {keyOf(sources), binary}, error)) return;
    log_.write("shader '" + std::string(name) + "' not kept for the next start: " + error);
}

void ProgramCache::forget(std::string_view name) const {
    std::error_code ec;
    std::filesystem::remove(fileOf(name), ec);
}

std::optional<ProgramCache::Entry> ProgramCache::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The length is checked before the vector is sized from it, so a damaged header cannot ask for
    // more than 64 MiB.
    if (header.magic != kMagic || header.version != kVersion || header.length == 0 || header.length > kLongest)
        return std::nullopt;
    Entry entry{header.key, {header.format, std::vector<std::uint8_t>(header.length)}};
    auto length = static_cast<std::streamsize>(header.length);
    if (!in.read(reinterpret_cast<char*>(entry.binary.bytes.data()), length)) return std::nullopt;
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt; // more than the header says
    if (fnv1a(entry.binary.bytes.data(), entry.binary.bytes.size()) != header.checksum) return std::nullopt;
    return entry;
}

bool ProgramCache::writeFile(const std::filesystem::path& file, const Entry& entry, std::string& error) {
    const auto& bytes = entry.binary.bytes;
    if (bytes.empty() || bytes.size() > kLongest) {
        error = "a binary of " + std::to_string(bytes.size()) + " bytes";
        return false;
    }
    Header header{kMagic, kVersion, entry.binary.format, entry.key, bytes.size(), fnv1a(bytes.data(), bytes.size())};
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a late failure such as a full disk shows in
        // the stream state tested next.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    // The temporary file lies beside the real one, so the rename stays within one folder and
    // readers never meet a half-written file under the final name.
    std::filesystem::rename(temporary, file, ec);
    if (!ec) return true;
    std::filesystem::remove(temporary, ec);
    error = "cannot replace " + file.string();
    return false;
}

} // namespace wm
