#pragma once

class Component;
class GameObject;

// A piece of the platform layer that takes part in the frame (physics, animation, input,
// rendering). The world owns its systems and calls them at their places in the frame.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // The empty hooks mark themselves, so that the world stops calling them for this system.
    // After every FixedUpdate of the step.
    virtual void OnFixedStep(float /*dt*/) { MarkEmpty(kFixedStepHook); }
    // Before Start and Update.
    virtual void OnInput() { MarkEmpty(kInputHook); }
    // After timed sequences, before LateUpdate.
    virtual void OnAnimate(float /*dt*/) { MarkEmpty(kAnimateHook); }
    // After LateUpdate.
    virtual void OnRender() { MarkEmpty(kRenderHook); }
    // A component is about to be deleted.
    virtual void OnComponentRemoved(Component*) { MarkEmpty(kRemovedHook); }
    virtual void OnSceneLoaded() {}

    enum Hook : unsigned char { kFixedStepHook, kInputHook, kAnimateHook, kRenderHook, kRemovedHook };
    bool HookEmpty(Hook hook) const { return _emptyHooks & (1u << hook); }

  private:
    void MarkEmpty(Hook hook) { _emptyHooks = static_cast<unsigned char>(_emptyHooks | (1u << hook)); }
    unsigned char _emptyHooks = 0; // hooks this system's class leaves empty, as found when called
};
