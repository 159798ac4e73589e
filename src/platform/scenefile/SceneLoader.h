#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneSource.h"
#include "platform/scenefile/YamlCache.h"

namespace wm {

// Loads scenes from the YAML files of an assets folder: `scenes/NAME.yaml`, with the
// build indices of `scenes/build.yaml` and prefabs from files under `scenes/`. Every
// name a file uses is checked against the engine's component registry; the first fault stops
// the load with "FILE:LINE:COLUMN: what is wrong". Each file is parsed once a run
// while it stays unchanged (see YamlCache).
class SceneLoader : public SceneSource {
public:
    // Reads the build list at once; a fault in it is kept in `buildListError` and
    // returned by every `load`.
    explicit SceneLoader(std::filesystem::path assets, YamlCache::ReadAhead readAhead = YamlCache::kPlatformReadAhead);

    // The scene of the build list called `name`, or the file scenes/NAME.yaml. Names
    // with '/', '\' or ".." are refused.
    [[nodiscard]] std::unique_ptr<Scene> load(std::string_view name, SceneHost& host, std::string& error) override;
    // The scene of any file, named after the file; prefabs still come from scenes/.
    [[nodiscard]] std::unique_ptr<Scene> loadFile(const std::filesystem::path& file, SceneHost& host,
                                                  std::string& error);

    [[nodiscard]] std::optional<std::string> nameOf(int buildIndex) const override;
    [[nodiscard]] int indexOf(std::string_view name) const override;

    // Starts reading the files of every scene of the build list, and of the prefabs they
    // place, on a worker thread (or in steps where there are no threads), so that a scene a
    // player goes to later is only built when it loads (see YamlCache). Loads go on as
    // before meanwhile and never wait for it.
    void readAhead();
    // Reads the next file of a reading ahead in steps; nothing on a worker.
    void continueReadingAhead() { files_.continueReadingAhead(); }
    // Waits until the files read ahead are all in (a benchmark's untimed set-up).
    void finishReadingAhead() { files_.finishReadingAhead(); }
    // The scene names by build index.
    [[nodiscard]] const std::vector<std::string>& buildList() const { return buildList_; }
    // The fault of scenes/build.yaml, or empty.
    [[nodiscard]] const std::string& buildListError() const { return buildListError_; }
    [[nodiscard]] const std::filesystem::path& scenesFolder() const { return scenesFolder_; }
    // The files parsed so far.
    [[nodiscard]] const YamlCache& files() const { return files_; }

private:
    void readBuildList();
    [[nodiscard]] std::unique_ptr<Scene> build(std::string name, const std::filesystem::path& file, SceneHost& host,
                                               std::string& error);

    std::filesystem::path scenesFolder_;
    std::vector<std::string> buildList_;
    std::string buildListError_;
    YamlCache files_;
};

} // namespace wm
