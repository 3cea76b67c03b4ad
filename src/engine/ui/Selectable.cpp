/*
 * Turns a control's usability and pressed state into a tint on its target graphic. Pointer events
 * and disabling set the pressed flag and retint at once, while LateUpdate retints again to pick up
 * changes made to the public fields or to canvas groups. Each retint asks IsInteractable, which
 * walks the cached group list from the nearest object outward.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

const std::vector<Selectable::GroupAbove>& Selectable::groupsAbove() const {
    if (_groupsHierarchy == Transform::hierarchyEpoch() && _groupsLive == Component::liveEpoch()) return _groups;
    _groups.clear();
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (!o->GetComponent<CanvasGroup>()) continue;
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) _groups.push_back({g, false});
        _groups.back().lastOnItsObject = true;
    }
    _groupsHierarchy = Transform::hierarchyEpoch();
    _groupsLive = Component::liveEpoch();
    return _groups;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    bool stop = false;
    for (const GroupAbove& above : groupsAbove()) {
        const CanvasGroup* g = above.group;
        if (g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        // Groups on one object all get their say before the walk ends: if the first ignores its
        // parents and the second is not interactable, the answer is still false.
        if (stop && above.lastOnItsObject) break;
    }
    return true;
}

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::UpdateTint() {
    if (!targetGraphic) return;
    // Not being interactable wins over being pressed.
    targetGraphic->SetTint(!IsInteractable() ? disabledColor : (_pressed ? pressedColor : normalColor));
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::OnPointerDown() {
    _pressed = true;
    UpdateTint();
}

void Selectable::OnPointerUp() {
    _pressed = false;
    UpdateTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    UpdateTint();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }
