#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

struct AnimationProperty;

enum class KeyInterpolation { Linear, Step, Smooth };

// Key frames on objects below the animator's object, found by a path of names ("" is the animator's own
// object, "arm/bat" a grandchild), and events that call a function by name at a time. Built in code:
//   auto swing = AnimationClip::Make("swing", 0.3f);
//   swing->RotationZ("arm", {{0, 0}, {0.15f, -80}, {0.3f, 0}}).Active("arm/hitbox", {{0, true}, {0.3f,
//   false}})
//        .Event(0.3f, "SwingDone");
// An event calls the named function (Component::RegisterInvoke) on every component of the animator's object.
class AnimationClip {
  public:
    struct FloatKey {
        float time;
        float value;
    };
    struct Vector2Key {
        float time;
        Vector2 value;
    };
    struct BoolKey {
        float time;
        bool value;
    };
    struct ColorKey {
        float time;
        Color value;
    };
    struct RefKey {
        float time;
        std::shared_ptr<const void> value;
    };
    struct PointerKey {
        float time;
        const void* value;
    };

    // `length` 0 means up to the last key frame or event.
    explicit AnimationClip(std::string name, float length = 0, bool loop = false);
    static std::shared_ptr<AnimationClip> Make(std::string name, float length = 0, bool loop = false);

    // Local position x and y (z stays), local z, rotation about z and about y (degrees), scale x and y.
    AnimationClip& Position(std::string path, std::vector<Vector2Key> keys,
                            KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& PositionZ(std::string path, std::vector<FloatKey> keys,
                             KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& RotationZ(std::string path, std::vector<FloatKey> keys,
                             KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& RotationY(std::string path, std::vector<FloatKey> keys,
                             KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& Scale(std::string path, std::vector<Vector2Key> keys,
                         KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& Active(std::string path, std::vector<BoolKey> keys);
    // Sprite renderer colour, alpha and sprite (through the properties the renderer registers).
    AnimationClip& Tint(std::string path, std::vector<ColorKey> keys,
                        KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& Alpha(std::string path, std::vector<FloatKey> keys,
                         KeyInterpolation i = KeyInterpolation::Linear);
    // Sprites held by plain pointer (any `const T*` converts); use References for shared ones.
    AnimationClip& Sprite(std::string path, std::vector<PointerKey> keys);
    // Any registered property (AnimationProperties).
    AnimationClip& Curve(std::string path, std::string property, std::vector<FloatKey> keys,
                         KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& ColorCurve(std::string path, std::string property, std::vector<ColorKey> keys,
                              KeyInterpolation i = KeyInterpolation::Linear);
    AnimationClip& References(std::string path, std::string property, std::vector<RefKey> keys);

    AnimationClip& Event(float time, std::string functionName);

    const std::string& name() const { return _name; }
    float length() const;
    bool loop() const { return _loop; }

    // Read by the animator.
    struct Track {
        std::string path;
        std::string property;
        int components = 1; // 0: references
        KeyInterpolation interpolation = KeyInterpolation::Linear;
        std::vector<float> times;
        std::vector<float> values; // times.size() * components
        std::vector<std::shared_ptr<const void>> refs;
    };
    struct ClipEvent {
        float time;
        std::string function;
    };
    const std::vector<Track>& tracks() const { return _tracks; }
    const std::vector<ClipEvent>& events() const { return _events; }
    // The value of a float track at `time` (seconds, within the clip) into out[0..components).
    static void Sample(const Track& t, float time, float* out);
    static const std::shared_ptr<const void>& SampleRef(const Track& t, float time);

  private:
    Track& AddTrack(std::string path, std::string property, int components, KeyInterpolation i);
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Track> _tracks;
    std::vector<ClipEvent> _events;
};
