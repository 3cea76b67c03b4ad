#include "ui/MessageLane.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

bool MessageLane::Shows(const RectTransform& item) {
    const GameObject* o = item.gameObject();
    if (!o->activeInHierarchy() || o->transform.localScale().y < 0.01f) return false;
    if (const Text* t = o->GetComponent<Text>()) return t->enabled() && !t->text.empty();
    if (const Graphic* g = o->GetComponent<Graphic>()) return g->enabled();
    for (const GameObject* child : o->children())
        if (child->activeSelf()) return true;
    return false;
}

void MessageLane::LateUpdate() {
    float y = 0;
    bool first = true;
    for (RectTransform* item : Items) {
        if (!item || !Shows(*item)) continue;
        if (first) {
            const RectTransform* parent = item->parentRect();
            float half = parent ? parent->rect().height / 2 : 960;
            y = half - TopMargin;
            // A banner's bottom, through the screen, since it may hang from another parent. The lane's
            // place on the screen is worked out only while a banner shows: it costs a walk up the parents.
            Rect area;
            bool placed = false;
            for (const RectTransform* over : Over) {
                if (!over || !over->gameObject()->activeInHierarchy()) continue;
                if (!placed) {
                    area = parent ? parent->screenRect() : Rect{};
                    placed = true;
                }
                if (area.height > 0) {
                    float bottom = (over->screenRect().yMin() - area.center().y) * (2 * half) / area.height;
                    y = std::min(y, bottom - Gap);
                }
            }
            first = false;
        }
        float h = item->sizeDelta.y;
        float centre = y - h / 2;
        if (item->anchoredPosition.y != centre) item->SetAnchoredPosition({item->anchoredPosition.x, centre});
        y -= h + Gap;
    }
}
