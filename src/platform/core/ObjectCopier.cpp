/*
 * Duplicates part of a scene tree in two passes. The first walks the original depth first, makes a
 * counterpart for each object and its components, and records each pair in a map. The second
 * rewrites references that lead into the original tree and leaves the others alone; it needs the
 * whole map, since a field may refer to an object that is copied later. The map lasts for one
 * call, while the copiedFrom_ mark stays on the copy for counting.
 */
#include "platform/core/ObjectCopier.h"

#include <functional>

#include "platform/core/ObjectTree.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
using ComponentRemap = std::function<Component*(Component*)>;

// Points references into the original tree at the copy's counterparts.
Value remapValue(const Value& v, const ComponentRemap& remapComponent,
                 const std::map<const GameObject*, GameObject*>& mapping, bool& changed) {
    if (auto* o = v.get<GameObject*>()) {
        auto it = mapping.find(*o);
        if (it != mapping.end()) {
            changed = true;
            return Value(it->second);
        }
    } else if (auto* c = v.get<Component*>()) {
        Component* r = remapComponent(*c);
        if (r != *c) {
            changed = true;
            return Value(r);
        }
    } else if (auto* binding = v.get<Binding>()) {
        Binding out{remapComponent(binding->target), binding->operation, {}};
        changed = changed || out.target != binding->target;
        // Arguments can hold references too, even nested ones. `changed` is only ever set here,
        // never cleared, so one hit anywhere makes the caller write the whole field back.
        for (auto& a : binding->arguments) out.arguments.push_back(remapValue(a, remapComponent, mapping, changed));
        return Value(std::move(out));
    } else if (auto* list = v.get<Value::List>()) {
        Value::List out;
        for (auto& e : *list) out.push_back(remapValue(e, remapComponent, mapping, changed));
        return Value(std::move(out));
    }
    return v;
}
} // namespace

ObjectCopier::ObjectCopier(ObjectTree& tree) : tree_(tree) {}

GameObject& ObjectCopier::copy(const GameObject& original, GameObject* parent) {
    Mapping mapping;
    // Made in its place at once: no object that has a place moves, so orders kept in
    // scene order stay as they are.
    GameObject& copy = copyTree(original, parent, mapping);
    // Only the top object gets the suffix; the children keep their names, so relative paths inside
    // the copy still work.
    copy.name_ = original.name() + "(Clone)";
    copy.copiedFrom_ = const_cast<GameObject*>(&original);
    // Until placed, the copy stands where the original stands in the world.
    if (parent) {
        // copyTree took over the original's local transform, which under another parent would land
        // elsewhere in the world. With no parent, local and world are the same, so the other
        // branch writes the local values directly.
        copy.setPosition(original.position());
        copy.setRotation(original.rotation());
    } else {
        copy.setLocalPosition(original.position());
        copy.setLocalRotation(original.rotation());
    }
    remapReferences(mapping);
    return copy;
}

int ObjectCopier::liveCopies(const GameObject& original) const {
    int n = 0;
    for (auto& o : tree_.everyObject())
        if (o->copiedFrom_ == &original && !o->destroyed()) ++n;
    return n;
}

GameObject& ObjectCopier::copyTree(const GameObject& original, GameObject* parent, Mapping& mapping) {
    GameObject& copy = tree_.create(original.name(), parent);
    mapping[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active_ = original.active_;
    copy.transform_ = original.transform_; // a new object: its world transform is worked out when read
    for (auto& c : original.components()) {
        auto fresh = c->type().create();
        // "enabled" is left out because its setter goes through setEnabled; the flag is copied
        // directly below. References copied here still point into the original tree until
        // remapReferences runs.
        for (auto& f : c->type().fields())
            if (f.name != "enabled") f.set(*fresh, f.get(*c));
        fresh->enabled_ = c->enabled_;
        fresh->destroyed_ = c->destroyed_; // kept so the copy's components pair with the original's
        fresh->object_ = &copy;
        copy.components_.push_back(std::move(fresh));
    }
    for (auto* child : original.children()) copyTree(*child, &copy, mapping);
    return copy;
}

void ObjectCopier::remapReferences(const Mapping& mapping) {
    ComponentRemap remapComponent = [&](Component* c) -> Component* {
        if (!c) return c;
        // A component is matched by its index on its object: the third one on the original becomes
        // the third one on the copy. This relies on copyTree adding them in the same order and
        // skipping none.
        auto it = mapping.find(&c->gameObject());
        if (it == mapping.end()) return c;
        const auto& src = c->gameObject().components();
        for (std::size_t i = 0; i < src.size(); ++i)
            if (src[i].get() == c) return it->second->components()[i].get();
        return c;
    };
    for (auto& [from, to] : mapping) {
        for (std::size_t i = 0; i < from->components().size(); ++i) {
            Component& src = *from->components()[i];
            Component& dst = *to->components()[i];
            for (auto& f : dst.type().fields()) {
                bool changed = false;
                Value v = remapValue(f.get(dst), remapComponent, mapping, changed);
                // Writing back only what changed keeps setters from running a second time for
                // nothing.
                if (changed) f.set(dst, v);
            }
            dst.copyUnlistedState(src, remapComponent);
        }
    }
}

} // namespace wm
