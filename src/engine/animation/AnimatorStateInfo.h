#pragma once
#include <cstdint>
#include <string_view>

// The id of a name (state, trigger, layer-qualified state), as Animator::StringToHash gives it.
constexpr int AnimatorNameHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (char c : name) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return int(h);
}

// Where one layer of an animator stands.
struct AnimatorStateInfo {
    int shortNameHash = 0; // StringToHash(state name)
    int fullPathHash = 0;  // StringToHash(layer name + "." + state name)
    // Time in the state divided by the clip length; keeps growing past 1 (the whole part counts passes).
    float normalizedTime = 0;
    float length = 0; // seconds of one pass at speed 1
    float speed = 1;  // the state's speed
    bool loop = false;

    bool IsName(std::string_view name) const {
        int h = AnimatorNameHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
};
