#include "platform/world/ClipTrack.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {

// A quaternion as a plain four-number vector, for blending key rotations on a curve.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    [[nodiscard]] float dot(Vec4 o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
};

// The two keys around a moment and how far it lies between them (0 to 1); both keys
// are the same one before the first key and after the last.
struct Segment {
    std::size_t from = 0, to = 0;
    float fraction = 0;
};

Segment segmentAt(const std::vector<float>& times, float seconds) {
    std::size_t last = times.size() - 1;
    if (seconds <= times.front()) return {0, 0, 0};
    if (seconds >= times.back()) return {last, last, 0};
    auto after = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    std::size_t before = after - 1;
    return {before, after, (seconds - times[before]) / (times[after] - times[before])};
}

// The speed (per second) the smooth curve has at key k: none at the first and the last
// key, else the slope from the key before to the key after.
template <class T> T slopeAt(const std::vector<T>& keys, const std::vector<float>& times, std::size_t k) {
    if (k == 0 || k + 1 >= keys.size()) return T{};
    return (keys[k + 1] - keys[k - 1]) * (1.0f / (times[k + 1] - times[k - 1]));
}

// The cubic Hermite curve between two keys with their speeds, over a segment of `span` seconds.
template <class T> T smoothBetween(const std::vector<T>& keys, const std::vector<float>& times, const Segment& s) {
    if (s.from == s.to) return keys[s.from];
    float u = s.fraction, u2 = u * u, u3 = u2 * u;
    float span = times[s.to] - times[s.from];
    return keys[s.from] * (2 * u3 - 3 * u2 + 1) + slopeAt(keys, times, s.from) * (span * (u3 - 2 * u2 + u)) +
           keys[s.to] * (-2 * u3 + 3 * u2) + slopeAt(keys, times, s.to) * (span * (u3 - u2));
}

// The key rotations as quaternions, each on the same side as the one before it, so that
// blending them turns the shorter way.
std::vector<Vec4> alignedRotations(const std::vector<Vec3>& rotations) {
    std::vector<Vec4> keys;
    keys.reserve(rotations.size());
    for (Vec3 euler : rotations) {
        Quat q = Quat::fromEuler(euler);
        Vec4 key{q.x, q.y, q.z, q.w};
        if (!keys.empty() && key.dot(keys.back()) < 0) key = key * -1.0f;
        keys.push_back(key);
    }
    return keys;
}

} // namespace

std::string ClipTrack::fault() const {
    if (!target) return "it has no target";
    if (times.empty()) return "it has no key times";
    for (std::size_t i = 1; i < times.size(); ++i)
        if (!(times[i] > times[i - 1]))
            return "its key times must rise, but " + formatGeneral(times[i]) + " follows " +
                   formatGeneral(times[i - 1]);
    auto matches = [this](std::size_t count) { return count == 0 || count == times.size(); };
    if (!matches(positions.size()) || !matches(rotations.size()))
        return "it has " + std::to_string(times.size()) + " key times, " + std::to_string(positions.size()) +
               " positions and " + std::to_string(rotations.size()) + " rotations (give one of each per time, or none)";
    return {};
}

Vec3 ClipTrack::positionAt(float seconds) const {
    Segment s = segmentAt(times, seconds);
    if (curve == ClipCurve::Smooth) return smoothBetween(positions, times, s);
    return positions[s.from] + (positions[s.to] - positions[s.from]) * s.fraction;
}

Quat ClipTrack::rotationAt(float seconds) const {
    Segment s = segmentAt(times, seconds);
    if (curve == ClipCurve::Linear)
        return slerp(Quat::fromEuler(rotations[s.from]), Quat::fromEuler(rotations[s.to]), s.fraction);
    Vec4 q = smoothBetween(alignedRotations(rotations), times, s);
    return Quat{q.x, q.y, q.z, q.w}.normalized();
}

void ClipTrack::pose(float seconds) const {
    if (!fault().empty()) return;
    if (!positions.empty()) target->setLocalPosition(positionAt(seconds));
    if (!rotations.empty()) target->setLocalRotation(rotationAt(seconds));
}

bool ClipTrack::movesWithin(const GameObject& root) const {
    for (const GameObject* o = target; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

void ClipTrack::reflect(Reflect<ClipTrack>& r) {
    WM_FIELD(r, target);
    WM_FIELD(r, times);
    WM_FIELD(r, positions);
    WM_FIELD(r, rotations);
    WM_FIELD(r, curve);
}

} // namespace wm
