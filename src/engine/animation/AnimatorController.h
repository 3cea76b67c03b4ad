#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A state machine per layer, built in code and then shared, unchanged, by every animator that runs it:
//   auto c = AnimatorController::Make("player");
//   auto& base = c->AddLayer("Base Layer");
//   base.AddState("idle", idleClip).AddBehaviour<CanJump>();
//   base.AddState("jump", jumpClip).AddBehaviour<IsJumping>();
//   base.AddTransition("idle", "jump").OnTrigger("jump");
//   base.AddTransition("land", "idle").AtExitTime(1).Duration(0.1f);
//   base.AddAnyStateTransition("missed").OnTrigger("missed");
// Add states before the transitions that name them. The first state of a layer is its default state.
// Triggers named by transitions are declared by themselves; AddTrigger declares others.
class AnimatorController {
  public:
    struct Transition {
        int from = -1; // -1: from any state
        int to = -1;
        std::vector<int> triggers; // all must be set; the transition consumes them
        bool hasExitTime = false;
        float exitTime = 1;              // normalized; below 1 it is checked on every pass
        float duration = 0;              // seconds of cross-fade
        float offset = 0;                // normalized time the destination starts at
        bool canTransitionToSelf = true; // any-state transitions only

        Transition& OnTrigger(std::string_view trigger);
        Transition& AtExitTime(float normalizedTime);
        Transition& Duration(float seconds);
        Transition& Offset(float normalizedTime);
        Transition& CanTransitionToSelf(bool value);

      private:
        friend class AnimatorController;
        AnimatorController* _owner = nullptr;
    };

    struct State {
        std::string name;
        int nameHash = 0;
        int fullPathHash = 0;
        std::shared_ptr<const AnimationClip> clip; // may be empty: a state of one second that sets nothing
        float speed = 1;
        bool loop = false;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours; // prototypes

        State& Speed(float s);
        State& Loop(bool value);
        State& AddBehaviour(std::unique_ptr<StateMachineBehaviour> prototype);
        template <class B, class... A> State& AddBehaviour(A&&... args) {
            return AddBehaviour(std::make_unique<B>(std::forward<A>(args)...));
        }
        float length() const; // one pass at speed 1
    };

    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::deque<State> states;
        std::deque<Transition> transitions; // from states, in the order added
        std::deque<Transition> anyState;    // checked before a state's own transitions

        State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
        Layer& SetDefaultState(std::string_view name);
        Layer& Weight(float w);
        Transition& AddTransition(std::string_view from, std::string_view to);
        Transition& AddAnyStateTransition(std::string_view to);
        int FindState(int hash) const; // index, or -1

      private:
        friend class AnimatorController;
        AnimatorController* _owner = nullptr;
        Transition _discard; // handed out for a transition naming a missing state
    };

    explicit AnimatorController(std::string name = "");
    static std::shared_ptr<AnimatorController> Make(std::string name = "");
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return _name; }
    Layer& AddLayer(std::string name);
    AnimatorController& AddTrigger(std::string_view name);
    int layerCount() const { return int(_layers.size()); }
    const Layer& layer(int index) const { return _layers[size_t(index)]; }
    Layer& layer(int index) { return _layers[size_t(index)]; }
    int FindLayer(std::string_view name) const; // -1 when none
    int TriggerIndex(int hash) const;           // -1 when not declared
    int triggerCount() const { return int(_triggers.size()); }
    const std::string& triggerName(int index) const { return _triggerNames[size_t(index)]; }

    // What the clips of all states animate, one entry per (path, property); worked out on first use.
    struct Binding {
        std::string path;
        const struct AnimationProperty* property = nullptr;
    };
    // These are asked for every frame by every animator: inline, and worked out only when not yet done.
    const std::vector<Binding>& bindings() const {
        if (!_prepared) Prepare();
        return _bindings;
    }
    // For state s of layer l, the binding index of each track of its clip (-1: property unknown).
    const std::vector<int>& trackBindings(int layer, int state) const {
        if (!_prepared) Prepare();
        return _trackBindings[size_t(_stateOffsets[size_t(layer)] + state)];
    }
    // What an animator asks of its current state every frame, worked out with the bindings.
    struct StatePlan {
        struct Candidate {
            const Transition* transition;
            std::vector<int> triggers; // trigger indices, all declared
        };
        std::vector<Candidate> transitions; // those that can fire from the state, in the order they are checked
        bool constantPose = true;           // the clip's tracks give the same values at every time
        float length = 1;                   // State::length()
        float lastEvent = -std::numeric_limits<float>::infinity(); // time of the clip's last event
    };
    // State -1 (a layer reset while it updates) gets the any-state transitions only.
    const StatePlan& plan(int layer, int state) const {
        if (!_prepared) Prepare();
        if (state < 0) return _noStatePlans[size_t(layer)];
        return _plans[size_t(_stateOffsets[size_t(layer)] + state)];
    }
    int stateCount() const; // over all layers
    // Index of the layer's first state in the flat order.
    int StateOffset(int layer) const {
        if (!_prepared) Prepare();
        return _stateOffsets[size_t(layer)];
    }

  private:
    void Prepare() const; // works the bindings out afresh
    StatePlan PlanOf(const Layer& layer, int state) const;
    std::string _name;
    std::deque<Layer> _layers;
    std::vector<int> _triggers; // hashes
    std::vector<std::string> _triggerNames;
    mutable bool _prepared = false;
    mutable std::vector<Binding> _bindings;
    mutable std::vector<std::vector<int>> _trackBindings; // flat state order
    mutable std::vector<int> _stateOffsets;
    mutable std::vector<StatePlan> _plans; // flat state order
    mutable std::vector<StatePlan> _noStatePlans; // per layer
};
