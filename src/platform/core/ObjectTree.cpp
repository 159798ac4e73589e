/*
 * Owns a scene's objects and keeps each one's place among its siblings. Every change of place goes
 * through place and leaveSiblings, which keep siblingIndex_ equal to the object's position in its
 * parent's list or in the roots; `before` relies on that to compare objects without searching.
 * Removal only marks objects and unlinks the top one, so the memory stays owned and lookups can
 * still find what was destroyed.
 */
#include "platform/core/ObjectTree.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace wm {

namespace {
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The position a segment of digits names; a number too large to hold names no child.
std::size_t positionOf(std::string_view digits) {
    std::size_t index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // On overflow the largest value comes back, which fails the range check in find and so gives
    // the ordinary "no child" error.
    return error == std::errc() ? index : std::numeric_limits<std::size_t>::max();
}
} // namespace

ObjectTree::ObjectTree(Scene& scene) : scene_(scene) {}

ObjectTree::~ObjectTree() = default;

GameObject& ObjectTree::create(std::string name, GameObject* parent) {
    // Each object has its own heap allocation, so growth of owned_ never moves it and plain
    // pointers to it stay valid.
    owned_.push_back(std::make_unique<GameObject>(scene_, std::move(name), nextId_++));
    GameObject& object = *owned_.back();
    place(object, parent);
    return object;
}

void ObjectTree::attach(GameObject& object, GameObject* parent) {
    // Leaving first matters even under the same parent: attaching A again in [A, B, C] gives [B,
    // C, A], with the indices renumbered.
    detach(object);
    place(object, parent);
    ++orderVersion_;
    object.worldChanged();
}

std::vector<GameObject*> ObjectTree::remove(GameObject& object) {
    std::vector<GameObject*> removed;
    // Collecting has to come before marking, because collect skips destroyed objects and would
    // return nothing.
    collect(&object, removed);
    for (auto* o : removed) o->destroyed_ = true;
    // Only the top object is unlinked; those below stay in the child lists of their destroyed
    // parents.
    leaveSiblings(object);
    return removed;
}

void ObjectTree::place(GameObject& object, GameObject* parent) {
    object.parent_ = parent;
    auto& siblings = parent ? parent->children_ : roots_;
    object.siblingIndex_ = siblings.size();
    siblings.push_back(&object);
}

void ObjectTree::detach(GameObject& object) {
    leaveSiblings(object);
    object.parent_ = nullptr;
}

void ObjectTree::leaveSiblings(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto at = std::find(siblings.begin(), siblings.end(), &object);
    if (at == siblings.end()) return;
    // Everything after the gap moves down by one: taking B out of A0, B1, C2 leaves A0, C1.
    for (auto later = siblings.erase(at); later != siblings.end(); ++later) --(*later)->siblingIndex_;
}

bool ObjectTree::before(const GameObject& a, const GameObject& b) {
    auto depthOf = [](const GameObject& o) {
        std::size_t depth = 0;
        for (const GameObject* p = o.parent_; p; p = p->parent_) ++depth;
        return depth;
    };
    const std::size_t depthA = depthOf(a), depthB = depthOf(b);
    const GameObject* x = &a;
    const GameObject* y = &b;
    // Brings the deeper object up to the depth of the other. With depths 3 and 1, x climbs two
    // steps and y none; only one of the two loops ever runs.
    for (std::size_t d = depthA; d > depthB; --d) x = x->parent_;
    for (std::size_t d = depthB; d > depthA; --d) y = y->parent_;
    // One is the other or its ancestor: the ancestor comes first.
    if (x == y) return depthA < depthB;
    // Both climb together until they are siblings. Roots share the null parent, so the loop ends
    // there at the latest.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    return x->siblingIndex_ < y->siblingIndex_;
}

const GameObject* ObjectTree::destroyedChild(const GameObject* parent, std::string_view name) const {
    // Searched from the back, so among several matches the one made last wins, whatever the order
    // they were destroyed in.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        if ((*it)->destroyed() && (*it)->parent_ == parent && (*it)->name() == name) return it->get();
    return nullptr;
}

GameObject* ObjectTree::find(std::string_view path, std::string* error, const GameObject* base, Reach reach) const {
    auto fail = [&](std::string message) -> GameObject* {
        if (error) *error = std::move(message);
        return nullptr;
    };
    bool absolute = !path.empty() && path.front() == '/';
    if (!absolute && !base) return fail("path '" + std::string(path) + "' must start with '/'");
    const GameObject* current = absolute ? nullptr : base;
    std::size_t pos = absolute ? 1 : 0;
    // The bound includes path.size() so that an empty last segment is still seen: "/A/" ends at A,
    // and an empty path gives `base` itself.
    while (pos <= path.size()) {
        std::size_t next = path.find('/', pos);
        if (next == std::string_view::npos) next = path.size();
        std::string_view segment = path.substr(pos, next - pos);
        pos = next + 1;
        if (segment.empty() || segment == ".") {
            if (next == path.size()) break;
            continue;
        }
        if (segment == "..") {
            // A null `current` stands for the scene root. One ".." from a root object reaches it,
            // so "../Sibling" works among roots; a second one fails.
            if (!current) return fail("path '" + std::string(path) + "' goes above the scene root");
            current = current->parent();
            continue;
        }
        const auto& candidates = current ? current->children() : roots_;
        const GameObject* match = nullptr;
        int matches = 0;
        for (auto* c : candidates) {
            if (c->destroyed() || c->name() != segment) continue;
            if (!match) match = c;
            ++matches;
        }
        std::string where = current ? current->path() : std::string("the scene root");
        if (matches > 1)
            return fail("two objects named '" + std::string(segment) + "' under " + where + ": the path is ambiguous");
        // A name wins over a position: "2" first means a live child called "2", and only without
        // one the child at index 2, counting from 0.
        if (!match && allDigits(segment)) {
            std::size_t index = positionOf(segment);
            if (index < candidates.size()) match = candidates[index];
            else
                return fail("no child " + std::string(segment) + " under " + where + " (it has " +
                            std::to_string(candidates.size()) + ")");
        }
        if (!match && reach == Reach::AlsoDestroyed) match = destroyedChild(current, segment);
        if (!match) return fail("no object '" + std::string(segment) + "' under " + where);
        current = match;
        if (next == path.size()) break;
    }
    if (!current) return fail("path '" + std::string(path) + "' names no object");
    return const_cast<GameObject*>(current);
}

void ObjectTree::collect(GameObject* object, std::vector<GameObject*>& out) const {
    if (object->destroyed()) return;
    out.push_back(object);
    for (auto* c : object->children()) collect(c, out);
}

std::vector<GameObject*> ObjectTree::objects() const {
    std::vector<GameObject*> out;
    // owned_ counts destroyed objects too, so this is an upper bound and the walk never
    // reallocates.
    out.reserve(owned_.size());
    for (auto* r : roots_) collect(r, out);
    return out;
}

} // namespace wm
