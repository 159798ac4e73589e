#pragma once

// A copy of the game's assets folder for a fuzz target, made of links to the real files,
// in which one file is the fuzzed input: the scenes of the game load as they are, with
// the input where that file stands.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "progress/TempFolder.h"

namespace wm::fuzz {

class GameAssets {
public:
    // `fuzzed`, under assets/scenes: its folders are made as folders of links, so that the
    // input never reaches the real file.
    explicit GameAssets(const std::filesystem::path& fuzzed);

    // Writes the input where the fuzzed file stands, with a modification time of its own,
    // so that a loader that keeps parsed files reads it again.
    void write(const std::uint8_t* data, std::size_t size);
    // Writes a scene file of the fuzz target's own.
    void writeScene(const std::string& name, const std::string& text) const;

    [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }
    [[nodiscard]] std::filesystem::path file() const { return folder_.path() / "scenes" / fuzzed_; }

private:
    test::TempFolder folder_;
    std::filesystem::path fuzzed_;
    long writes_ = 0;
};

} // namespace wm::fuzz
