#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
// Lays out the tree top down, handing each element its parent's rectangle: the same result as
// RectTransform::Sync on every element, without each one walking up to the canvas again.
void SyncTree(GameObject* o, const RectTransform* parent, const Rect& parentRect) {
    if (!o->activeInHierarchy()) return;
    RectTransform* rt = o->GetComponent<RectTransform>();
    Rect mine;
    if (rt) {
        Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas && canvas->isRootCanvas()) {
            canvas->SyncRoot();
            mine = rt->RectIn(Rect{});
        } else if (parent) {
            mine = rt->LayOutIn(parentRect);
        } else {
            mine = rt->RectIn(Rect{}); // not laid out: its own size
        }
    }
    for (GameObject* c : o->children())
        SyncTree(c, rt, mine);
}
} // namespace

void UISystem::OnInput() {
    Input::Update();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UISystem::OnRender() {
    // Game code may read a screen element's transform directly: keep it laid out. A headless frame
    // that nothing draws skips it; the game reads its screen elements through RectTransform, which
    // lays out what it is asked about.
    if (!RenderSystem::FrameIsSeen(World::Current(), _render)) {
        _behind = true;
        return;
    }
    LayOut();
}

void UISystem::CatchUp() {
    if (_behind) LayOut();
}

void UISystem::LayOut() {
    _behind = false;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) SyncTree(c->gameObject(), nullptr, Rect{});
}

void UISystem::OnComponentRemoved(Component* c) {
    if (EventSystem* es = EventSystem::current()) es->Forget(c);
}
