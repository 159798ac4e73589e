/*
 * Follows a parsed reference through the scene to the object, component or field value it names.
 * resolve() finds the start and then applies the steps in order, each working on the Referent the
 * one before it produced. A Referent that stands for a component also carries its object, so later
 * steps can go on from either. A reference inside '@(...)' is resolved the same way first. A
 * lookup that finds nothing, or cannot tell which of several is meant, throws PlaytestFailure with
 * the reason instead of returning null.
 */
#include "ReferenceResolver.h"

#include "PlaytestFailure.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/scenefile/ClosestName.h"

namespace wm {

namespace {
// Being noreturn, it can end functions that return a reference and have nothing to return.
[[noreturn]] void nothing(const std::string& text, const std::string& why) {
    throw PlaytestFailure("reference '" + text + "' resolves to nothing: " + why);
}

// The order is that of the objects, then of the components on each; `Type#N` counts in this order.
// The name must match exactly.
std::vector<Component*> componentsNamed(const std::vector<GameObject*>& objects, const std::string& typeName) {
    std::vector<Component*> out;
    for (auto* o : objects)
        for (auto& c : o->components())
            if (c->type().name() == typeName) out.push_back(c.get());
    return out;
}

// A field holding an object or a component stands for it.
void standFor(Referent& r) {
    if (auto* o = r.value.get<GameObject*>()) {
        r.object = *o;
    } else if (auto* c = r.value.get<Component*>(); c && *c) {
        r.component = *c;
        r.object = &(*c)->gameObject();
    }
}

std::string describeField(const Referent& r) {
    return "'" + r.text + "' is " + r.value.describe() + " (" + r.type.describe() + ")";
}
} // namespace

Referent ReferenceResolver::resolve(const Reference& reference) const {
    const auto& steps = reference.steps;
    // Each partial result is named by the text up to the step that follows it.
    auto textUpTo = [&](std::size_t i) {
        return i < steps.size() ? reference.text.substr(0, steps[i].at) : reference.text;
    };
    Referent r = startOf(reference);
    r.text = textUpTo(0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A step returns a fresh Referent without text, so the name has to be set after it.
        r = step(r, steps[i], reference.text);
        r.text = textUpTo(i + 1);
    }
    return r;
}

Referent ReferenceResolver::startOf(const Reference& reference) const {
    Referent r;
    switch (reference.start) {
    case Reference::Start::Path: r.object = &findObject(reference.path, nullptr, reference.text); break;
    case Reference::Start::Volume: r.object = &volumeOf(reference); break;
    case Reference::Start::Component:
        r.component = &componentOfType(reference);
        r.object = &r.component->gameObject();
        break;
    }
    return r;
}

GameObject& ReferenceResolver::volumeOf(const Reference& reference) const {
    std::size_t made = volumes_.size();
    if (reference.volume == 0) {
        // `$volume` is strictly the last one made: if its scene is gone, an earlier volume that
        // still exists is not used instead.
        if (made == 0 || !volumes_.back())
            nothing(reference.text, "no trigger volume in this scene (contact REF tag \"TAG\" makes one)");
        return *volumes_.back();
    }
    if (reference.volume > made)
        nothing(reference.text, "this file has made " + std::to_string(made) + " trigger volume" +
                                    (made == 1 ? "" : "s") + " so far (contact REF tag \"TAG\" makes one)");
    // Volumes whose scene is gone keep their place as null, so a number means the same volume for
    // the whole file.
    GameObject* volume = volumes_[reference.volume - 1];
    if (!volume) nothing(reference.text, "its scene is no longer loaded");
    return *volume;
}

Component& ReferenceResolver::componentOfType(const Reference& reference) const {
    // Checked first so that a misspelt class name is told apart from a known class with no
    // component in the scene.
    if (!registry_.find(reference.typeName)) {
        std::vector<std::string> names;
        for (const auto* t : registry_.all()) names.push_back(t->name());
        nothing(reference.text,
                "unknown component class '" + reference.typeName + "'" + didYouMean(reference.typeName, names));
    }
    switch (reference.pick) {
    case Reference::Pick::Only: {
        auto all = componentsNamed(scene_.objects(), reference.typeName);
        if (all.size() != 1)
            nothing(reference.text, "expected one " + reference.typeName + " in the scene, found " +
                                        (all.empty() ? std::string("none") : std::to_string(all.size())));
        return *all.front();
    }
    case Reference::Pick::Nth: {
        auto all = componentsNamed(scene_.objects(), reference.typeName);
        // Positions count from 0: with three components, #0 to #2 are valid and #3 fails.
        if (reference.nth >= all.size())
            nothing(reference.text, "the scene has " + std::to_string(all.size()) + " " + reference.typeName +
                                        ", so none at position " + std::to_string(reference.nth));
        return *all[reference.nth];
    }
    case Reference::Pick::OnPath: return componentOn(findObject(reference.path, nullptr, reference.text), reference);
    // The inner reference may name an object, a component or a field holding either, since
    // objectOf reduces them all to an object. If it fails, the error quotes the inner text alone.
    case Reference::Pick::OnReference: return componentOn(objectOf(resolve(*reference.on)), reference);
    }
    nothing(reference.text, "unknown kind of reference");
}

Component& ReferenceResolver::componentOn(GameObject& object, const Reference& reference) const {
    auto all = componentsNamed({&object}, reference.typeName);
    if (all.empty()) nothing(reference.text, object.path() + " has no " + reference.typeName);
    // Two components of one class on the same object cannot be told apart by `Type@`; `Type#N` can
    // still pick one.
    if (all.size() > 1)
        nothing(reference.text, object.path() + " has " + std::to_string(all.size()) + " " + reference.typeName +
                                    " components: which one is meant?");
    return *all.front();
}

Referent ReferenceResolver::step(const Referent& from, const ReferenceStep& s, const std::string& text) const {
    // Starts empty, so a step to a child or parent drops the component: in "Button/Label.x" the
    // field is sought on every component of Label, not on the Button.
    Referent r;
    switch (s.kind) {
    case ReferenceStep::Kind::Field: {
        Component& owner = componentWithField(from, s.name);
        // When the reference already names a component, componentWithField returns it without
        // looking for the field, so a missing field is reported here.
        const FieldInfo& field = fieldOf(owner, s.name, text);
        r.isField = true;
        r.value = field.get(owner);
        r.type = field.type;
        r.owner = &owner;
        break;
    }
    case ReferenceStep::Kind::Entry: {
        const auto* list = from.isField ? from.value.get<Value::List>() : nullptr;
        if (!list)
            nothing(text,
                    "'" + from.text + "' is not a list field, so it has no entry [" + std::to_string(s.entry) + "]");
        if (s.entry >= list->size())
            nothing(text, "'" + from.text + "' has " + std::to_string(list->size()) + " entries, so no entry [" +
                              std::to_string(s.entry) + "]");
        r.isField = true;
        // The list lives in `from`, so the result must be a separate Referent for the entry to be
        // read while the list still exists. An entry that is itself a list can be indexed again.
        r.value = (*list)[s.entry];
        r.type = from.type.element ? *from.type.element : FieldType{};
        r.owner = from.owner;
        break;
    }
    case ReferenceStep::Kind::Child: r.object = &findObject(s.name, &objectOf(from), text); break;
    case ReferenceStep::Kind::Parent: {
        GameObject& child = objectOf(from);
        r.object = child.parent();
        if (!r.object) nothing(text, child.path() + " is at the scene root, so it has no parent");
        break;
    }
    }
    // After the switch, so that list entries holding an object or component can be followed just
    // like plain fields.
    standFor(r);
    return r;
}

GameObject& ReferenceResolver::findObject(std::string_view path, const GameObject* base,
                                          const std::string& text) const {
    std::string error;
    GameObject* object = scene_.find(path, &error, base, reach_);
    if (!object) nothing(text, error);
    return *object;
}

GameObject& ReferenceResolver::objectOf(const Referent& r) {
    // A field of another kind, such as a number, has an owner but no object. A step to a child
    // from it is therefore refused rather than taken from the owner's object.
    if (r.object) return *r.object;
    if (r.isField && (r.value.kind() == ValueKind::Object || r.value.kind() == ValueKind::Component))
        nothing(r.text, "the field is none");
    if (r.isField) throw PlaytestFailure("expected an object, found " + describeField(r));
    nothing(r.text, "it names no object");
}

// A named component is used as it is; otherwise the object's components are searched and exactly
// one must have the field. All matches are gathered before deciding, so that the error can list
// them.
Component& ReferenceResolver::componentWithField(const Referent& r, std::string_view field) {
    if (r.component) return *r.component;
    GameObject& object = objectOf(r);
    std::vector<Component*> owners;
    std::string names;
    for (auto& c : object.components()) {
        if (!c->type().field(field)) continue;
        owners.push_back(c.get());
        names += (names.empty() ? "" : ", ") + c->type().name();
    }
    if (owners.empty())
        nothing(r.text + "." + std::string(field),
                "no component on " + object.path() + " has a field '" + std::string(field) + "'");
    if (owners.size() > 1)
        nothing(r.text + "." + std::string(field), "several components on " + object.path() + " have a field '" +
                                                       std::string(field) + "' (" + names + "): name one, as Type@" +
                                                       object.path() + "." + std::string(field));
    return *owners.front();
}

// Unlike componentWithField, this also checks a component that was named outright. A component
// with several operations of this name counts once; which of them to run is not decided here.
Component& ReferenceResolver::componentWithOperation(const Referent& r, std::string_view operation) {
    std::string name(operation);
    if (r.component) {
        if (!r.component->type().operations(name).empty()) return *r.component;
        std::vector<std::string> names;
        for (const auto& op : r.component->type().allOperations()) names.push_back(op.name);
        nothing(r.text + "." + name,
                r.component->type().name() + " has no operation '" + name + "'" + didYouMean(name, names));
    }
    GameObject& object = objectOf(r);
    std::vector<Component*> owners;
    for (auto& c : object.components())
        if (!c->type().operations(name).empty()) owners.push_back(c.get());
    if (owners.size() != 1)
        nothing(r.text + "." + name, std::string(owners.empty() ? "no component" : "several components") + " on " +
                                         object.path() + " " + (owners.empty() ? "has" : "have") + " an operation '" +
                                         name + "'" + (owners.empty() ? "" : ": name one, as Type@" + object.path()));
    return *owners.front();
}

const FieldInfo& ReferenceResolver::fieldOf(const Component& component, std::string_view field,
                                            const std::string& where) {
    // The list of names is built only after the lookup has failed, to suggest a close one.
    if (const FieldInfo* f = component.type().field(field)) return *f;
    std::vector<std::string> names;
    for (const auto& f : component.type().fields()) names.push_back(f.name);
    nothing(where, component.type().name() + " has no field '" + std::string(field) + "'" + didYouMean(field, names));
}

} // namespace wm
