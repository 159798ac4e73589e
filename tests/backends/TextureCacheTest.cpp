#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/TextureCache.h"
#include "platform/scripted/MemoryLog.h"

namespace wm {
namespace {

// Scenes name textures; a name may pick a file in the textures folder or below it, never
// one outside (values set while playing are not checked by the scene loader).
TEST(TextureCache, ANameOnlyPicksAFileInsideTheTexturesFolder) {
    const std::filesystem::path folder = "/game/assets/textures";
    EXPECT_EQ(textureFileFor(folder, "grass"), folder / "grass.png");
    EXPECT_EQ(textureFileFor(folder, "bark/birch.jpg"), folder / "bark" / "birch.jpg");
    const std::vector<std::string> refused{"", "/etc/hostname", "../grass", "bark/../../x", "..\\x", "a\\b", ".."};
    for (const auto& name : refused) EXPECT_EQ(textureFileFor(folder, name), std::nullopt) << name;

    MemoryLog log;
    TextureCache cache(folder, log);
    EXPECT_EQ(cache.get("/etc/hostname"), nullptr);
    EXPECT_EQ(cache.get("/etc/hostname"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << "reported once";
    EXPECT_NE(log.lines.front().find("'/etc/hostname' is not a path inside the textures folder"), std::string::npos)
        << log.lines.front();
}

} // namespace
} // namespace wm
