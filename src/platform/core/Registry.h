#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/TagInfo.h"
#include "platform/core/Value.h"

namespace wm {

// A scene field of a component type: its name, declared type and accessors.
struct FieldInfo {
    std::string name;
    FieldType type;
    std::function<Value(const Component&)> get;
    // The value has already been checked against `type` (the loader and runner convert).
    std::function<void(Component&, const Value&)> set;
    // A game-wide (static) field: one value shared by every component of the class, and
    // by every scene; get and set ignore the component they are given.
    bool gameWide = false;
};

// A public operation: bound to buttons, called by name after a delay, from the runner.
// Operations of one name may be overloaded by argument count (0 or 1).
struct OperationInfo {
    std::string name;
    std::vector<FieldType> arguments; // empty or one entry
    std::function<void(Component&, std::span<const Value>)> call;
};

// The phases of the frame whose hook a component class has its own body for; the frame
// visits a component only in those (ComponentLists). A type made by hand takes part in all.
struct FramePhases {
    bool start = true;
    bool physicsUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

// The phases of class C, told at compile time: a member pointer to a hook names the class
// that declares it, which is Component itself when neither C nor a base between overrides it.
template <class C> [[nodiscard]] constexpr FramePhases framePhasesOf() {
    return {!std::is_same_v<decltype(&C::start), decltype(&Component::start)>,
            !std::is_same_v<decltype(&C::physicsUpdate), decltype(&Component::physicsUpdate)>,
            !std::is_same_v<decltype(&C::update), decltype(&Component::update)>,
            !std::is_same_v<decltype(&C::lateUpdate), decltype(&Component::lateUpdate)>};
}

// Everything the engine knows of one component class, declared once next to the class
// by its static `reflect` function.
class ComponentType {
public:
    ComponentType(std::string name, std::function<std::unique_ptr<Component>()> create, FramePhases phases = {})
        : name_(std::move(name)), create_(std::move(create)), phases_(phases) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::unique_ptr<Component> create() const;
    [[nodiscard]] const std::vector<FieldInfo>& fields() const { return fields_; }
    [[nodiscard]] const FieldInfo* field(std::string_view name) const;
    // Every overload of the operation, or empty.
    [[nodiscard]] std::vector<const OperationInfo*> operations(std::string_view name) const;
    // The overload taking `argumentCount` arguments, or nullptr.
    [[nodiscard]] const OperationInfo* operation(std::string_view name, std::size_t argumentCount) const;
    [[nodiscard]] const std::vector<OperationInfo>& allOperations() const { return operations_; }
    [[nodiscard]] const FramePhases& phases() const { return phases_; }

    void addField(FieldInfo field) { fields_.push_back(std::move(field)); }
    void addOperation(OperationInfo op) { operations_.push_back(std::move(op)); }
    void setSceneStart(void (*reset)()) { sceneStart_ = reset; }

    // Puts the class's game-wide state back as every scene starts from it (see Reflect).
    void startScene() const {
        if (sceneStart_) sceneStart_();
    }

private:
    std::string name_;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    void (*sceneStart_)() = nullptr;
    FramePhases phases_;
};

// How a C++ field type maps to a scene value.
template <class T, class = void> struct FieldTraits;

template <> struct FieldTraits<bool> {
    static FieldType type() { return {ValueKind::Bool}; }
    static Value to(bool v) { return v; }
    static bool from(const Value& v) { return *v.get<bool>(); }
};
template <> struct FieldTraits<int> {
    static FieldType type() { return {ValueKind::Int}; }
    static Value to(int v) { return v; }
    static int from(const Value& v) { return v.get<int>() ? *v.get<int>() : static_cast<int>(v.number()); }
};
template <> struct FieldTraits<float> {
    static FieldType type() { return {ValueKind::Float}; }
    static Value to(float v) { return v; }
    static float from(const Value& v) { return v.number(); }
};
template <> struct FieldTraits<std::string> {
    static FieldType type() { return {ValueKind::Text}; }
    static Value to(const std::string& v) { return v; }
    static std::string from(const Value& v) { return *v.get<std::string>(); }
};
template <> struct FieldTraits<Vec3> {
    static FieldType type() { return {ValueKind::Vector}; }
    static Value to(Vec3 v) { return v; }
    static Vec3 from(const Value& v) { return *v.get<Vec3>(); }
};
// Two-dimensional values travel as vectors whose z is 0.
template <> struct FieldTraits<Vec2> {
    static FieldType type() { return {ValueKind::Vector}; }
    static Value to(Vec2 v) { return Vec3{v.x, v.y, 0}; }
    static Vec2 from(const Value& v) { return {v.get<Vec3>()->x, v.get<Vec3>()->y}; }
};
template <> struct FieldTraits<Color> {
    static FieldType type() { return {ValueKind::Color}; }
    static Value to(Color v) { return v; }
    static Color from(const Value& v) { return *v.get<Color>(); }
};
template <> struct FieldTraits<GameObject*> {
    static FieldType type() { return {ValueKind::Object}; }
    static Value to(GameObject* v) { return v; }
    static GameObject* from(const Value& v) {
        if (auto* o = v.get<GameObject*>()) return *o;
        if (auto* c = v.get<Component*>()) return *c ? &(*c)->gameObject() : nullptr;
        return nullptr;
    }
};
// References to components of a class: every component class names itself with
// WM_COMPONENT (a test's stand-in may give `static constexpr const char* TypeName` itself).
template <class C> struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static FieldType type() {
        FieldType t{ValueKind::Component};
        t.componentName = C::TypeName;
        t.findOn = [](GameObject& o) -> Component* { return o.getComponent<C>(); };
        return t;
    }
    static Value to(C* v) { return static_cast<Component*>(v); }
    static C* from(const Value& v) {
        if (auto* c = v.get<Component*>()) return dynamic_cast<C*>(*c);
        return nullptr;
    }
};
// Enums are set by the names of their values (EnumNames, beside each enum).
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    // A value added to the enum without a name in its EnumNames (or a name too many, or
    // values that skip a number) stops the build here.
    static_assert(namesEveryValue<E>(), "EnumNames<E> must name every value of E once, in order 0, 1, 2, ...");

    static FieldType type() {
        static const auto info = std::make_shared<const EnumInfo>(
            EnumInfo{std::string(EnumNames<E>::name),
                     std::vector<std::string>(EnumNames<E>::values.begin(), EnumNames<E>::values.end())});
        FieldType t{ValueKind::Int};
        t.enumInfo = info;
        return t;
    }
    static Value to(E v) { return static_cast<int>(v); }
    static E from(const Value& v) { return static_cast<E>(*v.get<int>()); }
};
// Operations bound with their target and argument, held in lists (a button's onClick).
template <> struct FieldTraits<Binding> {
    static FieldType type() { return {ValueKind::Binding}; }
    static Value to(const Binding& v) { return v; }
    static Binding from(const Value& v) { return *v.get<Binding>(); }
};
template <class T> struct FieldTraits<std::vector<T>> {
    static FieldType type() {
        FieldType t{ValueKind::List};
        t.element = std::make_shared<FieldType>(FieldTraits<T>::type());
        return t;
    }
    static Value to(const std::vector<T>& v) {
        Value::List list;
        list.reserve(v.size());
        for (const auto& e : v) list.push_back(FieldTraits<T>::to(e));
        return list;
    }
    static std::vector<T> from(const Value& v) {
        std::vector<T> out;
        for (const auto& e : *v.get<Value::List>()) out.push_back(FieldTraits<T>::from(e));
        return out;
    }
};

template <class T> using Bare = std::remove_cvref_t<T>;

// The member function type `R (C::*)(A...)` of signature `R(A...)`.
template <class C, class Signature> struct MemberFunctionOf;
template <class C, class R, class... A> struct MemberFunctionOf<C, R(A...)> { using type = R (C::*)(A...); };

// B is C or one of its base classes.
template <class B, class C>
concept BaseOf = std::derived_from<C, B>;

// Declares the fields and operations of component class C, in its static `reflect`
// function, through the macros below (so every name is its member's name):
//
//     void GameplayHandlerScript::reflect(Reflect<GameplayHandlerScript>& r) {
//         WM_FIELD(r, Testing);
//         WM_OPERATION(r, AddHealth);
//     }
template <class C> class Reflect {
public:
    using Class = C;

    explicit Reflect(ComponentType& type) : type_(type) {}

    // A field held by each component (a data member of its class or of a base class).
    // A text field that names a file of the assets gives the rule its names keep.
    template <class T, BaseOf<C> B>
    Reflect& field(std::string name, T B::*member, FileNameRule fileName = FileNameRule::None) {
        FieldType type = FieldTraits<T>::type();
        type.fileName = fileName;
        type_.addField(
            {std::move(name), std::move(type),
             [member](const Component& c) { return FieldTraits<T>::to(static_cast<const C&>(c).*member); },
             [member](Component& c, const Value& v) { static_cast<C&>(c).*member = FieldTraits<T>::from(v); }});
        return *this;
    }

    // A game-wide field: a static data member, shared by every component of the class and
    // reached as a field of any of them.
    template <class T> Reflect& field(std::string name, T* shared) {
        type_.addField({std::move(name), FieldTraits<T>::type(),
                        [shared](const Component&) { return FieldTraits<T>::to(*shared); },
                        [shared](Component&, const Value& v) { *shared = FieldTraits<T>::from(v); }, true});
        return *this;
    }

    // A field read and written through accessors (a setter that clamps, for example).
    template <class T, BaseOf<C> B, BaseOf<C> S>
    Reflect& property(std::string name, T (B::*getter)() const, void (S::*setter)(T)) {
        using F = FieldTraits<Bare<T>>;
        type_.addField({std::move(name), F::type(),
                        [getter](const Component& c) { return F::to((static_cast<const C&>(c).*getter)()); },
                        [setter](Component& c, const Value& v) { (static_cast<C&>(c).*setter)(F::from(v)); }});
        return *this;
    }

    // A public operation with no argument or one. One returning a Sequence starts it.
    template <class R, BaseOf<C> B, class... A> Reflect& operation(std::string name, R (B::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "an operation takes no argument or one");
        OperationInfo op{std::move(name), {FieldTraits<Bare<A>>::type()...}, {}};
        op.call = [fn](Component& c, std::span<const Value> args) {
            auto& self = static_cast<C&>(c);
            if constexpr (sizeof...(A) == 0) {
                if constexpr (std::is_void_v<R>) (self.*fn)();
                else finish(self, (self.*fn)());
            } else {
                using Arg = Bare<std::tuple_element_t<0, std::tuple<A...>>>;
                if constexpr (std::is_void_v<R>) (self.*fn)(FieldTraits<Arg>::from(args[0]));
                else finish(self, (self.*fn)(FieldTraits<Arg>::from(args[0])));
            }
        };
        type_.addOperation(std::move(op));
        return *this;
    }

    // One overload of an overloaded operation, chosen by its signature (`void(int)`).
    // The scene binds the one name; the argument count picks the overload.
    template <class Signature> Reflect& operation(std::string name, typename MemberFunctionOf<C, Signature>::type fn) {
        return operation<>(std::move(name), fn);
    }

    // Game-wide state that every scene starts from: `reset` runs each time a scene starts,
    // before its first object wakes, whether the scene holds a component of C or not.
    Reflect& sceneStart(void (*reset)()) {
        type_.setSceneStart(reset);
        return *this;
    }

    // The fields and operations that base class B declares in its own `reflect`.
    template <BaseOf<C> B> Reflect& base() {
        Reflect<B> inherited(type_);
        B::reflect(inherited);
        return *this;
    }

private:
    template <class R> static void finish(C& self, R&& result) {
        if constexpr (std::is_same_v<Bare<R>, Sequence>) self.startSequence(std::move(result));
    }

    ComponentType& type_;
};

// The component class a `Reflect<C>&` declares (for the macros below).
template <class R> using ReflectedClass = typename std::remove_reference_t<R>::Class;

// `WM_FIELD(r, Testing)` declares field "Testing" of member `Testing` (a data member or a
// static one). `WM_FILE_FIELD(r, texture, AssetPath)` declares a text field that names a
// file of the assets, with the FileNameRule its names keep. `WM_PROPERTY(r, fillAmount, setFillAmount)` declares field
// "fillAmount", read by `fillAmount()` and written by `setFillAmount(value)`. `WM_OPERATION(r, Comp)` declares
// operation "Comp"; for an overloaded member, one line per overload names its signature: `WM_OPERATION(r,
// ActivateNextcheckPoint, void(int))`.
#define WM_FIELD(r, member) (r).field(#member, &::wm::ReflectedClass<decltype(r)>::member)
#define WM_FILE_FIELD(r, member, rule)                                                                                 \
    (r).field(#member, &::wm::ReflectedClass<decltype(r)>::member, ::wm::FileNameRule::rule)
#define WM_PROPERTY(r, getter, setter)                                                                                 \
    (r).property(#getter, &::wm::ReflectedClass<decltype(r)>::getter, &::wm::ReflectedClass<decltype(r)>::setter)
#define WM_OPERATION(r, member, ...)                                                                                   \
    (r).template operation<__VA_ARGS__>(#member, &::wm::ReflectedClass<decltype(r)>::member)

// Every component class the game knows, by name.
class ComponentRegistry {
public:
    ComponentRegistry();

    // Registers C under C::TypeName with the fields and operations of C::reflect (a class
    // without scene fields or operations needs none) and the frame phases it overrides.
    template <class C> ComponentType& add() {
        if constexpr (requires { typename C::ComponentClass; })
            static_assert(std::is_same_v<typename C::ComponentClass, C>,
                          "a component class names itself: WM_COMPONENT(ItsOwnName), not a base's or another's");
        auto type = std::make_unique<ComponentType>(
            C::TypeName, [] { return std::make_unique<C>(); }, framePhasesOf<C>());
        addEnabledField(*type);
        Reflect<C> r(*type);
        if constexpr (requires { C::reflect(r); }) C::reflect(r);
        return insert(std::move(type), typeid(C));
    }

    [[nodiscard]] const ComponentType* find(std::string_view name) const;
    [[nodiscard]] const ComponentType* typeOf(const std::type_info& cls) const;
    template <class C> [[nodiscard]] const ComponentType& typeOf() const { return *typeOf(typeid(C)); }
    [[nodiscard]] std::vector<const ComponentType*> all() const;
    // A scene starts: every class puts back the game-wide state it starts from.
    void startScene() const;

    // Declares tags that objects may carry (beside "Untagged", every object's default). A
    // name declared twice is a fault of the declarations: it throws std::logic_error.
    void addTags(std::span<const TagInfo> tags);
    // The declared tag of that name, or nullptr.
    [[nodiscard]] const TagInfo* tag(std::string_view name) const;
    // Every declared tag, by name.
    [[nodiscard]] std::vector<TagInfo> tags() const;

    // Declares a number that scene files may place a prefab once for each of ("levels":
    // one level object per level). Declaring a name twice throws std::logic_error.
    void addCount(std::string name, int value);
    // The declared number of that name, or nothing.
    [[nodiscard]] std::optional<int> count(std::string_view name) const;
    // The names of the declared numbers.
    [[nodiscard]] std::vector<std::string> countNames() const;

private:
    static void addEnabledField(ComponentType& type);
    ComponentType& insert(std::unique_ptr<ComponentType> type, const std::type_info& cls);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byClass_;
    std::map<std::string_view, TagInfo, std::less<>> tags_;
    std::map<std::string, int, std::less<>> counts_;
};

// Registers a set of component classes (the game's, a test's) with a registry.
using ComponentSet = std::function<void(ComponentRegistry&)>;

// A registry holding the classes of `classes`.
[[nodiscard]] ComponentRegistry registryOf(const ComponentSet& classes);

} // namespace wm
