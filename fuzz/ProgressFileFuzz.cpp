// Fuzzes the opening of a saved progress file: the input is the whole file. Whatever it
// holds, the store must open (reading what it can, or moving the file aside and starting
// afresh) and answer reads, without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "progress/Keys.h"
#include "progress/SqliteStore.h"
#include "progress/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wm::test::TempFolder folder;
    {
        std::ofstream out(folder.path() / wm::SqliteStore::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream diagnostics;
    auto store = wm::SqliteStore::open(folder.path(), diagnostics);
    (void)store->getInt(wm::keys::Cash, 0);
    (void)store->getFloat(wm::keys::Cash, 0);
    (void)store->getText(wm::keys::Cash, "");
    return 0;
}
