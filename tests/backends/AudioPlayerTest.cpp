#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../progress/TempFolder.h"
#include "backends/sdl/AudioPlayer.h"

namespace wm {
namespace {

// Scenes name recordings; only a plain file name may pick one, and only inside the
// sounds folder.
TEST(AudioPlayer, ARecordingIsAPlainFileInTheSoundsFolder) {
    test::TempFolder folder;
    std::filesystem::path sounds = folder.path() / "sounds";
    std::filesystem::create_directories(sounds / "sub");
    for (auto file :
         {sounds / "neigh.wav", sounds / "wind.ogg", sounds / "sub" / "deep.wav", folder.path() / "out.wav"})
        std::ofstream(file) << "RIFF";

    EXPECT_EQ(recordingFor(sounds, "neigh"), sounds / "neigh.wav");
    EXPECT_EQ(recordingFor(sounds, "wind"), sounds / "wind.ogg");
    const std::vector<std::string> refused{"",       "missing", "sub", "sub/deep",
                                           "../out", "..\\out", "..",  (folder.path() / "out").string()};
    for (const auto& clip : refused) EXPECT_EQ(recordingFor(sounds, clip), std::nullopt) << clip;
}

} // namespace
} // namespace wm
