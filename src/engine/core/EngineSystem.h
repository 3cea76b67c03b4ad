#pragma once

class Component;
class GameObject;

// A piece of the platform layer that takes part in the frame (physics, animation, input,
// rendering). The world owns its systems and calls them at their places in the frame.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnFixedStep(float /*dt*/) {}      // after every FixedUpdate of the step
    virtual void OnInput() {}                      // before Start and Update
    virtual void OnAnimate(float /*dt*/) {}        // after timed sequences, before LateUpdate
    virtual void OnRender() {}                     // after LateUpdate
    virtual void OnComponentRemoved(Component*) {} // a component is about to be deleted
    virtual void OnSceneLoaded() {}
};
