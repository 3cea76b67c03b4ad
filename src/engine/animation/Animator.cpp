#include "engine/animation/Animator.h"

#include "engine/animation/AnimationProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Controller = AnimatorController;

struct Animator::Runtime {
    struct LayerState {
        bool started = false;
        int state = -1;
        float time = 0;        // seconds into the state, growing past the clip length
        bool advanced = false; // the state has advanced since it was entered
        int next = -1;         // destination of a running transition
        float nextTime = 0;
        bool nextAdvanced = false;
        float elapsed = 0, duration = 0;
        bool hasPlay = false;
        int playState = -1;
        float playTime = NoTime;
        // States entered or left in the current update get no OnStateUpdate.
        bool touchedState = false, touchedNext = false;
        // No transition of this state could fire with the triggers as they were at this trigger epoch;
        // with it, what the state's settling needs, kept here so a settled frame reads nothing else.
        int quietState = -1;
        unsigned quietTriggers = 0;
        float quietSpeed = 1;   // the state's speed
        float holdFrom = 0;     // from this time on, going forward, nothing in the state changes
        bool quietListens = false; // the state has behaviours
    };
    // What a held frame reads comes first, in one cache line.
    struct BindingState {
        bool animated = false; // written in the last update
        bool touched = false;  // the update being worked out
        bool hasDefault = false;
        // What the binding writes to, found again only when components come, go or switch; and the object
        // it is on, found by its path again only when parents change or objects come or go.
        bool targetKnown = false, objectKnown = false;
        void* target = nullptr;
        GameObject* object = nullptr;
        float value[4] = {0, 0, 0, 0};
        // The property and its shape, copied at binding so that a frame does not go to the controller for
        // them.
        const AnimationProperty* property = nullptr;
        int components = 1;
        bool switches = false; // a reference or a discrete property: it follows the stronger state
        float def[4] = {0, 0, 0, 0};
        std::shared_ptr<const void> defRef;
        std::shared_ptr<const void> ref;
        float acc[4] = {0, 0, 0, 0};
        float weight = 0;
        float refWeight = 0;
        std::shared_ptr<const void> refAcc;
    };

    std::shared_ptr<const Controller> controller; // the one bound
    std::vector<LayerState> layers;
    std::vector<char> triggers;
    unsigned triggerEpoch = 0; // grows when a trigger is set
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours; // per flat state
    std::vector<StateMachineBehaviour*> flat;
    std::vector<BindingState> bindings;
    unsigned long targetsLive = ~0ul, targetsHierarchy = ~0ul; // the epochs the known targets were found in
    bool bound = false;
    bool awake = false;
    bool behavioursEnabled = false;
    bool updating = false;
    bool hasPendingController = false;
    std::shared_ptr<const Controller> pendingController;
    // The bindings' values are what the layers give now: a frame in which no layer can change them
    // writes them again without working them out.
    bool evaluated = false;
};

namespace {
// behaviours() returns a reference, so it needs an empty list that outlives the call.
const std::vector<StateMachineBehaviour*> g_noBehaviours;
}

Animator::Animator() = default;
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {}
Animator::Animator(const Animator& o)
    : Behaviour(o), updateMode(o.updateMode), keepAnimatorStateOnDisable(o.keepAnimatorStateOnDisable),
      _controller(o._controller), _speed(o._speed) {}
Animator::~Animator() = default;

// --- binding to the controller ---------------------------------------------------------------------------

void Animator::Bind() {
    if (!_rt) _rt = std::make_unique<Runtime>();
    Runtime& r = *_rt;
    if (r.bound && r.controller == _controller) return;
    r.controller = _controller;
    r.bound = true;
    r.evaluated = false;
    r.layers.assign(size_t(_controller ? _controller->layerCount() : 0), {});
    if (!_controller) return;
    const Controller& c = *_controller;
    if (r.triggers.size() != size_t(c.triggerCount())) r.triggers.assign(size_t(c.triggerCount()), 0);
    r.behaviours.clear();
    r.flat.clear();
    for (int l = 0; l < c.layerCount(); ++l)
        for (auto& s : c.layer(l).states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            for (auto& proto : s.behaviours) {
                auto b = proto->Clone();
                b->_animator = this;
                r.flat.push_back(b.get());
                list.push_back(std::move(b));
            }
            r.behaviours.push_back(std::move(list));
        }
    r.bindings.assign(c.bindings().size(), {});
    for (size_t i = 0; i < r.bindings.size(); ++i) {
        const AnimationProperty& p = *c.bindings()[i].property;
        r.bindings[i].property = &p;
        r.bindings[i].components = p.components;
        r.bindings[i].switches = p.components == 0 || p.discrete;
    }
}

void Animator::CaptureDefaults() {
    if (!_rt || !_rt->controller || !gameObject()) return;
    Runtime& r = *_rt;
    const Controller& c = *r.controller;
    // The values before any clip touched them: a property left by the states goes back to these.
    for (size_t i = 0; i < r.bindings.size(); ++i) {
        const auto& b = c.bindings()[i];
        GameObject* o = b.path.empty() ? gameObject() : gameObject()->FindChild(b.path);
        void* t = o ? b.property->find(*o) : nullptr;
        // A target that is not there yet keeps hasDefault false; Write reads its start value when
        // it first finds it.
        if (!t) continue;
        auto& st = r.bindings[i];
        if (b.property->components == 0) {
            if (b.property->readRef) st.defRef = b.property->readRef(t), st.hasDefault = true;
        } else if (b.property->read) {
            b.property->read(t, st.def);
            st.hasDefault = true;
        }
    }
}

void Animator::Unbind() {
    if (!_rt) return;
    if (_rt->behavioursEnabled)
        for (StateMachineBehaviour* b : _rt->flat)
            b->OnDisable();
    _rt->behavioursEnabled = false;
    _rt->flat.clear();
    _rt->behaviours.clear();
    _rt->bound = false;
    _rt->controller.reset();
    _rt->triggers.clear();
    _rt->layers.clear();
    _rt->bindings.clear();
    _rt->evaluated = false;
}

void Animator::ResetLayers() {
    if (!_rt) return;
    for (auto& l : _rt->layers)
        l = Runtime::LayerState{};
    std::fill(_rt->triggers.begin(), _rt->triggers.end(), 0);
    for (auto& b : _rt->bindings)
        b.animated = false;
    _rt->evaluated = false;
}

void Animator::Rebind() {
    if (!_rt) return;
    // Read before Unbind, which clears the flag; the new clones get OnEnable only if the old ones
    // were enabled.
    bool enabled = _rt->behavioursEnabled;
    Unbind();
    Bind();
    if (_rt->awake) CaptureDefaults();
    if (enabled) {
        _rt->behavioursEnabled = true;
        for (StateMachineBehaviour* b : _rt->flat)
            b->OnEnable();
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Rebinding now would destroy the clone whose callback is running and the layer state the
    // Updater refers to. With several requests in one update the last one wins.
    if (_rt && _rt->updating) { // not while its own behaviours are being called
        _rt->hasPendingController = true;
        _rt->pendingController = std::move(controller);
        return;
    }
    if (controller == _controller) return;
    bool enabled = _rt && _rt->behavioursEnabled;
    // Before Awake only the pointer changes; binding and start values are left to Awake or to the
    // first call that needs them.
    bool awake = _rt && _rt->awake;
    Unbind();
    _controller = std::move(controller);
    if (awake) {
        Bind();
        _rt->awake = true;
        // Start values are read from the objects as they stand now, including whatever the
        // previous controller last wrote.
        CaptureDefaults();
        if (enabled) {
            _rt->behavioursEnabled = true;
            for (StateMachineBehaviour* b : _rt->flat)
                b->OnEnable();
        }
    }
}

const std::vector<StateMachineBehaviour*>& Animator::behaviours() const {
    return _rt ? _rt->flat : g_noBehaviours;
}

void Animator::Awake() {
    Bind();
    _rt->awake = true;
    CaptureDefaults();
    gameObject()->world()->GetOrAddSystem<AnimationSystem>()->Add(this);
}

void Animator::OnEnable() {
    if (_system) _system->Wake(this);
    Bind();
    if (!_rt->behavioursEnabled) {
        _rt->behavioursEnabled = true;
        for (StateMachineBehaviour* b : _rt->flat)
            b->OnEnable();
    }
}

void Animator::OnDisable() {
    if (_system) _system->Rest(this);
    if (!_rt) return;
    if (_rt->behavioursEnabled) {
        _rt->behavioursEnabled = false;
        for (StateMachineBehaviour* b : _rt->flat)
            b->OnDisable();
    }
    // A deactivated object starts over when it comes back; a disabled animator keeps its place. The reset
    // happens now rather than at the next activation, so that a trigger set on the way back in (by a
    // sibling's OnEnable that runs before this one's) survives it.
    if (gameObject() && !gameObject()->activeInHierarchy() && !keepAnimatorStateOnDisable) ResetLayers();
}

// --- parameters ------------------------------------------------------------------------------------------

void Animator::SetTrigger(std::string_view name) {
    int id = StringToHash(name);
    if (!_controller) return;
    // Checked here as well as in the id overload so that the warning can show the name instead of
    // the hash.
    if (_controller->TriggerIndex(id) < 0) {
        Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
        return;
    }
    SetTrigger(id);
}

void Animator::SetTrigger(int id) {
    if (!_controller) return;
    int i = _controller->TriggerIndex(id);
    if (i < 0) {
        Log::Warning("Parameter 'Hash " + std::to_string(id) + "' does not exist.");
        return;
    }
    Bind();
    _rt->triggers[size_t(i)] = 1;
    ++_rt->triggerEpoch;
}

void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

void Animator::ResetTrigger(int id) {
    if (!_controller) return;
    int i = _controller->TriggerIndex(id);
    if (i < 0) return;
    Bind();
    _rt->triggers[size_t(i)] = 0;
}

bool Animator::IsTriggerSet(int id) const {
    // A const query cannot bind, so an animator that is not bound yet reports the trigger as not
    // set.
    if (!_controller || !_rt || !_rt->bound) return false;
    int i = _controller->TriggerIndex(id);
    return i >= 0 && size_t(i) < _rt->triggers.size() && _rt->triggers[size_t(i)];
}

// --- queries ---------------------------------------------------------------------------------------------

namespace {
AnimatorStateInfo InfoOf(const Controller& c, int layerIndex, int state, float time) {
    AnimatorStateInfo info;
    const auto& layer = c.layer(layerIndex);
    if (state < 0 || state >= int(layer.states.size())) return info;
    const auto& s = layer.states[size_t(state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = c.plan(layerIndex, state).length; // the state's length, worked out once
    info.normalizedTime = time / info.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}
} // namespace

int Animator::layerCount() const { return _controller ? _controller->layerCount() : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    return _controller ? _controller->FindLayer(layerName) : -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return _controller && layer >= 0 && layer < _controller->layerCount() &&
           _controller->layer(layer).FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!_controller || layer < 0 || layer >= _controller->layerCount()) return {};
    const auto& l = _controller->layer(layer);
    if (!_rt || size_t(layer) >= _rt->layers.size() || !_rt->layers[size_t(layer)].started)
        return InfoOf(*_controller, layer, l.states.empty() ? -1 : l.defaultState, 0);
    const auto& st = _rt->layers[size_t(layer)];
    return InfoOf(*_controller, layer, st.state, st.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const auto& st = _rt->layers[size_t(layer)];
    return InfoOf(*_controller, layer, st.next, st.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return _controller && _rt && layer >= 0 && size_t(layer) < _rt->layers.size() &&
           _rt->layers[size_t(layer)].next >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!_controller) return;
    Bind();
    int found = -1, foundLayer = -1;
    // With layer -1 the search ends at the first layer that has the state; an index out of range
    // matches none and ends in the warning.
    for (int l = 0; l < _controller->layerCount() && found < 0; ++l) {
        if (layer >= 0 && l != layer) continue;
        found = _controller->layer(l).FindState(stateHash);
        foundLayer = l;
    }
    if (found < 0) {
        Log::Warning("Animator.GotoState: State could not be found");
        return;
    }
    auto& st = _rt->layers[size_t(foundLayer)];
    st.hasPlay = true;
    st.playState = found;
    st.playTime = normalizedTime;
}

// --- the update ------------------------------------------------------------------------------------------

struct Animator::Updater {
    // Lives for one Update call. The references hold for that long because SetController is put
    // off and Update keeps the controller alive.
    Animator& animator;
    Animator::Runtime& rt;
    const Controller& c;

    const Controller::State& S(int layer, int state) const { return c.layer(layer).states[size_t(state)]; }

    std::vector<std::unique_ptr<StateMachineBehaviour>>& Behaviours(int layer, int state) const {
        return rt.behaviours[size_t(c.StateOffset(layer) + state)];
    }

    void CallEnter(int layer, int state, float time) {
        auto& list = Behaviours(layer, state);
        if (list.empty()) return;
        AnimatorStateInfo info = InfoOf(c, layer, state, time);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->OnStateEnter(animator, info, layer);
    }
    void CallExit(int layer, int state, float time) {
        auto& list = Behaviours(layer, state);
        if (list.empty()) return;
        AnimatorStateInfo info = InfoOf(c, layer, state, time);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->OnStateExit(animator, info, layer);
    }
    void CallUpdate(int layer, int state, float time) {
        auto& list = Behaviours(layer, state);
        if (list.empty()) return;
        AnimatorStateInfo info = InfoOf(c, layer, state, time);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->OnStateUpdate(animator, info, layer);
    }

    void CallEvent(const AnimationClip& clip, const std::string& function) {
        bool handled = false;
        // The message goes to all components of the object, not just the first that answers; the
        // error appears only if none did.
        for (Component* k : animator.gameObject()->GetComponents<Component>())
            if (k->SendMessage(function)) handled = true;
        if (!handled)
            Log::Error("AnimationEvent '" + function + "' on animation '" + clip.name() +
                       "' has no receiver! Are you missing a component?");
    }

    // Events whose time lies in (t0, t1] (or [t0, t1] right after entering), pass by pass.
    void FireEvents(int layer, int state, float t0, float t1, bool inclusive) {
        const auto& s = S(layer, state);
        if (!s.clip || s.clip->events().empty() || t1 < t0) return;
        const AnimationClip& clip = *s.clip;
        float len = c.plan(layer, state).length;
        auto due = [&](float t) { return (inclusive ? t >= t0 : t > t0) && t <= t1; };
        if (!s.loop) {
            for (auto& e : clip.events())
                if (due(e.time)) CallEvent(clip, e.function);
            return;
        }
        long first = long(std::floor(t0 / len)), last = long(std::floor(t1 / len));
        if (last - first > 100) first = last - 100; // a huge step does not replay a hundred passes
        for (long k = first; k <= last; ++k)
            for (auto& e : clip.events())
                if (due(float(k) * len + e.time)) CallEvent(clip, e.function);
    }

    bool ExitTimeReached(const Controller::Transition& t, int layer, int state, float t0, float t1,
                         bool inclusive) {
        float len = c.plan(layer, state).length;
        float n0 = t0 / len, n1 = t1 / len;
        if (t.exitTime >= 1) return n1 >= t.exitTime;
        // Below 1 the exit time comes round on every pass.
        for (long k = long(std::floor(n0)); float(k) <= n1; ++k) {
            float at = float(k) + t.exitTime;
            if ((inclusive ? at >= n0 : at > n0) && at <= n1) return true;
        }
        return false;
    }

    bool TriggersSet(const Controller::StatePlan::Candidate& cand) const {
        for (int i : cand.triggers)
            if (!rt.triggers[size_t(i)]) return false;
        return true;
    }

    // The first transition of the current state that holds (the plan lists any-state ones first).
    const Controller::StatePlan::Candidate* Find(int layer, const Animator::Runtime::LayerState& st, float t0) {
        for (auto& cand : c.plan(layer, st.state).transitions) {
            const auto& t = *cand.transition;
            if (TriggersSet(cand) &&
                (!t.hasExitTime || ExitTimeReached(t, layer, st.state, t0, st.time, !st.advanced)))
                return &cand;
        }
        return nullptr;
    }

    // Whether advancing the layer by `dt` can change nothing: no state change, no transition, no event,
    // and the clip gives the values it gave at the current time (one pose, a clamped end, or no step).
    bool Settled(int layer, float dt) const {
        auto& st = rt.layers[size_t(layer)];
        if (!st.started) return c.layer(layer).states.empty(); // a layer without states never starts
        if (st.hasPlay || st.next >= 0) return false;
        float t0 = st.time;
        if (st.quietState == st.state && st.quietTriggers == rt.triggerEpoch) {
            float t1 = t0 + dt * animator.speed() * st.quietSpeed;
            if (t1 >= t0 && t0 >= st.holdFrom) return true;
        }
        const auto& plan = c.plan(layer, st.state);
        const auto& s = S(layer, st.state);
        if (st.quietState != st.state || st.quietTriggers != rt.triggerEpoch) {
            // A transition without triggers waits for its exit time, which time brings: never settled.
            // One with triggers waits for them, and only setting a trigger wakes it.
            for (auto& cand : plan.transitions)
                if (TriggersSet(cand)) return false;
            const float never = std::numeric_limits<float>::infinity();
            bool events = plan.lastEvent > -never;
            st.quietState = st.state;
            st.quietTriggers = rt.triggerEpoch;
            st.quietSpeed = s.speed;
            st.quietListens = !Behaviours(layer, st.state).empty();
            if (s.loop)
                st.holdFrom = plan.constantPose && !events ? -never : never;
            else
                st.holdFrom = plan.constantPose ? plan.lastEvent : std::max(plan.length, plan.lastEvent);
        }
        float t1 = t0 + dt * animator.speed() * s.speed;
        if (t1 == t0) return true;
        if (t1 > t0 && (s.loop ? plan.lastEvent > -std::numeric_limits<float>::infinity()
                               : t0 < plan.lastEvent))
            return false;
        if (plan.constantPose) return true;
        return !s.loop && ((t0 >= plan.length && t1 >= plan.length) || (t0 <= 0 && t1 <= 0));
    }

    // A settled layer's update: time goes on (behaviours read it), nothing else happens. Whether the
    // state has behaviours to call.
    bool Hold(int layer, float dt) {
        auto& st = rt.layers[size_t(layer)];
        st.touchedState = st.touchedNext = false;
        if (!st.started) return false; // a layer without states
        float step = dt * animator.speed();
        st.time += step * st.quietSpeed;
        st.advanced = true;
        return st.quietListens;
    }

    void Enter(int layer, int state, float time) {
        CallEnter(layer, state, time);
        // Events exactly at the entry time fire here; the next step's open start leaves them out.
        FireEvents(layer, state, time, time, true);
    }

    void UpdateLayer(int layer, float dt) {
        auto& st = rt.layers[size_t(layer)];
        const auto& l = c.layer(layer);
        st.touchedState = st.touchedNext = false;
        if (l.states.empty()) return;

        if (st.hasPlay && st.started && st.playState == st.state && st.playTime == Animator::NoTime &&
            st.next < 0)
            st.hasPlay = false; // playing the current state from where it is: nothing to do
        if (st.hasPlay || !st.started) {
            int target = st.hasPlay ? st.playState : l.defaultState;
            float nt = st.hasPlay ? st.playTime : 0.0f;
            st.hasPlay = false;
            bool wasStarted = st.started;
            st.started = true;
            if (st.next >= 0) { // a transition cut short: its destination was entered, so it is left
                int n = st.next;
                st.next = -1;
                CallExit(layer, n, st.nextTime);
            }
            if (wasStarted && target == st.state) {
                if (nt != Animator::NoTime) st.time = nt * S(layer, target).length();
                return; // held where it was asked to be, without advancing in this update
            }
            if (wasStarted) CallExit(layer, st.state, st.time);
            st.state = target;
            st.time = nt == Animator::NoTime ? 0.0f : nt * S(layer, target).length();
            st.advanced = false;
            st.touchedState = true;
            Enter(layer, target, st.time);
            return;
        }

        float step = dt * animator.speed();
        float t0 = st.time;
        st.time += step * S(layer, st.state).speed;
        FireEvents(layer, st.state, t0, st.time, false); // those at the entry time fired on entering

        if (st.next >= 0) {
            float n0 = st.nextTime;
            st.nextTime += step * S(layer, st.next).speed;
            FireEvents(layer, st.next, n0, st.nextTime, false);
            st.nextAdvanced = true;
            st.elapsed += std::fabs(step);
            if (st.elapsed >= st.duration) {
                int old = st.state;
                float oldTime = st.time;
                st.state = st.next;
                st.time = st.nextTime;
                st.advanced = true;
                st.next = -1;
                CallExit(layer, old, oldTime);
            } else {
                st.advanced = true;
            }
            return;
        }

        const Controller::StatePlan::Candidate* cand = Find(layer, st, t0);
        st.advanced = true;
        if (!cand) return;
        const Controller::Transition* t = cand->transition;
        for (int i : cand->triggers)
            rt.triggers[size_t(i)] = 0;
        float start = t->offset * c.plan(layer, t->to).length;
        if (t->duration <= 0) {
            int old = st.state;
            float oldTime = st.time;
            st.state = t->to;
            st.time = start;
            st.advanced = false;
            st.touchedState = true;
            CallExit(layer, old, oldTime);
            Enter(layer, t->to, start);
        } else {
            st.next = t->to;
            st.nextTime = start;
            st.nextAdvanced = false;
            st.elapsed = 0;
            st.duration = t->duration;
            st.touchedNext = true;
            Enter(layer, t->to, start);
        }
    }

    void UpdateCallbacks(int layer) {
        auto& st = rt.layers[size_t(layer)];
        if (st.state >= 0 && !st.touchedState) CallUpdate(layer, st.state, st.time);
        if (st.next >= 0 && !st.touchedNext) CallUpdate(layer, st.next, st.nextTime);
    }

    // --- key frames ---

    void Accumulate(int layer, int state, float time, float weight) {
        const auto& s = S(layer, state);
        if (!s.clip || weight <= 0) return;
        float len = c.plan(layer, state).length;
        float local = time;
        if (s.loop) {
            local = std::fmod(time, len);
            if (local < 0) local += len;
        } else {
            local = std::clamp(time, 0.0f, len);
        }
        const auto& map = c.trackBindings(layer, state);
        const auto& tracks = s.clip->tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            int b = map[i];
            if (b < 0) continue;
            auto& bs = rt.bindings[size_t(b)];
            const auto& tr = tracks[i];
            if (tr.components == 0 || bs.switches) {
                if (weight > bs.refWeight) {
                    bs.refWeight = weight;
                    if (tr.components == 0)
                        bs.refAcc = AnimationClip::SampleRef(tr, local);
                    else
                        AnimationClip::Sample(tr, local, bs.acc);
                }
                bs.weight += weight;
                continue;
            }
            float v[4];
            AnimationClip::Sample(tr, local, v);
            if (bs.weight == 0) std::fill(bs.acc, bs.acc + 4, 0.0f);
            for (int k = 0; k < tr.components; ++k)
                bs.acc[k] += v[k] * weight;
            bs.weight += weight;
        }
    }

    // Only the bindings the layer's states animate are looked at; every weight is 0 between layers.
    void ApplyLayer(int layer) {
        const auto& st = rt.layers[size_t(layer)];
        if (st.state < 0) return;
        if (st.next >= 0) {
            float w = st.duration > 0 ? std::clamp(st.elapsed / st.duration, 0.0f, 1.0f) : 1.0f;
            Accumulate(layer, st.state, st.time, 1 - w);
            Accumulate(layer, st.next, st.nextTime, w);
        } else {
            Accumulate(layer, st.state, st.time, 1);
        }
        Blend(layer, st.state);
        if (st.next >= 0) Blend(layer, st.next);
    }

    void Blend(int layer, int state) {
        float lw = c.layer(layer).weight;
        for (int b : c.trackBindings(layer, state)) {
            if (b < 0) continue;
            auto& bs = rt.bindings[size_t(b)];
            if (bs.weight <= 0) continue; // not reached, or already blended (a binding of both states)
            float weight = std::exchange(bs.weight, 0.0f), refWeight = std::exchange(bs.refWeight, 0.0f);
            int n = bs.components;
            if (bs.switches) {
                // A switch follows the stronger state; a state without it counts as the start value.
                bool own = refWeight >= 0.5f || !bs.hasDefault;
                if (lw < 0.5f && bs.touched) continue;
                if (n == 0)
                    bs.ref = own ? bs.refAcc : bs.defRef;
                else
                    std::copy(own ? bs.acc : bs.def, (own ? bs.acc : bs.def) + n, bs.value);
                bs.touched = true;
                continue;
            }
            float v[4];
            for (int k = 0; k < n; ++k) {
                float base = bs.hasDefault ? bs.def[k] : 0.0f;
                v[k] = bs.hasDefault ? bs.acc[k] + (1 - std::min(weight, 1.0f)) * base : bs.acc[k] / weight;
            }
            for (int k = 0; k < n; ++k) {
                float under = bs.touched ? bs.value[k] : (bs.hasDefault ? bs.def[k] : v[k]);
                bs.value[k] = lw >= 1 ? v[k] : under + (v[k] - under) * lw;
            }
            bs.touched = true;
        }
    }

    // The binding's target, looked up by path and property once and again after any change to which
    // objects and components there are (a write can make or destroy some, so this is checked per binding).
    // Components switch far more often than parents change: then only the property is looked up again.
    void* Target(size_t b, const Controller::Binding& d) {
        if (rt.targetsHierarchy != Transform::hierarchyEpoch()) {
            for (auto& bs : rt.bindings)
                bs.targetKnown = bs.objectKnown = false;
            rt.targetsHierarchy = Transform::hierarchyEpoch();
            rt.targetsLive = Component::liveEpoch();
        } else if (rt.targetsLive != Component::liveEpoch()) {
            for (auto& bs : rt.bindings)
                bs.targetKnown = false;
            rt.targetsLive = Component::liveEpoch();
        }
        auto& bs = rt.bindings[b];
        if (!bs.targetKnown) {
            if (!bs.objectKnown) {
                bs.object = d.path.empty() ? animator.gameObject() : animator.gameObject()->FindChild(d.path);
                bs.objectKnown = true;
            }
            bs.target = bs.object ? d.property->find(*bs.object) : nullptr;
            bs.targetKnown = true;
        }
        return bs.target;
    }

    // Writes what the layers gave (`held`: what they gave before, to the bindings animated then).
    void Write(bool held) {
        const auto& defs = c.bindings();
        for (size_t b = 0; b < rt.bindings.size(); ++b) {
            auto& bs = rt.bindings[b];
            bool now = held ? bs.animated : bs.touched;
            bs.touched = false;
            if (!now && !bs.animated) continue;
            const auto& d = defs[b];
            void* t = Target(b, d);
            if (!t) {
                bs.animated = now;
                continue;
            }
            if (!bs.hasDefault) { // the object turned up after the animator started
                if (d.property->components == 0) {
                    if (d.property->readRef) bs.defRef = d.property->readRef(t), bs.hasDefault = true;
                } else if (d.property->read) {
                    d.property->read(t, bs.def);
                    bs.hasDefault = true;
                }
                if (bs.hasDefault) rt.evaluated = false; // the layers blend with it from now on
            }
            if (!now) { // no state animates it any more: back to its start value
                bs.animated = false;
                if (!bs.hasDefault) continue;
                if (bs.components == 0)
                    WriteRef(*bs.property, t, bs.defRef);
                else
                    WriteValues(*bs.property, t, bs.def, bs.components);
                continue;
            }
            bs.animated = true;
            if (bs.components == 0)
                WriteRef(*bs.property, t, bs.ref);
            else
                WriteValues(*bs.property, t, bs.value, bs.components);
        }
    }

    static void WriteValues(const AnimationProperty& p, void* t, const float* v, int n) {
        if (p.read) {
            float cur[4];
            p.read(t, cur);
            if (std::equal(cur, cur + n, v)) return; // unchanged: keep transforms' versions still
        }
        p.write(t, v);
    }

    static void WriteRef(const AnimationProperty& p, void* t, const std::shared_ptr<const void>& r) {
        if (p.readRef && p.readRef(t).get() == r.get()) return;
        if (p.writeRef) p.writeRef(t, r);
    }
};

void Animator::Update(float deltaTime) {
    if (!_controller || !gameObject()) return;
    if (!_rt || !_rt->bound || _rt->controller != _controller) Bind();
    Runtime& r = *_rt;
    if (r.updating) return;
    r.updating = true;
    // SetController waits while updating, so _controller (the one bound) stays alive throughout.
    Updater u{*this, r, *_controller};
    int layers = _controller->layerCount();
    bool held = r.evaluated;
    r.evaluated = true; // until something below makes the values stale
    for (int l = 0; l < layers; ++l) {
        if (held && u.Settled(l, deltaTime)) {
            if (u.Hold(l, deltaTime)) u.UpdateCallbacks(l);
            continue;
        }
        held = false;
        u.UpdateLayer(l, deltaTime);
        u.UpdateCallbacks(l);
    }
    // Written again even when held: a value changed by something else goes back, as in any frame.
    if (!held)
        for (int l = 0; l < layers; ++l)
            u.ApplyLayer(l);
    u.Write(held);
    r.updating = false;
    if (r.hasPendingController) {
        r.hasPendingController = false;
        SetController(std::move(r.pendingController));
    }
}
