/*
 * Builds layered state machines by name and flattens them into the per-state tables that animators
 * read. Builder calls turn names into hashes and indices at once, and those that affect the tables
 * clear the controller's _prepared flag through _owner. The next bindings(), trackBindings(),
 * plan() or StateOffset() call then runs Prepare, which rebuilds the tables whole. The plans point
 * at the transitions themselves, which sit in deques so that adding more does not move them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationProperty.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/system/Log.h"

#include <algorithm>

// --- Transition ------------------------------------------------------------------------------------------

AnimatorController::Transition& AnimatorController::Transition::OnTrigger(std::string_view trigger) {
    triggers.push_back(AnimatorNameHash(trigger));
    // Declaring the trigger gives it an index; PlanOf drops a transition whose trigger has none.
    // The flag is cleared here as well because AddTrigger leaves it alone when the trigger is
    // already declared.
    if (_owner) _owner->AddTrigger(trigger), _owner->_prepared = false;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::AtExitTime(float normalizedTime) {
    // Without triggers, this flag decides whether PlanOf lists the transition at all, so the
    // tables must be rebuilt.
    hasExitTime = true;
    exitTime = normalizedTime;
    if (_owner) _owner->_prepared = false;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::Duration(float seconds) {
    // No rebuild is needed here or in Offset: the plan reaches these values through its pointer to
    // the transition. A negative duration becomes 0.
    duration = std::max(seconds, 0.0f);
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::Offset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::CanTransitionToSelf(bool value) {
    canTransitionToSelf = value;
    if (_owner) _owner->_prepared = false;
    return *this;
}

// --- State -----------------------------------------------------------------------------------------------

AnimatorController::State& AnimatorController::State::Speed(float s) {
    speed = s;
    return *this;
}

AnimatorController::State& AnimatorController::State::Loop(bool value) {
    loop = value;
    return *this;
}

AnimatorController::State&
AnimatorController::State::AddBehaviour(std::unique_ptr<StateMachineBehaviour> prototype) {
    if (prototype) behaviours.push_back(std::move(prototype));
    return *this;
}

// The result is always above zero, which matters because normalized time is time divided by
// length.
float AnimatorController::State::length() const {
    if (!clip) return 1.0f;
    float l = clip->length();
    return l > 0 ? l : 1.0f / 60.0f; // a single pose still takes a frame
}

// --- Layer -----------------------------------------------------------------------------------------------

AnimatorController::State& AnimatorController::Layer::AddState(std::string stateName,
                                                               std::shared_ptr<const AnimationClip> clip) {
    State s;
    s.name = std::move(stateName);
    s.nameHash = AnimatorNameHash(s.name);
    s.fullPathHash = AnimatorNameHash(name + "." + s.name);
    // Must come before the clip is moved into the state below. A state without a clip does not
    // loop.
    s.loop = clip && clip->loop();
    s.clip = std::move(clip);
    // A duplicate is logged but still added. FindState returns the first match, so lookups by name
    // keep reaching the earlier state.
    if (FindState(s.nameHash) >= 0)
        Log::Error("AnimatorController '" + (_owner ? _owner->name() : std::string()) + "': state '" +
                   s.name + "' added twice to layer '" + name + "'");
    states.push_back(std::move(s));
    if (_owner) _owner->_prepared = false;
    return states.back();
}

// An unknown name is logged and leaves the previous default in place.
AnimatorController::Layer& AnimatorController::Layer::SetDefaultState(std::string_view stateName) {
    int i = FindState(AnimatorNameHash(stateName));
    if (i < 0)
        Log::Error("AnimatorController '" + (_owner ? _owner->name() : std::string()) + "': no state '" +
                   std::string(stateName) + "' in layer '" + name + "'");
    else
        defaultState = i;
    return *this;
}

AnimatorController::Layer& AnimatorController::Layer::Weight(float w) {
    weight = w;
    return *this;
}

int AnimatorController::Layer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash) return int(i);
    return -1;
}

AnimatorController::Transition& AnimatorController::Layer::AddTransition(std::string_view from,
                                                                         std::string_view to) {
    int f = FindState(AnimatorNameHash(from)), t = FindState(AnimatorNameHash(to));
    if (f < 0 || t < 0) {
        Log::Error("AnimatorController '" + (_owner ? _owner->name() : std::string()) + "': no state '" +
                   std::string(f < 0 ? from : to) + "' in layer '" + name + "' for a transition");
        // The caller still gets something to chain calls on. It is in neither transition list, so
        // it never fires, and it is reset so that settings from an earlier failed call do not
        // carry over.
        _discard = Transition{};
        _discard._owner = _owner;
        return _discard;
    }
    Transition tr;
    tr.from = f;
    tr.to = t;
    tr._owner = _owner;
    transitions.push_back(tr);
    if (_owner) _owner->_prepared = false;
    return transitions.back();
}

AnimatorController::Transition& AnimatorController::Layer::AddAnyStateTransition(std::string_view to) {
    int t = FindState(AnimatorNameHash(to));
    if (t < 0) {
        Log::Error("AnimatorController '" + (_owner ? _owner->name() : std::string()) + "': no state '" +
                   std::string(to) + "' in layer '" + name + "' for a transition");
        _discard = Transition{};
        _discard._owner = _owner;
        return _discard;
    }
    // from stays -1, which marks a transition from any state.
    Transition tr;
    tr.to = t;
    tr._owner = _owner;
    anyState.push_back(tr);
    if (_owner) _owner->_prepared = false;
    return anyState.back();
}

// --- Controller ------------------------------------------------------------------------------------------

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

std::shared_ptr<AnimatorController> AnimatorController::Make(std::string name) {
    return std::make_shared<AnimatorController>(std::move(name));
}

AnimatorController::Layer& AnimatorController::AddLayer(std::string layerName) {
    _layers.emplace_back();
    Layer& l = _layers.back();
    l.name = std::move(layerName);
    // The raw pointer stays valid because a controller can be neither copied nor moved.
    l._owner = this;
    _prepared = false;
    return l;
}

AnimatorController& AnimatorController::AddTrigger(std::string_view triggerName) {
    int h = AnimatorNameHash(triggerName);
    // _triggers and _triggerNames grow together, so one index serves both. Entries are only
    // appended, so an index once given keeps its meaning.
    if (TriggerIndex(h) < 0) {
        _triggers.push_back(h);
        _triggerNames.emplace_back(triggerName);
        _prepared = false;
    }
    return *this;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == layerName) return int(i);
    return -1;
}

int AnimatorController::TriggerIndex(int hash) const {
    for (size_t i = 0; i < _triggers.size(); ++i)
        if (_triggers[i] == hash) return int(i);
    return -1;
}

int AnimatorController::stateCount() const {
    int n = 0;
    for (auto& l : _layers)
        n += int(l.states.size());
    return n;
}

void AnimatorController::Prepare() const {
    _prepared = true;
    _bindings.clear();
    _trackBindings.clear();
    _stateOffsets.clear();
    _plans.clear();
    _noStatePlans.clear();
    std::vector<std::string> unknown;
    for (auto& l : _layers) {
        // Flat index of the layer's first state. With layers of 2 and 3 states the offsets are 0
        // and 2, and state 1 of the second layer is flat entry 3.
        _stateOffsets.push_back(int(_trackBindings.size()));
        for (auto& s : l.states) {
            std::vector<int> map;
            if (s.clip)
                for (auto& t : s.clip->tracks()) {
                    const AnimationProperty* p = AnimationProperties::Find(t.property);
                    // A track is usable only if its property is registered with the same number of
                    // components; 0 on both sides marks a track of references.
                    if (!p || (p->components != t.components && t.components != 0) ||
                        (t.components == 0 && p->components != 0)) {
                        if (std::find(unknown.begin(), unknown.end(), t.property) == unknown.end()) {
                            unknown.push_back(t.property);
                            Log::Error("AnimatorController '" + _name + "': clip '" + s.clip->name() +
                                       "' animates '" + t.property + "', which no module has registered");
                        }
                        // The placeholder keeps the map parallel to the clip's tracks, so later
                        // tracks do not shift.
                        map.push_back(-1);
                        continue;
                    }
                    // Tracks with the same path and property share one binding across all states
                    // and layers, so different states write to the same slot.
                    int found = -1;
                    for (size_t b = 0; b < _bindings.size() && found < 0; ++b)
                        if (_bindings[b].property == p && _bindings[b].path == t.path) found = int(b);
                    if (found < 0) {
                        found = int(_bindings.size());
                        _bindings.push_back({t.path, p});
                    }
                    map.push_back(found);
                }
            _trackBindings.push_back(std::move(map));
            // _plans holds one entry per state already done, so its size minus the layer's offset
            // is this state's index: 3 plans and offset 2 give state 1.
            _plans.push_back(PlanOf(l, int(_plans.size()) - _stateOffsets.back()));
        }
        _noStatePlans.push_back(PlanOf(l, -1));
    }
}

AnimatorController::StatePlan AnimatorController::PlanOf(const Layer& l, int state) const {
    StatePlan plan;
    // Copies a transition into the plan with its trigger hashes resolved to indices, or leaves it
    // out if it can never fire.
    auto consider = [&](const Transition& t) {
        if (t.triggers.empty() && !t.hasExitTime) return; // never holds
        StatePlan::Candidate cand{&t, {}};
        for (int h : t.triggers) {
            int i = TriggerIndex(h);
            if (i < 0) return; // waits for a trigger that cannot be set
            cand.triggers.push_back(i);
        }
        plan.transitions.push_back(std::move(cand));
    };
    // Any-state transitions go first, as the plan's order is the order of checking. For state -1
    // the self test excludes nothing, since a destination is a real index.
    for (auto& t : l.anyState)
        if (t.canTransitionToSelf || t.to != state) consider(t);
    for (auto& t : l.transitions)
        if (t.from == state) consider(t);
    if (state < 0) return plan;
    const State& s = l.states[size_t(state)];
    plan.length = s.length();
    if (!s.clip) return plan;
    // Takes the last element, so it relies on the events being in time order.
    if (!s.clip->events().empty()) plan.lastEvent = s.clip->events().back().time;
    for (auto& t : s.clip->tracks()) {
        // A track without keys gives no basis for calling the pose constant.
        if (t.times.empty()) {
            plan.constantPose = false;
            continue;
        }
        // Reference tracks are compared by the address of the object, not by its contents.
        if (t.components == 0) {
            for (auto& r : t.refs)
                if (r.get() != t.refs.front().get()) plan.constantPose = false;
            continue;
        }
        size_t n = size_t(t.components);
        // Values lie key after key, so i % n is the same component in the first key. With n = 3,
        // value 7 (second component of the third key) is compared with value 1.
        for (size_t i = n; i < t.values.size(); ++i)
            if (!(t.values[i] == t.values[i % n])) plan.constantPose = false;
    }
    return plan;
}
