#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <vector>

class CanvasGroup;
class Graphic;
class RectTransform;

// A control that reacts to touches: it can be made non-interactable (directly or by a canvas group)
// and shows a pressed look by tinting its target graphic while a finger holds it.
class Selectable : public Behaviour {
  public:
    Selectable() = default;
    // A copy (Instantiate) is not held by the finger that holds the original.
    Selectable(const Selectable& o)
        : Behaviour(o), interactable(o.interactable), targetGraphic(o.targetGraphic),
          normalColor(o.normalColor), pressedColor(o.pressedColor), disabledColor(o.disabledColor) {}

    bool interactable = true;
    Graphic* targetGraphic = nullptr; // the Graphic on its own object when left unset
    Color normalColor = Color::white();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    RectTransform* rectTransform() const;

    // Called by the event system.
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}
    // Pressed with the keyboard's or a pad's focus: a click unless the control says otherwise.
    virtual void OnSubmit() { OnPointerClick(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void UpdateTint();

  private:
    bool _pressed = false;
    // The canvas groups on its object and above, nearest first, gathered again only when an object
    // changed parents or a component came, went or was switched: the tint asks every frame.
    struct GroupAbove {
        const CanvasGroup* group;
        bool lastOnItsObject;
    };
    const std::vector<GroupAbove>& groupsAbove() const;
    mutable std::vector<GroupAbove> _groups;
    mutable unsigned long _groupsHierarchy = ~0ul, _groupsLive = ~0ul;
};
