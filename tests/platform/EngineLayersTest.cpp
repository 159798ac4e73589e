// The engine's layers include downwards only: the core knows none of the layers built on
// it, the world and the UI stand on the core (the UI on the world too), the scene files
// on the core, and only the engine front above them knows them all. Nothing in the
// engine includes the game, the saved progress or a backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace wm {
namespace {

namespace fs = std::filesystem;

// The folders of src/platform, each with the folders it may include ("" is the
// helpers at the top of src/platform: Format, Utf8).
const std::map<std::string, std::set<std::string>> kMayInclude{
    {"core", {"core", ""}},
    {"world", {"world", "core", ""}},
    {"ui", {"ui", "world", "core", ""}},
    {"scenefile", {"scenefile", "core", ""}},
    {"scripted", {"scripted", "core", ""}},
    {"engine", {"engine", "ui", "world", "scenefile", "core", ""}},
};

// The layer folder of an included "platform/..." path ("" for a file at the top).
std::string layerOf(const std::string& include) {
    auto rest = include.substr(std::string("platform/").size());
    auto slash = rest.find('/');
    return slash == std::string::npos ? "" : rest.substr(0, slash);
}

TEST(EngineLayers, EachLayerIncludesOnlyTheLayersBelowIt) {
    const fs::path root = fs::path(WM_SOURCE_DIR) / "src" / "platform";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), root);
        std::string layer = relative.has_parent_path() ? relative.begin()->string() : "";
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        ++files;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            std::string target = match[1];
            std::string where = "src/platform/" + relative.string() + ":" + std::to_string(number) + ": ";
            if (!target.starts_with("platform/")) {
                faults.push_back(where + "includes \"" + target + "\", outside the engine");
                continue;
            }
            if (layer.empty()) continue; // the helpers and the engine's component list at the top
            auto allowed = kMayInclude.find(layer);
            ASSERT_NE(allowed, kMayInclude.end()) << "a layer folder this test does not know: " << layer;
            if (!allowed->second.contains(layerOf(target)))
                faults.push_back(where + layer + " includes \"" + target + "\"");
        }
    }
    EXPECT_GT(files, 100) << "the engine's files were found";
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }();
}

} // namespace
} // namespace wm
