#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Value.h"
#include "platform/scenefile/YamlCache.h"
#include "platform/scenefile/YamlFile.h"

namespace wm {

class Scene;
class GameObject;
class Component;
class ComponentRegistry;
class ComponentType;
struct FieldInfo;

// Fills a fresh scene from its file in two passes: first every object and component
// with its plain field values (prefabs expanded where they are placed), then every
// reference and binding, so that a value may name an object anywhere in the scene.
// Files are read through `files`, which may serve them parsed from an earlier load.
// Throws SceneFileError at the first fault.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, const ComponentRegistry& registry, std::filesystem::path scenesFolder, YamlCache& files);

    // Builds the objects of the scene file `path`; messages name it `shownName`.
    void build(const std::filesystem::path& path, const std::string& shownName);

private:
    // A value that names objects, converted once every object exists. Paths in it are
    // relative to `base` (the component's own object unless a `sets` gives it); with an
    // `index` it is that entry of a list field.
    struct Deferred {
        Component* component;
        const FieldInfo* field;
        const YamlNode* value;
        YAML::Mark mark;
        const std::string* file;
        std::string site;
        bool superseded = false;
        const GameObject* base = nullptr;
        std::optional<std::size_t> index;
    };
    // The `sets` of an object, applied once every object exists.
    struct Sets {
        GameObject* holder;
        const YamlNode* node;
        const std::string* file;
        std::string site;
    };

    // An object of a list of objects: one object, or a numbered placement (`count`).
    void readListedObject(const YamlNode& node, GameObject* parent, const std::string& file);
    // `prefabRoot`: the node is a prefab file's own object, which also carries the file's
    // format. `counted`: one copy of a numbered placement, whose `count` has been read.
    GameObject& readObject(const YamlNode& node, GameObject* parent, const std::string& file, bool prefabRoot = false,
                           bool counted = false);
    GameObject& placePrefab(const std::vector<MapEntry>& entries, GameObject* parent, const std::string& file);
    [[nodiscard]] const YamlNode& prefabDocument(const MapEntry& reference, const std::string& file, std::string& rel);
    // "prefab placed at FILE:L:C, in the prefab placed at ...": this placement and the ones around it.
    [[nodiscard]] std::string placedAt(const std::string& file, const MapEntry& reference) const;
    void applyObjectKeys(GameObject& object, const std::vector<MapEntry>& entries, const std::string& file);
    [[nodiscard]] std::string readTag(const MapEntry& entry, const std::string& file) const;
    void applyTransform(GameObject& object, const MapEntry& entry, const std::string& file);
    void addChildren(GameObject& object, const MapEntry& entry, const std::string& file);
    void addComponents(GameObject& object, const MapEntry& entry, const std::string& file);
    void addComponent(GameObject& object, const YamlNode& node, const std::string& file);
    void applyOverrides(GameObject& root, const MapEntry& entry, const std::string& file);
    void setValue(Component& component, const MapEntry& entry, const std::string& file);
    void defer(Component& component, const FieldInfo& field, const MapEntry& entry, const std::string& file);
    void applySets();
    void applySet(const Sets& sets, const MapEntry& entry);
    [[nodiscard]] const std::vector<Component*>& componentsOfClass(const ComponentType& type);
    void resolveDeferred();
    [[nodiscard]] Value resolvedEntry(const Deferred& d, const std::string& what) const;
    // The value of a deferred field, now that every object exists: references as any
    // value, a list of bindings binding by binding.
    [[nodiscard]] Value resolved(const Deferred& d) const;
    [[nodiscard]] Binding readBinding(const YamlNode& node, const GameObject& base, const std::string& file) const;

    [[nodiscard]] const ComponentType& componentType(const std::string& name, const std::string& file,
                                                     const YAML::Mark& mark) const;
    [[nodiscard]] Component& componentOn(GameObject& object, const ComponentType& type, const std::string& file,
                                         const YAML::Mark& mark) const;
    [[nodiscard]] const std::vector<YamlNode>& sequence(const MapEntry& entry, const std::string& file,
                                                        std::string_view what) const;
    // A value of `entry` converted to `type`; `what` heads the message on failure.
    [[nodiscard]] Value readValue(const FieldType& type, const MapEntry& entry, const GameObject* base,
                                  const std::string& file, const std::string& what) const;
    [[nodiscard]] const std::string& fileName(std::string name);
    // Throws the fault, naming the prefab placements it lies in.
    [[noreturn]] void fail(const std::string& file, const YAML::Mark& mark, const std::string& message) const;

    Scene& scene_;
    const ComponentRegistry& registry_;
    std::filesystem::path scenesFolder_;
    YamlCache& files_;
    std::deque<std::string> fileNames_;           // stable, Deferred points at them
    std::map<std::string, YamlDocument> prefabs_; // by path relative to the scenes folder
    std::vector<std::string> prefabStack_;        // prefabs being expanded, outermost first
    std::string site_;                            // placedAt() of the prefab being expanded
    std::vector<Deferred> deferred_;
    std::map<std::pair<Component*, std::string>, std::size_t> deferredIndex_;
    std::deque<YamlNode> numbered_; // the copies of numbered placements, stable for Deferred
    std::vector<Sets> sets_;
    // Where a `sets` gave each field (and list entry) its value: a second one is a fault.
    std::map<std::tuple<Component*, std::string, std::size_t>, std::string> setBy_;
    std::map<const ComponentType*, std::vector<Component*>> componentsByClass_; // filled by the first class-wide set
};

} // namespace wm
