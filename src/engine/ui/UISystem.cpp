#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
void SyncTree(GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) rt->Sync();
    for (GameObject* c : o->children())
        SyncTree(c);
}
} // namespace

void UISystem::OnInput() {
    Input::Update();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UISystem::OnRender() {
    // Game code may read a screen element's transform directly: keep it laid out.
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) SyncTree(c->gameObject());
}

void UISystem::OnComponentRemoved(Component* c) {
    if (EventSystem* es = EventSystem::current()) es->Forget(c);
}
