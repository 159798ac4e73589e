// Fuzzes a saved progress file and its write-ahead log: the input is the file, then the
// log (where the file's header says the file ends: its page size times its page count).
// Whatever they hold, the store must open (reading what it can, or moving the file aside
// and starting afresh), answer reads, take writes and flush them; and a flush that says
// it succeeded must be read back by the next opening, or the run stops as a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "progress/Keys.h"
#include "progress/SqliteStore.h"
#include "progress/TempFolder.h"

namespace {

constexpr int kSavedCash = 4242;
constexpr const char* kSavedName = "Fuzzed";

// Where the database ends and its log begins: as many bytes as the header's pages take.
std::size_t databaseSize(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 100;
    if (size < kHeader) return size;
    std::size_t pageSize = std::size_t{data[16]} << 8 | data[17];
    if (pageSize == 1) pageSize = 65536;
    const std::size_t pages =
        std::size_t{data[28]} << 24 | std::size_t{data[29]} << 16 | std::size_t{data[30]} << 8 | data[31];
    if (pageSize == 0 || pages == 0 || pages > size / pageSize) return size;
    return pageSize * pages;
}

void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wm::test::TempFolder folder;
    const std::filesystem::path file = folder.path() / wm::SqliteStore::kFileName;
    const std::size_t inFile = databaseSize(data, size);
    writeFile(file, data, inFile);
    if (inFile < size) writeFile(file.string() + "-wal", data + inFile, size - inFile);

    std::ostringstream diagnostics;
    bool saved = false;
    {
        auto store = wm::SqliteStore::open(folder.path(), diagnostics);
        (void)store->getInt(wm::keys::Cash, 0);
        (void)store->getFloat(wm::keys::Cash, 0);
        (void)store->getText(wm::keys::Name, "");
        store->setInt(wm::keys::Cash, kSavedCash);
        store->setText(wm::keys::Name, kSavedName);
        store->flush();
        saved = store->isPersistent() && store->lastFlushSucceeded() && !store->hasUnsavedChanges();
    }
    auto again = wm::SqliteStore::open(folder.path(), diagnostics);
    if (saved && (again->getInt(wm::keys::Cash, 0) != kSavedCash || again->getText(wm::keys::Name, "") != kSavedName)) {
        std::fprintf(stderr, "a flushed value was not read back after reopening:\n%s\n", diagnostics.str().c_str());
        std::abort();
    }
    return 0;
}
