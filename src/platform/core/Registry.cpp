/*
 * Stores the descriptions of component classes and answers lookups by name, by C++ class and by
 * argument count, alongside declared tags and counts. Registration runs through registryOf: the
 * set it is given calls add, which builds a type, gives it the "enabled" field, lets the class
 * reflect its own members and passes it to insert. byName_ owns the types, while byClass_ merely
 * points at them.
 */
#include "platform/core/Registry.h"

#include <stdexcept>

namespace wm {

std::unique_ptr<Component> ComponentType::create() const {
    auto c = create_();
    // The component keeps a pointer to this description, so the description must outlive it.
    c->type_ = this;
    return c;
}

const FieldInfo* ComponentType::field(std::string_view name) const {
    // The first match wins, and "enabled" is added before a class's own fields. The pointer leads
    // into the vector, so a later addField can invalidate it.
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<const OperationInfo*> ComponentType::operations(std::string_view name) const {
    std::vector<const OperationInfo*> out;
    for (auto& op : operations_)
        if (op.name == name) out.push_back(&op);
    return out;
}

const OperationInfo* ComponentType::operation(std::string_view name, std::size_t argumentCount) const {
    // The count must match exactly: asking for 1 argument does not find an overload that takes 0.
    for (auto& op : operations_)
        if (op.name == name && op.arguments.size() == argumentCount) return &op;
    return nullptr;
}

ComponentRegistry::ComponentRegistry() = default;

void ComponentRegistry::addEnabledField(ComponentType& type) {
    type.addField({"enabled",
                   {ValueKind::Bool},
                   [](const Component& c) { return Value(c.enabled()); },
                   [](Component& c, const Value& v) { c.setEnabled(*v.get<bool>()); }});
}

ComponentType& ComponentRegistry::insert(std::unique_ptr<ComponentType> type, const std::type_info& cls) {
    auto existing = byName_.find(type->name());
    if (existing != byName_.end()) return *existing->second; // registering twice is harmless
    // Taken before the move below; moving the unique_ptr leaves the type at its address, so this
    // reference and the pointer in byClass_ stay valid.
    auto& ref = *type;
    byClass_[std::type_index(cls)] = &ref;
    byName_.emplace(ref.name(), std::move(type));
    return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::typeOf(const std::type_info& cls) const {
    auto it = byClass_.find(std::type_index(cls));
    return it == byClass_.end() ? nullptr : it->second;
}

ComponentRegistry registryOf(const ComponentSet& classes) {
    ComponentRegistry registry;
    classes(registry);
    return registry;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    // The map is ordered, so types come out by name, not in order of registration.
    for (auto& [name, type] : byName_) out.push_back(type.get());
    return out;
}

void ComponentRegistry::addTags(std::span<const TagInfo> tags) {
    // The key is a view of the tag's name, whose characters must outlive the registry. Tags ahead
    // of a duplicate stay added when this throws.
    for (const TagInfo& tag : tags)
        if (!tags_.emplace(tag.name, tag).second)
            throw std::logic_error("tag '" + std::string(tag.name) + "' is declared twice");
}

const TagInfo* ComponentRegistry::tag(std::string_view name) const {
    auto it = tags_.find(name);
    return it == tags_.end() ? nullptr : &it->second;
}

std::vector<TagInfo> ComponentRegistry::tags() const {
    std::vector<TagInfo> all;
    for (const auto& [name, tag] : tags_) all.push_back(tag);
    return all;
}

void ComponentRegistry::addCount(std::string name, int value) {
    if (!counts_.emplace(name, value).second) throw std::logic_error("count '" + name + "' is declared twice");
}

std::optional<int> ComponentRegistry::count(std::string_view name) const {
    auto it = counts_.find(name);
    if (it == counts_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ComponentRegistry::countNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : counts_) names.push_back(name);
    return names;
}

void ComponentRegistry::startScene() const {
    // Resets run in name order, so one cannot rely on a class registered earlier having been reset
    // first.
    for (const auto& [name, type] : byName_) type->startScene();
}

} // namespace wm
