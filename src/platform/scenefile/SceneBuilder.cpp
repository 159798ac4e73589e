/*
 * Builds a scene from its file in two passes, because a reference may name an object that is
 * written later. The first pass creates objects and components depth first, splices in prefab
 * files, sets plain fields at once and records reference fields in `deferred_` and `sets` blocks
 * in `sets_`. Once the whole tree stands, applySets runs the recorded blocks, which may add more
 * deferred values, and resolveDeferred converts what is left. The records hold addresses of nodes,
 * file names and objects, so these must stay in place until build ends. `site_` carries the chain
 * of prefab placements that fail appends to messages, and each later pass restores it from the
 * record.
 */
#include "platform/scenefile/SceneBuilder.h"

#include <charconv>
#include <cstdint>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"
#include "platform/scenefile/NodeValue.h"
#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/ScenePaths.h"

namespace wm {

namespace {
constexpr const char* kDefaultTag = "Untagged";
// Valid layers are 0 to 31. The message in applyObjectKeys spells that range out, so it has to
// change together with this number.
constexpr int kLayerCount = 32;
constexpr std::string_view kNumberMark = "{n}"; // the number of a numbered placement

std::vector<std::string> fieldNames(const ComponentType& type) {
    std::vector<std::string> names;
    for (const auto& f : type.fields()) names.push_back(f.name);
    return names;
}

std::vector<std::string> operationNames(const ComponentType& type) {
    std::vector<std::string> names;
    for (const auto& op : type.allOperations()) names.push_back(op.name);
    return names;
}

// The entries of a prefab file's object without the file's version (checked with the
// file).
std::vector<MapEntry> withoutFormat(const std::vector<MapEntry>& entries) {
    std::vector<MapEntry> kept;
    for (const auto& entry : entries)
        if (entry.key != kFormatKey) kept.push_back(entry);
    return kept;
}

// This is the one field shape that resolved reads through readBinding; other types go through
// parseValueNode.
bool isBindingList(const FieldType& type) {
    return type.kind == ValueKind::List && type.element && type.element->kind == ValueKind::Binding;
}
} // namespace

SceneBuilder::SceneBuilder(Scene& scene, const ComponentRegistry& registry, std::filesystem::path scenesFolder,
                           YamlCache& files)
    : scene_(scene), registry_(registry), scenesFolder_(std::move(scenesFolder)), files_(files) {}

// The records and caches filled here are not cleared at the end, so a builder serves a single
// build.
void SceneBuilder::build(const std::filesystem::path& path, const std::string& shownName) {
    const std::string& file = fileName(shownName);
    // Held until build returns, since both later steps read nodes through addresses recorded
    // during the first.
    YamlDocument document = files_.read(path, file);
    const YamlNode& root = *document;
    auto entries = readMap(root, file, "a scene");
    checkFormat(entries, root, file);
    rejectUnknownKeys(entries, file, {kFormatKey, "objects"});
    const MapEntry* objects = findEntry(entries, "objects");
    // The key is required, but its list may be empty, which gives a scene without objects.
    if (!objects) fail(file, root.mark(), "a scene needs 'objects', the list of its root objects");
    for (const auto& node : sequence(*objects, file, "a list of objects")) readListedObject(node, nullptr, file);
    // The order matters: applySets needs every object in place and may append to or supersede
    // entries of `deferred_`, so it has to finish before these are resolved.
    applySets();
    resolveDeferred();
}

// --- First pass: objects and components --------------------------------------------------

// With `count: NAME` the object is placed once for each number from 1 to the number the
// game declares under NAME (ComponentRegistry::addCount), in order, `{n}` in its keys and
// values standing for the number.
void SceneBuilder::readListedObject(const YamlNode& node, GameObject* parent, const std::string& file) {
    // A value equal to entryCount() means that no `count` key was found; the loop stops at the
    // first one.
    std::size_t count = node.entryCount();
    for (std::size_t i = 0; i < node.entryCount() && count == node.entryCount(); ++i)
        if (node.key(i).isScalar() && node.key(i).scalar() == "count") count = i;
    if (count == node.entryCount()) {
        readObject(node, parent, file);
        return;
    }
    MapEntry entry{"count", node.key(count).mark(), node.value(count)};
    std::string name = readText(entry, file);
    std::optional<int> number = registry_.count(name);
    if (!number)
        fail(file, entry.valueMark(), "unknown count '" + name + "'" + didYouMean(name, registry_.countNames()));
    // With 3 declared under the name, `Slot{n}` becomes Slot1, Slot2 and Slot3; with 0 nothing is
    // placed. The copies are kept in `numbered_` and not as temporaries, because later passes
    // still read the nodes recorded from them.
    for (int n = 1; n <= *number; ++n)
        readObject(numbered_.emplace_back(node.replaced(kNumberMark, std::to_string(n))), parent, file, false, true);
}

GameObject& SceneBuilder::readObject(const YamlNode& node, GameObject* parent, const std::string& file, bool prefabRoot,
                                     bool counted) {
    auto entries = readMap(node, file, "an object");
    // The version key is legal at a prefab file's root, but the key checks below would refuse it,
    // so it is taken out first.
    if (prefabRoot) entries = withoutFormat(entries);
    // readListedObject has dealt with `count` by now. In the root of a prefab file, which does not
    // come through that method, the key stays and applyObjectKeys refuses it.
    if (counted) {
        std::vector<MapEntry> kept;
        for (const auto& entry : entries)
            if (entry.key != "count") kept.push_back(entry);
        entries = std::move(kept);
    }
    // Decided before the key check, because a placement allows another set of keys and needs no
    // name of its own.
    if (findEntry(entries, "prefab")) return placePrefab(entries, parent, file);
    rejectUnknownKeys(
        entries, file,
        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "count", "sets"});
    if (!findEntry(entries, "name")) fail(file, node.mark(), "an object needs a name");
    // Created with an empty name, which applyObjectKeys then fills in; the check above guarantees
    // that the key is there.
    GameObject& object = scene_.createObject({}, parent);
    object.tag = kDefaultTag;
    applyObjectKeys(object, entries, file);
    // Children come after all of the object's own keys, wherever `children` stands in the file.
    if (auto* children = findEntry(entries, "children")) addChildren(object, *children, file);
    return object;
}

// The prefab's own object comes first; then the keys beside `prefab` change its root,
// `overrides` sets fields inside it, and `children` are appended to its root.
GameObject& SceneBuilder::placePrefab(const std::vector<MapEntry>& entries, GameObject* parent,
                                      const std::string& file) {
    rejectUnknownKeys(entries, file,
                      {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                       "children", "overrides", "count", "sets"});
    const MapEntry& reference = *findEntry(entries, "prefab");
    std::string rel;
    const YamlNode& document = prefabDocument(reference, file, rel);

    // The outer site is kept in a local so that nested placements unwind one level at a time.
    std::string outerSite = site_;
    site_ = placedAt(file, reference);
    prefabStack_.push_back(rel);
    // The prefab is read under its own file name, so a fault inside it points into that file. When
    // its root is itself a placement, readObject leads back here one level deeper, with `rel` on
    // the stack to catch a cycle.
    GameObject& root = readObject(document, parent, fileName((scenesFolder_ / rel).string()), true);
    prefabStack_.pop_back();
    site_ = outerSite;

    // Runs with the outer site restored, since these keys belong to the placing file. Values
    // written here replace the prefab's, while `components` adds to those the root already has.
    applyObjectKeys(root, entries, file);
    // Overrides are applied before the placement's own children are added, so their paths are
    // looked up among the prefab's objects only.
    if (auto* overrides = findEntry(entries, "overrides")) applyOverrides(root, *overrides, file);
    if (auto* children = findEntry(entries, "children")) addChildren(root, *children, file);
    return root;
}

const YamlNode& SceneBuilder::prefabDocument(const MapEntry& reference, const std::string& file, std::string& rel) {
    std::string written = readText(reference, file);
    if (!isPrefabPath(written))
        fail(file, reference.valueMark(),
             "prefab path '" + written + "' must stay inside the scenes folder (no leading '/', no '..', no '\\')");
    // Normalizing makes different spellings one key for the stack and the cache:
    // "props/./lamp.yaml" becomes "props/lamp.yaml".
    rel = std::filesystem::path(written).lexically_normal().generic_string();
    // Checked before the cache, which would otherwise hand out the same document again and let the
    // recursion run without end. With x, a, b on the stack and a wanted again, the message shows
    // "a -> b -> a" and leaves out x.
    for (std::size_t i = 0; i < prefabStack_.size(); ++i) {
        if (prefabStack_[i] != rel) continue;
        std::string chain;
        for (std::size_t j = i; j < prefabStack_.size(); ++j) chain += prefabStack_[j] + " -> ";
        fail(file, reference.valueMark(), "prefab cycle: " + chain + rel);
    }
    // A prefab is loaded and its format checked on first use only; later placements share the
    // document.
    if (auto cached = prefabs_.find(rel); cached != prefabs_.end()) return *cached->second;
    std::error_code ec;
    std::filesystem::path path = scenesFolder_ / rel;
    // With `ec` given, a file system error makes the test false and is reported as a missing file
    // instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        fail(file, reference.valueMark(), "no prefab file '" + rel + "' in " + scenesFolder_.string());
    try {
        const std::string& prefabFile = fileName(path.string());
        YamlDocument prefab = files_.read(path, prefabFile);
        checkFormat(readMap(*prefab, prefabFile, "an object"), *prefab, prefabFile);
        // `prefabs_` keeps the document, so the returned node stays valid after this call for the
        // records that point into it.
        return *prefabs_.emplace(rel, std::move(prefab)).first->second;
    } catch (const SceneFileError& e) {
        // `site_` does not name this placement yet when the file is loaded, so the placement is
        // added to the message here.
        throw SceneFileError(std::string(e.what()) + " (in the " + placedAt(file, reference) + ")");
    }
}

std::string SceneBuilder::placedAt(const std::string& file, const MapEntry& reference) const {
    // The innermost placement comes first, followed by the chain that was current before it.
    return "prefab placed at " + location(file, reference.keyMark) + (site_.empty() ? "" : ", in the " + site_);
}

// Name, tag, layer, active flag, transform and components, in the order written.
void SceneBuilder::applyObjectKeys(GameObject& object, const std::vector<MapEntry>& entries, const std::string& file) {
    // Keys without a branch here, such as `children`, `prefab` and `overrides`, are passed over:
    // the callers handle them. Only keys that are written change the object, which lets
    // placePrefab use this on a finished root.
    for (const auto& entry : entries) {
        if (entry.key == "name") {
            std::string name = readText(entry, file);
            // Paths separate names with '/', so a name holding one could not be told from two
            // segments.
            if (name.empty() || name.find('/') != std::string::npos)
                fail(file, entry.valueMark(), "an object name must be a non-empty text without '/'");
            object.setName(std::move(name));
        } else if (entry.key == "tag") {
            object.tag = readTag(entry, file);
        } else if (entry.key == "layer") {
            // The temporary Value lives until the end of the statement, so the number must be
            // copied out here and the pointer from get not kept.
            int layer = *readValue({ValueKind::Int}, entry, nullptr, file, "layer").get<int>();
            if (layer < 0 || layer >= kLayerCount)
                fail(file, entry.valueMark(), "layer " + std::to_string(layer) + " is outside 0..31");
            object.layer = layer;
        } else if (entry.key == "active") {
            object.setActive(*readValue({ValueKind::Bool}, entry, nullptr, file, "active").get<bool>());
        } else if (entry.key == "components") {
            addComponents(object, entry, file);
        } else if (entry.key == "sets") {
            // Only recorded, as the objects it names may not exist yet. `file` is stored by
            // address and so has to be a string that came from fileName.
            sets_.push_back({&object, &entry.value, &file, site_});
        } else if (entry.key == "count") {
            fail(file, entry.keyMark,
                 "'count' places an object of a list of objects (children, objects) once per number");
        } else if (entry.key == "position" || entry.key == "rotation" || entry.key == "scale") {
            applyTransform(object, entry, file);
        }
    }
}

// A tag is "Untagged" or one that the game declares (ComponentRegistry::addTags).
std::string SceneBuilder::readTag(const MapEntry& entry, const std::string& file) const {
    std::string tag = readText(entry, file);
    // The default tag is accepted without asking the registry, and is added to the suggestions for
    // the same reason.
    if (tag == kDefaultTag || registry_.tag(tag)) return tag;
    std::vector<std::string> names{kDefaultTag};
    for (const TagInfo& known : registry_.tags()) names.emplace_back(known.name);
    fail(file, entry.valueMark(), "unknown tag '" + tag + "'" + didYouMean(tag, names));
}

// Position, rotation (Euler degrees) and scale take three numbers; scale also one.
void SceneBuilder::applyTransform(GameObject& object, const MapEntry& entry, const std::string& file) {
    // One number scales all three axes alike: `scale: 2` gives (2, 2, 2).
    if (entry.key == "scale" && entry.value.isScalar()) {
        float s = readValue({ValueKind::Float}, entry, nullptr, file, "scale").number();
        object.setLocalScale({s, s, s});
        return;
    }
    // Checked here because the vector conversion also accepts two numbers and sets z to 0, which
    // would turn a scale of [2, 2] into one that is flat in z.
    if (!entry.value.isSequence() || entry.value.size() != 3) {
        std::string got =
            entry.value.isSequence() ? std::to_string(entry.value.size()) + " entries" : describeNode(entry.value);
        fail(file, entry.valueMark(), entry.key + ": expected [x, y, z], got " + got);
    }
    Vec3 v = *readValue({ValueKind::Vector}, entry, nullptr, file, entry.key).get<Vec3>();
    if (entry.key == "position") object.setLocalPosition(v);
    else if (entry.key == "rotation") object.setLocalRotation(Quat::fromEuler(v));
    else object.setLocalScale(v);
}

void SceneBuilder::addChildren(GameObject& object, const MapEntry& entry, const std::string& file) {
    for (const auto& node : sequence(entry, file, "a list of objects")) readListedObject(node, &object, file);
}

void SceneBuilder::addComponents(GameObject& object, const MapEntry& entry, const std::string& file) {
    for (const auto& node : sequence(entry, file, "a list of components")) addComponent(object, node, file);
}

void SceneBuilder::addComponent(GameObject& object, const YamlNode& node, const std::string& file) {
    auto entries = readMap(node, file, "a component");
    // The type is looked up before any field is set, so it may stand anywhere in the component's
    // map.
    const MapEntry* typeEntry = findEntry(entries, "type");
    if (!typeEntry) fail(file, node.mark(), "a component needs a type");
    const ComponentType& type = componentType(readText(*typeEntry, file), file, typeEntry->valueMark());
    // Attached to its object before the fields are read, because setValue uses the component's
    // type and its object as the base of paths.
    Component& component = object.addComponent(type.create(), type);
    // The type entry is recognised by its address in `entries`, so the vector must not change
    // between the lookup and this loop.
    for (const auto& entry : entries)
        if (&entry != typeEntry) setValue(component, entry, file);
}

// Keys `[relative/path/]Component.field`, or `relative/path/active` for the active flag of
// an object inside the copy; the path from the prefab's root.
void SceneBuilder::applyOverrides(GameObject& root, const MapEntry& entry, const std::string& file) {
    for (const auto& e : readMap(entry.value, file, "'overrides'")) {
        // "Arm/Hand/Sprite.color" splits into the path "Arm/Hand" and the member "Sprite.color";
        // "Sprite.color" alone has the path "." and means the prefab's root.
        std::size_t slash = e.key.rfind('/');
        std::string path = slash == std::string::npos ? "." : e.key.substr(0, slash);
        std::string member = slash == std::string::npos ? e.key : e.key.substr(slash + 1);
        // `active` counts as the flag only after a path. For the root itself, the `active` key
        // beside `prefab` does the same job, and a bare `active` here is refused for having no
        // dot.
        bool activeFlag = slash != std::string::npos && member == "active";
        std::size_t dot = member.find('.');
        if (!activeFlag && (dot == std::string::npos || dot == 0 || dot + 1 == member.size()))
            fail(file, e.keyMark, "override '" + e.key + "' should be [path/]Component.field or path/active");
        if (path.starts_with('/'))
            fail(file, e.keyMark, "override '" + e.key + "': the path is relative to the prefab's root");
        std::string error;
        GameObject* target = scene_.find(path, &error, &root);
        if (!target) fail(file, e.keyMark, "override '" + e.key + "': " + error);
        if (activeFlag) {
            target->setActive(*readValue({ValueKind::Bool}, e, nullptr, file, e.key).get<bool>());
            continue;
        }
        const ComponentType& type = componentType(member.substr(0, dot), file, e.keyMark);
        // Going through setValue lets an override of a reference supersede the prefab's deferred
        // value. Its paths start at the component's own object, not at the object that holds the
        // placement.
        setValue(componentOn(*target, type, file, e.keyMark), {member.substr(dot + 1), e.keyMark, e.value}, file);
    }
}

// Plain values are set now; references and bindings wait for the second pass.
void SceneBuilder::setValue(Component& component, const MapEntry& entry, const std::string& file) {
    const FieldInfo* field = component.type().field(entry.key);
    if (!field)
        fail(file, entry.keyMark,
             "unknown field '" + entry.key + "' of " + component.type().name() +
                 didYouMean(entry.key, fieldNames(component.type())));
    // Such a value may name an object further down the file, so converting it now could fail on a
    // correct scene.
    if (refersToObjects(field->type)) return defer(component, *field, entry, file);
    field->set(component, readValue(field->type, entry, &component.gameObject(), file,
                                    component.type().name() + "." + field->name));
}

// A later value for the same field (a prefab override) supersedes the earlier one.
void SceneBuilder::defer(Component& component, const FieldInfo& field, const MapEntry& entry, const std::string& file) {
    auto key = std::make_pair(&component, entry.key);
    // The old record is marked and not erased, because `deferredIndex_` holds positions in
    // `deferred_` and erasing would shift them. If the prefab's value is record 4 and the override
    // record 9, record 4 is skipped and the index then gives 9.
    if (auto earlier = deferredIndex_.find(key); earlier != deferredIndex_.end())
        deferred_[earlier->second].superseded = true;
    deferredIndex_[key] = deferred_.size();
    // The current site goes into the record, as a fault in this value only shows in the second
    // pass, when `site_` has moved on.
    deferred_.push_back({&component, &field, &entry.value, entry.valueMark(), &file, site_, false, nullptr, {}});
}

// --- What an object sets elsewhere ---------------------------------------------------------

// Every object exists now: each `sets` gives fields of components elsewhere in the scene
// their values, after the values written beside those components.
void SceneBuilder::applySets() {
    for (const Sets& sets : sets_) {
        // Faults in this block must name the prefab placement it was written in, not the last one
        // that was read.
        site_ = sets.site;
        for (const auto& entry : readMap(*sets.node, *sets.file, "'sets'")) applySet(sets, entry);
    }
    site_.clear();
}

// A key `/path/Component.field` sets the field of that object's component, `Component.field`
// that field of every component of the class in the scene; `field[i]` sets entry i of a
// list of references (the list grows to hold it). References are relative to the object
// that sets them. Two values for one field (or entry) are a fault.
void SceneBuilder::applySet(const Sets& sets, const MapEntry& entry) {
    const std::string& file = *sets.file;
    std::string key = entry.key;
    std::optional<std::size_t> index;
    // "Door.targets[2]" gives index 2 and leaves the key "Door.targets".
    if (std::size_t open = key.find('['); open != std::string::npos) {
        std::size_t value = 0;
        // Parsing must stop exactly at the closing bracket, which has to be the last character.
        // This refuses "[]", "[2x]", "[2" and "[-1]", the last because an unsigned number takes no
        // minus sign.
        auto [end, ec] = std::from_chars(key.data() + open + 1, key.data() + key.size(), value);
        if (ec != std::errc() || end != key.data() + key.size() - 1 || key.back() != ']')
            fail(file, entry.keyMark, "'" + entry.key + "': a list entry is written field[0], field[1], ...");
        index = value;
        key.resize(open);
    }
    std::size_t slash = key.rfind('/');
    std::string member = slash == std::string::npos ? key : key.substr(slash + 1);
    std::size_t dot = member.find('.');
    // A key with a path has to start with '/': unlike the references in its value, a target is not
    // looked up relative to the object that sets it.
    if (dot == std::string::npos || dot == 0 || dot + 1 == member.size() ||
        (slash != std::string::npos && key[0] != '/'))
        fail(file, entry.keyMark, "'" + entry.key + "' should be /path/Component.field or Component.field");
    const ComponentType& type = componentType(member.substr(0, dot), file, entry.keyMark);
    std::string fieldName = member.substr(dot + 1);
    const FieldInfo* field = type.field(fieldName);
    if (!field)
        fail(file, entry.keyMark,
             "unknown field '" + fieldName + "' of " + type.name() + didYouMean(fieldName, fieldNames(type)));
    // Lists of bindings are left out, so they can only be set as a whole.
    bool referenceList =
        field->type.kind == ValueKind::List && field->type.element &&
        (field->type.element->kind == ValueKind::Object || field->type.element->kind == ValueKind::Component);
    if (index && !referenceList)
        fail(file, entry.keyMark, "'" + entry.key + "': only an entry of a list of references can be set alone");

    std::vector<Component*> targets;
    if (slash != std::string::npos) {
        std::string error;
        GameObject* object = scene_.find(key.substr(0, slash), &error, nullptr);
        if (!object) fail(file, entry.keyMark, "'" + entry.key + "': " + error);
        // A path means one component, so componentOn refuses an object that has two of the class,
        // whereas the form without a path reaches both.
        targets.push_back(&componentOn(*object, type, file, entry.keyMark));
    } else {
        targets = componentsOfClass(type);
        if (targets.empty()) fail(file, entry.keyMark, "'" + entry.key + "': the scene has no " + type.name());
    }

    for (Component* target : targets) {
        // SIZE_MAX stands for the field as a whole. Entries 0 and 1 of one list are therefore
        // separate slots, and two `sets` blocks can each fill one of them.
        auto slot = std::make_tuple(target, fieldName, index.value_or(SIZE_MAX));
        std::string here = location(file, entry.keyMark);
        if (auto earlier = setBy_.find(slot); earlier != setBy_.end())
            fail(file, entry.keyMark,
                 target->gameObject().path() + "'s " + type.name() + "." + fieldName + " is set twice: also at " +
                     earlier->second);
        setBy_.emplace(slot, here);
        if (!refersToObjects(field->type)) {
            // The value is converted anew for each target, with the object that holds the `sets`
            // as the base.
            field->set(*target, readValue(field->type, entry, sets.holder, file, type.name() + "." + fieldName));
            continue;
        }
        // A whole value replaces the one written beside the component, so that record is dropped.
        // A single entry leaves it alone, because the list has to be resolved first and is then
        // changed.
        if (!index)
            if (auto earlier = deferredIndex_.find({target, fieldName}); earlier != deferredIndex_.end())
                deferred_[earlier->second].superseded = true;
        // Appended behind the records of the first pass, so an entry set this way finds the list
        // already filled when its turn comes.
        deferred_.push_back({target, field, &entry.value, entry.valueMark(), &file, site_, false, sets.holder, index});
    }
}

// Every component of the class in the scene, in scene order: found in one walk of the tree
// for all the sets that name a class.
const std::vector<Component*>& SceneBuilder::componentsOfClass(const ComponentType& type) {
    // The index is filled on the first call and not refreshed, so this must not be called before
    // all objects and components have been created.
    if (componentsByClass_.empty())
        for (GameObject* object : scene_.objects())
            for (const auto& c : object->components()) componentsByClass_[&c->type()].push_back(c.get());
    // A static empty list gives the reference something lasting to point to when the scene has no
    // component of the class.
    static const std::vector<Component*> none;
    auto found = componentsByClass_.find(&type);
    return found == componentsByClass_.end() ? none : found->second;
}

// --- Second pass: references and bindings ------------------------------------------------

void SceneBuilder::resolveDeferred() {
    // Records run in the order they were made, which entries of lists depend on: each one reads
    // the field as the earlier records left it.
    for (const auto& d : deferred_) {
        if (d.superseded) continue;
        site_ = d.site;
        if (!d.index) {
            d.field->set(*d.component, resolved(d));
            continue;
        }
        Value::List list = d.field->get(*d.component).get<Value::List>()
                               ? *d.field->get(*d.component).get<Value::List>()
                               : Value::List{};
        Value none = d.field->type.element->kind == ValueKind::Object ? Value(static_cast<GameObject*>(nullptr))
                                                                      : Value(static_cast<Component*>(nullptr));
        // Gaps are filled with null references of the element's kind: setting entry 3 of a list of
        // one gives four entries, with 1 and 2 null. A list that is already long enough keeps its
        // size.
        if (list.size() <= *d.index) list.resize(*d.index + 1, none);
        list[*d.index] = resolvedEntry(d, d.component->type().name() + "." + d.field->name);
        d.field->set(*d.component, Value(std::move(list)));
    }
    site_.clear();
}

Value SceneBuilder::resolvedEntry(const Deferred& d, const std::string& what) const {
    // A value from a `sets` block has its own base, the object that holds the block; otherwise
    // paths start at the component's object.
    const GameObject& base = d.base ? *d.base : d.component->gameObject();
    return readValue(*d.field->type.element, {d.field->name, d.mark, *d.value}, &base, *d.file, what);
}

Value SceneBuilder::resolved(const Deferred& d) const {
    const FieldType& type = d.field->type;
    std::string what = d.component->type().name() + "." + d.field->name;
    const GameObject& base = d.base ? *d.base : d.component->gameObject();
    // Bindings are maps, which parseValueNode does not take, so a list of them is read here entry
    // by entry.
    if (!isBindingList(type)) return readValue(type, {d.field->name, d.mark, *d.value}, &base, *d.file, what);
    if (!d.value->isSequence())
        fail(*d.file, d.mark,
             what + " expects a list of bindings ({target, call, arg}), got " + describeNode(*d.value));
    Value::List bindings;
    for (const auto& node : d.value->elements()) bindings.emplace_back(readBinding(node, base, *d.file));
    return bindings;
}

// `target` is the object with the component, `call` is Component.operation, and the
// optional `arg` is of the operation's argument type. Paths are relative to `base`, the
// object that holds the binding.
Binding SceneBuilder::readBinding(const YamlNode& node, const GameObject& base, const std::string& file) const {
    auto entries = readMap(node, file, "a binding");
    rejectUnknownKeys(entries, file, {"target", "call", "arg"});
    const MapEntry* targetEntry = findEntry(entries, "target");
    const MapEntry* callEntry = findEntry(entries, "call");
    const MapEntry* argEntry = findEntry(entries, "arg");
    if (!targetEntry || !callEntry) fail(file, node.mark(), "a binding needs a target and a call");

    std::string error;
    // Looked up in the finished tree, which is why bindings are always deferred.
    GameObject* target = scene_.find(readText(*targetEntry, file), &error, &base);
    if (!target) fail(file, targetEntry->valueMark(), "binding target: " + error);

    std::string call = readText(*callEntry, file);
    std::size_t dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
        fail(file, callEntry->valueMark(), "call '" + call + "' should be Component.operation");
    const ComponentType& type = componentType(call.substr(0, dot), file, callEntry->valueMark());
    std::string name = call.substr(dot + 1);
    auto overloads = type.operations(name);
    if (overloads.empty())
        fail(file, callEntry->valueMark(),
             type.name() + " has no operation '" + name + "'" + didYouMean(name, operationNames(type)));
    // Operations may be overloaded, and whether `arg` is written chooses between them: one
    // argument with it, none without.
    const OperationInfo* operation = type.operation(name, argEntry ? 1 : 0);
    if (!operation && argEntry) fail(file, argEntry->keyMark, call + " takes no argument");
    // There are overloads but none without arguments, so the first one has an argument whose type
    // the message can show.
    if (!operation)
        fail(file, callEntry->valueMark(),
             call + " needs an argument (" + overloads.front()->arguments.front().describe() + ")");

    Binding binding{&componentOn(*target, type, file, targetEntry->valueMark()), operation, {}};
    // Converted to the type the chosen operation declares; a reference passed as argument starts
    // from `base`, as the target does.
    if (argEntry)
        binding.arguments.push_back(
            readValue(operation->arguments.front(), *argEntry, &base, file, "argument of " + call));
    return binding;
}

// --- Helpers ------------------------------------------------------------------------------

const ComponentType& SceneBuilder::componentType(const std::string& name, const std::string& file,
                                                 const YAML::Mark& mark) const {
    if (const ComponentType* type = registry_.find(name)) return *type;
    std::vector<std::string> names;
    for (const auto* t : registry_.all()) names.push_back(t->name());
    // There is no return after this because fail always throws; readTag ends the same way.
    fail(file, mark, "unknown component type '" + name + "'" + didYouMean(name, names));
}

Component& SceneBuilder::componentOn(GameObject& object, const ComponentType& type, const std::string& file,
                                     const YAML::Mark& mark) const {
    Component* found = nullptr;
    for (const auto& c : object.components()) {
        if (c->type().name() != type.name()) continue;
        // The search goes on after the first match just to find a second: picking one silently
        // would make the result depend on the order of the components.
        if (found) fail(file, mark, object.path() + " has two " + type.name() + " components: which one is meant?");
        found = c.get();
    }
    if (!found) fail(file, mark, object.path() + " has no " + type.name());
    return *found;
}

const std::vector<YamlNode>& SceneBuilder::sequence(const MapEntry& entry, const std::string& file,
                                                    std::string_view what) const {
    if (!entry.value.isSequence())
        fail(file, entry.valueMark(),
             "'" + entry.key + "' expects " + std::string(what) + ", got " + describeNode(entry.value));
    return entry.value.elements();
}

Value SceneBuilder::readValue(const FieldType& type, const MapEntry& entry, const GameObject* base,
                              const std::string& file, const std::string& what) const {
    Value out;
    std::string error;
    // Starts at the value itself; parseValueNode moves it to the offending element inside a
    // sequence, so the message points there.
    YAML::Mark where = entry.valueMark();
    if (!parseValueNode(scene_, type, entry.value, base, out, error, where)) fail(file, where, what + ": " + error);
    return out;
}

const std::string& SceneBuilder::fileName(std::string name) {
    // Each name is stored once and callers keep its address in their records, so `fileNames_` has
    // to be a container that leaves its elements in place as it grows.
    for (const auto& known : fileNames_)
        if (known == name) return known;
    return fileNames_.emplace_back(std::move(name));
}

void SceneBuilder::fail(const std::string& file, const YAML::Mark& mark, const std::string& message) const {
    // Faults outside a prefab have an empty site and keep the plain message.
    throw SceneFileError(file, mark, site_.empty() ? message : message + " (in the " + site_ + ")");
}

} // namespace wm
