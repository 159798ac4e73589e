/*
 * Turns a scene name or a file path into a built Scene, and reports failure as a null pointer plus
 * an error text. The build list is read once, at construction; its order gives each listed scene
 * its index, which lookups by name and by number share. Loading by name checks the list and the
 * name first, loading by path skips both checks, and the two meet in one build step that runs a
 * SceneBuilder over the shared file cache. Reading ahead hands that cache the listed scenes and a
 * function that finds the prefabs a document places.
 */
#include "platform/scenefile/SceneLoader.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/scenefile/SceneBuilder.h"
#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/ScenePaths.h"
#include "platform/scenefile/YamlFile.h"

namespace wm {

SceneLoader::SceneLoader(std::filesystem::path assets, YamlCache::ReadAhead readAhead)
    : scenesFolder_(std::move(assets) / "scenes"), files_(readAhead) {
    readBuildList();
}

// scenes: [Loading, MainMenu, ...], each a scene name, each once.
void SceneLoader::readBuildList() {
    std::filesystem::path path = scenesFolder_ / "build.yaml";
    std::string file = path.string();
    // A SceneFileError does not leave the constructor: it is kept as text, and load() returns it
    // on every call. loadFile() never looks at it, so a scene can still be opened by path when the
    // build list is faulty.
    try {
        YamlDocument document = readYamlFile(path, file);
        const YamlNode& root = *document;
        auto entries = readMap(root, file, "the build list");
        checkFormat(entries, root, file);
        rejectUnknownKeys(entries, file, {kFormatKey, "scenes"});
        const MapEntry* scenes = findEntry(entries, "scenes");
        if (!scenes || !scenes->value.isSequence())
            throw SceneFileError(file, scenes ? scenes->valueMark() : root.mark(),
                                 "the build list needs 'scenes', a list of scene names");
        for (const auto& node : scenes->value.elements()) {
            std::string name = node.isScalar() ? node.scalar() : std::string();
            if (!isSceneName(name))
                throw SceneFileError(file, node.mark(),
                                     "a scene name must be a file name without '/', '\\' or '..', got " +
                                         describeNode(node));
            // Searches the entries accepted so far, so the mark in the message is that of the
            // second mention.
            if (indexOf(name) >= 0) throw SceneFileError(file, node.mark(), "scene '" + name + "' is listed twice");
            buildList_.push_back(std::move(name));
        }
    } catch (const SceneFileError& e) {
        // Drops the names read before the fault, so that indexOf(), nameOf() and readAhead() see
        // an empty list and not half of one.
        buildList_.clear();
        buildListError_ = e.what();
    }
}

std::unique_ptr<Scene> SceneLoader::load(std::string_view name, SceneHost& host, std::string& error) {
    if (!buildListError_.empty()) {
        error = buildListError_;
        return nullptr;
    }
    if (!isSceneName(name)) {
        error = "scene name '" + std::string(name) + "' must be a file name without '/', '\\' or '..'";
        return nullptr;
    }
    std::filesystem::path file = scenesFolder_ / (std::string(name) + ".yaml");
    std::error_code ec;
    // A listed scene goes on to the build without this check, even if its file is absent. An
    // unlisted one needs an existing file and is built with index -1. With `ec` the test reports a
    // file system error as false and does not throw.
    if (indexOf(name) < 0 && !std::filesystem::is_regular_file(file, ec)) {
        error = "no scene '" + std::string(name) + "': it is not in the build list and there is no " + file.string();
        return nullptr;
    }
    return build(std::string(name), file, host, error);
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::filesystem::path& file, SceneHost& host, std::string& error) {
    // The scene is named after the file: "tmp/Arena.yaml" becomes "Arena", and takes that name's
    // index if the build list has it, wherever the file lies.
    return build(file.stem().string(), file, host, error);
}

namespace {
constexpr std::string_view kNumberMark = "{n}";

// The file of a placed prefab; a numbered placement's (`levels/Level{n}.yaml`) are the files
// of its numbers that exist, from 1 on: reading ahead is a guess, the load checks the count.
void addPrefabFiles(const std::string& written, const std::filesystem::path& scenesFolder,
                    std::vector<std::filesystem::path>& out) {
    auto file = [&](const std::string& rel) {
        return scenesFolder / std::filesystem::path(rel).lexically_normal().generic_string();
    };
    std::size_t mark = written.find(kNumberMark);
    if (mark == std::string::npos) {
        out.push_back(file(written));
        return;
    }
    for (int n = 1;; ++n) {
        // Starts from the written path each time, because `mark` is an offset into it. Only the
        // first mark is replaced.
        std::string rel = written;
        rel.replace(mark, kNumberMark.size(), std::to_string(n));
        std::error_code ec;
        // The first gap ends the search: with Level1, Level2 and Level4 present, only 1 and 2 are
        // added.
        if (!std::filesystem::is_regular_file(file(rel), ec)) break;
        out.push_back(file(rel));
    }
}

// The files of the prefabs that a scene or prefab document places, wherever they stand in
// it. Runs on the reading-ahead worker: it only walks the document.
void collectPrefabs(const YamlNode& node, const std::filesystem::path& scenesFolder,
                    std::vector<std::filesystem::path>& out) {
    for (const auto& item : node.elements()) collectPrefabs(item, scenesFolder, out);
    for (std::size_t i = 0; i < node.entryCount(); ++i) {
        const YamlNode& key = node.key(i);
        const YamlNode& value = node.value(i);
        // A placement adds file paths without opening them, so prefabs nested in the placed file
        // are not found by this walk. Any other value is searched further down.
        if (key.isScalar() && key.scalar() == "prefab" && value.isScalar() && isPrefabPath(value.scalar()))
            addPrefabFiles(value.scalar(), scenesFolder, out);
        else collectPrefabs(value, scenesFolder, out);
    }
}
} // namespace

void SceneLoader::readAhead() {
    std::vector<std::filesystem::path> scenes;
    for (const std::string& name : buildList_) scenes.push_back(scenesFolder_ / (name + ".yaml"));
    // The folder is captured by copy, so the function needs nothing from the loader when the
    // worker runs it.
    files_.readAhead(std::move(scenes), [folder = scenesFolder_](const YamlNode& document) {
        std::vector<std::filesystem::path> prefabs;
        collectPrefabs(document, folder, prefabs);
        return prefabs;
    });
}

std::optional<std::string> SceneLoader::nameOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return std::nullopt;
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

// Gives the position from 0, or -1 for a name that is not listed.
int SceneLoader::indexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::unique_ptr<Scene> SceneLoader::build(std::string name, const std::filesystem::path& file, SceneHost& host,
                                          std::string& error) {
    // Must come before the name is moved into the scene.
    int index = indexOf(name);
    auto scene = std::make_unique<Scene>(std::move(name), index, host);
    try {
        // The builder lives only for this statement. If it throws, the partly filled scene is
        // destroyed on return and the caller gets just the message; on success `error` is left as
        // it was.
        SceneBuilder(*scene, host.registry(), scenesFolder_, files_).build(file, file.string());
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return scene;
}

} // namespace wm
