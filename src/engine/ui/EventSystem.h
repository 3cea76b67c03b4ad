#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <vector>

class Graphic;
class Selectable;

// Turns touches into the clicks of controls. While an enabled EventSystem is in the scene, the
// frame's input step hit-tests each touch that begins against the screen elements (top-most first,
// skipping those that refuse hit tests or sit under a canvas group that does not block), presses the
// control it lands on, and clicks it when the same touch ends over it. Touches still reach Input.
// Without a mouse, a focus moves over the controls: the arrow keys (a pad's d-pad) go to the nearest one
// that way, Tab to the next in reading order, Return (a pad's south button) clicks it. The focus shows
// from the first of those keys until a touch begins.
class EventSystem : public Behaviour {
    SMASHWALL_COMPONENT(EventSystem)
  public:
    EventSystem() = default;
    EventSystem(const EventSystem& o) : Behaviour(o) {} // presses and focus belong to the original

    static EventSystem* current();

    // Whether the given finger (any finger for -1) is over an element that takes hit tests.
    bool IsPointerOverGameObject(int fingerId = -1) const;
    // The top-most element that takes a hit at a screen point, or nullptr.
    static Graphic* RaycastAll(Vector2 screenPoint);

    // One input step: called by the UI system each frame.
    void Process();
    // Drops the presses (and the focus) of a control that is going away.
    void Forget(const Component* c);

    Selectable* focused() const { return _focused; }
    bool focusShown() const { return _focusShown && _focused; }
    // Focuses a control and shows the focus (nullptr: none).
    void SetFocus(Selectable* s);
    // The controls a focus can go to: active, interactable, and not covered where a touch lands.
    static void CollectFocusable(std::vector<Selectable*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Press {
        int fingerId;
        Selectable* target;
    };
    void Navigate();
    void Move(Vector2 direction);
    void Step(int by);

    std::vector<Press> _presses;
    Selectable* _focused = nullptr;
    bool _focusShown = false;
    std::vector<Selectable*> _focusable; // scratch of Navigate, kept for its capacity
};
