/*
 * Stores key frames as tracks, with key times in one array and values or references in another,
 * and reads them back at a given time. Each track builder sorts its keys, adds a track and returns
 * the clip for chaining. Sample and SampleRef share one search for the key segment; the first can
 * blend floats, the second picks a reference. Paths and property names are stored without being
 * checked.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationProperty.h"

#include <algorithm>
#include <numeric>

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {}

std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

AnimationClip::Track& AnimationClip::AddTrack(std::string path, std::string property, int components,
                                              KeyInterpolation i) {
    Track t;
    t.path = std::move(path);
    t.property = std::move(property);
    t.components = components;
    t.interpolation = i;
    _tracks.push_back(std::move(t));
    // The reference points into _tracks and is good only until the next AddTrack, which may
    // reallocate the vector. The builders therefore fill their track before adding another.
    return _tracks.back();
}

namespace {
// Keys in time order (a stable sort keeps equal times as written).
template <class K> std::vector<K> Sorted(std::vector<K> keys) {
    // The binary search in Segment relies on this order. Two keys at one time make a jump: after
    // an earlier key, values 1 and 5 both at 0.2 blend towards 1, then continue from 5.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
    return keys;
}
} // namespace

AnimationClip& AnimationClip::Position(std::string path, std::vector<Vector2Key> keys, KeyInterpolation i) {
    Track& t = AddTrack(std::move(path), "Transform.position.xy", 2, i);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        // Values are interleaved by key: (1, 2) and (3, 4) become 1, 2, 3, 4. Sample finds a key's
        // first float at its index times the component count.
        t.values.insert(t.values.end(), {k.value.x, k.value.y});
    }
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Vector2Key> keys, KeyInterpolation i) {
    Track& t = AddTrack(std::move(path), "Transform.scale.xy", 2, i);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        t.values.insert(t.values.end(), {k.value.x, k.value.y});
    }
    return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, std::string property, std::vector<FloatKey> keys,
                                    KeyInterpolation i) {
    Track& t = AddTrack(std::move(path), std::move(property), 1, i);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        t.values.push_back(k.value);
    }
    return *this;
}

AnimationClip& AnimationClip::PositionZ(std::string path, std::vector<FloatKey> keys, KeyInterpolation i) {
    return Curve(std::move(path), "Transform.position.z", std::move(keys), i);
}
AnimationClip& AnimationClip::RotationZ(std::string path, std::vector<FloatKey> keys, KeyInterpolation i) {
    return Curve(std::move(path), "Transform.rotation.z", std::move(keys), i);
}
AnimationClip& AnimationClip::RotationY(std::string path, std::vector<FloatKey> keys, KeyInterpolation i) {
    return Curve(std::move(path), "Transform.rotation.y", std::move(keys), i);
}
AnimationClip& AnimationClip::Alpha(std::string path, std::vector<FloatKey> keys, KeyInterpolation i) {
    return Curve(std::move(path), AnimationProperties::SpriteAlpha, std::move(keys), i);
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<BoolKey> keys) {
    // Stepped, so a flag is never blended; the built-in property reads 0.5 and above as active.
    Track& t = AddTrack(std::move(path), "GameObject.active", 1, KeyInterpolation::Step);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        t.values.push_back(k.value ? 1.0f : 0.0f);
    }
    return *this;
}

AnimationClip& AnimationClip::ColorCurve(std::string path, std::string property, std::vector<ColorKey> keys,
                                         KeyInterpolation i) {
    Track& t = AddTrack(std::move(path), std::move(property), 4, i);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        // The order r, g, b, a must match the one RegisterColor uses to unpack the floats.
        t.values.insert(t.values.end(), {k.value.r, k.value.g, k.value.b, k.value.a});
    }
    return *this;
}

AnimationClip& AnimationClip::Tint(std::string path, std::vector<ColorKey> keys, KeyInterpolation i) {
    return ColorCurve(std::move(path), AnimationProperties::SpriteColor, std::move(keys), i);
}

AnimationClip& AnimationClip::References(std::string path, std::string property, std::vector<RefKey> keys) {
    // Zero components marks a reference track: values stays empty and refs runs parallel to times.
    // Such a track must go to SampleRef, because Sample would index the empty values.
    Track& t = AddTrack(std::move(path), std::move(property), 0, KeyInterpolation::Step);
    for (auto& k : Sorted(std::move(keys))) {
        t.times.push_back(k.time);
        t.refs.push_back(std::move(k.value));
    }
    return *this;
}

AnimationClip& AnimationClip::Sprite(std::string path, std::vector<PointerKey> keys) {
    std::vector<RefKey> refs;
    // Each pointer is wrapped by aliasing an empty shared_ptr, which carries the address but owns
    // nothing. The sprite must therefore outlive its use through the clip.
    for (auto& k : keys)
        refs.push_back({k.time, std::shared_ptr<const void>(std::shared_ptr<const void>(), k.value)});
    return References(std::move(path), AnimationProperties::SpriteSprite, std::move(refs));
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    ClipEvent e{time, std::move(functionName)};
    // Searching for the upper bound keeps the list sorted and puts a new event after those with
    // the same time, so ties stay in the order they were added.
    auto at = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const ClipEvent& x) { return t < x.time; });
    _events.insert(at, std::move(e));
    return *this;
}

float AnimationClip::length() const {
    // A positive length wins even when keys or events lie beyond it. Otherwise the latest time
    // counts: keys up to 0.3 and an event at 0.5 give 0.5, and an empty clip gives 0.
    if (_length > 0) return _length;
    float end = 0;
    // Track times are sorted, so the last entry is the track's latest.
    for (auto& t : _tracks)
        if (!t.times.empty()) end = std::max(end, t.times.back());
    for (auto& e : _events)
        end = std::max(end, e.time);
    return end;
}

namespace {
// The key segment holding `time`: index i with times[i] <= time < times[i + 1], and how far along it is.
size_t Segment(const std::vector<float>& times, float time, float& along) {
    along = 0;
    // Reading front and back needs at least one key, which both callers check first. Times before
    // the first key hold its value.
    if (time <= times.front()) return 0;
    // The last key has no segment after it, so callers must not read index + 1 without a check.
    if (time >= times.back()) return times.size() - 1;
    // For times 0, 0.2, 0.6 and time 0.3, the first later key is index 2, so i is 1 and along is
    // 0.1 / 0.4 = 0.25. The two checks above keep i + 1 in range.
    size_t i = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
    float span = times[i + 1] - times[i];
    along = span > 0 ? (time - times[i]) / span : 0;
    return i;
}
} // namespace

void AnimationClip::Sample(const Track& t, float time, float* out) {
    // A track without keys leaves out untouched, so the caller's earlier contents remain.
    if (t.times.empty()) return;
    float u;
    size_t i = Segment(t.times, time, u);
    int n = t.components;
    const float* a = &t.values[i * size_t(n)];
    // These cases take the key's value as it is; the last test also keeps b from pointing past the
    // final key.
    if (u <= 0 || t.interpolation == KeyInterpolation::Step || i + 1 >= t.times.size()) {
        std::copy(a, a + n, out);
        return;
    }
    // Eases in and out while keeping both ends: 0.25 becomes 0.0625 * 2.5 = 0.15625.
    if (t.interpolation == KeyInterpolation::Smooth) u = u * u * (3 - 2 * u);
    const float* b = a + n;
    for (int k = 0; k < n; ++k)
        out[k] = a[k] + (b[k] - a[k]) * u;
}

const std::shared_ptr<const void>& AnimationClip::SampleRef(const Track& t, float time) {
    // Static because the function returns by reference, which must still be valid after the call.
    static const std::shared_ptr<const void> none;
    if (t.refs.empty()) return none;
    float u;
    // The fraction is ignored, so a reference holds until the next key's time.
    return t.refs[Segment(t.times, time, u)];
}
