#include "GameAssetsFuzz.h"

#include <fstream>
#include <system_error>

namespace wm::fuzz {

namespace fs = std::filesystem;

namespace {

// Links every entry of `from` into `to`, except the one on the way to `keep` (relative to
// `from`), which becomes a folder whose entries are linked the same way.
void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& keep) {
    fs::create_directories(to);
    auto step = keep.begin();
    const fs::path first = step == keep.end() ? fs::path() : *step;
    fs::path rest;
    for (++step; step != keep.end(); ++step) rest /= *step;
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == first) {
            if (!rest.empty()) linkAllBut(entry.path(), to / name, rest);
            continue;
        }
        fs::create_symlink(entry.path(), to / name);
    }
}

} // namespace

GameAssets::GameAssets(const fs::path& fuzzed) : fuzzed_(fuzzed) {
    const fs::path real = fs::path(WM_SOURCE_DIR) / "assets";
    linkAllBut(real, folder_.path(), fs::path("scenes") / fuzzed);
}

void GameAssets::write(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::error_code ec;
    fs::last_write_time(file(), fs::file_time_type(fs::file_time_type::duration(++writes_)), ec);
}

void GameAssets::writeScene(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() / "scenes" / (name + ".yaml"), std::ios::trunc) << text;
}

} // namespace wm::fuzz
