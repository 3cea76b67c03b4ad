#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (!o->GetComponent<CanvasGroup>()) continue; // remembered per object, asked every frame
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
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
