#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace wm {

class Component;

// The live components of one class, in scene order, as Scene::active hands them out: a
// view of the scene's own list, read before anything runs that may show, hide, enable
// or disable components (which changes the list).
template <class T> class ActiveView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(std::vector<Component*>::const_iterator at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        std::vector<Component*>::const_iterator at_;
    };

    explicit ActiveView(const std::vector<Component*>& items) : items_(&items) {}

    [[nodiscard]] Iterator begin() const { return Iterator(items_->begin()); }
    [[nodiscard]] Iterator end() const { return Iterator(items_->end()); }
    [[nodiscard]] std::size_t size() const { return items_->size(); }
    [[nodiscard]] bool empty() const { return items_->empty(); }
    [[nodiscard]] T* operator[](std::size_t index) const { return static_cast<T*>((*items_)[index]); }

private:
    const std::vector<Component*>* items_;
};

} // namespace wm
