#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController on its object: every frame, after timed sequences, each layer's state
// advances (scaled time, times `speed` and the state's speed), clip events crossed are called, the first
// transition whose conditions hold fires (one per layer per update), state behaviours run and the key
// frames are written to the objects. A property that the new state does not animate goes back to the
// value it had when the animator started. A disabled animator does not advance; triggers set meanwhile
// wait. When its object is deactivated the animator drops its states and triggers and starts again from
// the default states when it comes back (unless keepAnimatorStateOnDisable); a trigger set after the
// deactivation, also by a sibling while the object comes back, is kept. An update in which no layer can
// change anything only advances time, calls OnStateUpdate and writes the held values again.
class Animator : public Behaviour {
    SMASHWALL_COMPONENT(Animator)
  public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& o); // same controller and settings; fresh state and behaviours
    ~Animator() override;
    unsigned SystemTags() const override { return kAnimationTag; }

    static constexpr int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;

    // Switches the layer (-1: the first) to the state at the next animator update, at `normalizedTime`
    // (left out: from the start, or where it is when it already is the current state).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = NoTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = NoTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const; // zero while not in a transition
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;

    // Advances by `deltaTime` seconds now (the animation system does this every frame).
    using Behaviour::Update;
    void Update(float deltaTime);
    // Starts over from the default states and reads the animated properties' start values again.
    void Rebind();

    const std::vector<StateMachineBehaviour*>& behaviours() const;
    template <class T> T* GetBehaviour() const {
        for (StateMachineBehaviour* b : behaviours())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : behaviours())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr float NoTime = -std::numeric_limits<float>::infinity();

  private:
    friend class AnimationSystem;
    struct Runtime;
    struct Updater;
    void Bind();
    void CaptureDefaults();
    void Unbind();
    void ResetLayers();

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1;
    std::unique_ptr<Runtime> _rt;
    // Kept by the AnimationSystem: where the animator stands in its walk, and whether it is walked.
    AnimationSystem* _system = nullptr;
    unsigned long _systemOrder = 0;
    bool _walkedHere = false;
};
