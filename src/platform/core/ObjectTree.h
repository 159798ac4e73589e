#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace wm {

class Scene;

// Which objects a path passes through: the live ones, or also, where no live one has the
// name, those destroyed since the scene began, found where they stood.
enum class Reach { Live, AlsoDestroyed };

// The objects of one scene and their places: it owns every object made in the scene
// (destroyed ones too, so pointers to them never dangle until the scene ends), keeps the
// roots and each object's children in order, resolves paths and walks the tree in scene
// order (depth first, a parent before its children). Its Scene calls it at any time; it
// never calls a lifecycle hook.
class ObjectTree {
public:
    explicit ObjectTree(Scene& scene);
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;
    ~ObjectTree();

    // A new object, last among the children of `parent` (the roots when nullptr).
    GameObject& create(std::string name, GameObject* parent);
    // Moves `object` to the end of `parent`'s children (the roots when nullptr); its
    // local transform is left as it is. Its world transform is then worked out anew.
    void attach(GameObject& object, GameObject* parent);
    // Takes `object` and everything under it out of the scene for good: each is marked
    // destroyed and `object` leaves its parent's children, keeping its parent (parent()
    // and path() still say where it stood). Returns them in scene order.
    std::vector<GameObject*> remove(GameObject& object);

    [[nodiscard]] const std::vector<GameObject*>& roots() const { return roots_; }
    // Every object made in the scene, in the order made, destroyed ones included.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& everyObject() const { return owned_; }
    // See Scene::find.
    [[nodiscard]] GameObject* find(std::string_view path, std::string* error, const GameObject* base,
                                   Reach reach) const;
    // Every live object in scene order.
    [[nodiscard]] std::vector<GameObject*> objects() const;
    // Whether `a` comes before `b` in scene order (depth first, a parent before its
    // children, siblings in order). Both must be live objects of this tree. Costs a walk
    // up from each to where their branches meet.
    [[nodiscard]] static bool before(const GameObject& a, const GameObject& b);
    // Counts the moves of objects that already had a place (attach): orders worked out
    // with `before` under one count hold until the count changes. Objects made or
    // removed keep the order of all the others.
    [[nodiscard]] std::uint64_t orderVersion() const { return orderVersion_; }
    // Calls `visit(GameObject&)` on every shown object in scene order; `visit` must not
    // change the tree.
    template <class Visit> void forEachShown(Visit visit) const {
        std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
        while (!stack.empty()) {
            GameObject& object = *stack.back();
            stack.pop_back();
            if (!object.activeSelf() || object.destroyed()) continue;
            visit(object);
            for (auto it = object.children().rbegin(); it != object.children().rend(); ++it) stack.push_back(*it);
        }
    }

private:
    // Puts a parentless object last among the children of `parent` (the roots when nullptr).
    void place(GameObject& object, GameObject* parent);
    void detach(GameObject& object);
    void leaveSiblings(GameObject& object);
    // The newest destroyed object of that name that stood under `parent` (nullptr: the root).
    [[nodiscard]] const GameObject* destroyedChild(const GameObject* parent, std::string_view name) const;
    void collect(GameObject* object, std::vector<GameObject*>& out) const;

    Scene& scene_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::uint64_t nextId_ = 1;
    std::uint64_t orderVersion_ = 0;
};

} // namespace wm
