#pragma once
#include "engine/core/EventSubscriptions.h"

#include <memory>

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animator controller. The controller holds a prototype; every animator
// that runs the controller gets its own copy (Clone) per state, so fields are per character and state.
// OnEnable/OnDisable follow the animator being active and enabled: subscribe to events there.
// Across a transition of duration 0 (and Play), the old state's OnStateExit comes before the new state's
// OnStateEnter, in the same animator update; with a duration, the new state is entered when the
// transition starts and the old one left when it ends. OnStateUpdate runs in the updates in between,
// not in the update that enters or leaves the state.
class StateMachineBehaviour {
  public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) {} // a copy holds no subscriptions and no animator
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    virtual ~StateMachineBehaviour() = default;
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}

    Animator* animator() const { return _animator; }

  protected:
    EventSubscriptions _subs;

  private:
    friend class Animator;
    Animator* _animator = nullptr;
};

#define SMASHWALL_STATE_BEHAVIOUR(Class)                                                                     \
  public:                                                                                                    \
    std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<Class>(*this); } \
                                                                                                             \
  private:
