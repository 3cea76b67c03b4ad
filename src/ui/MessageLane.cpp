/*
 * Splits the test for a showing message in two to keep each frame cheap. LookAgain gathers the
 * items that are switched on, and LateUpdate calls it only when an epoch or one of the public
 * lists differs from the last look. LateUpdate then checks scale and words per candidate and
 * stacks those that pass.
 */
#include "ui/MessageLane.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

// Text is looked for before Graphic so that its words can be checked later; text stays null for
// other kinds. An object with neither counts as on when a direct child is switched on.
bool MessageLane::SwitchedOn(const GameObject& o, const Text*& text) {
    text = nullptr;
    if (!o.activeInHierarchy()) return false;
    if ((text = o.GetComponent<Text>())) return text->enabled();
    if (const Graphic* g = o.GetComponent<Graphic>()) return g->enabled();
    for (const GameObject* child : o.children())
        if (child->activeSelf()) return true;
    return false;
}

bool MessageLane::Shows(const RectTransform& item) {
    const Text* text;
    return SwitchedOn(*item.gameObject(), text) && StillShows(item, text);
}

bool MessageLane::StillShows(const RectTransform& item, const Text* text) {
    return item.transform().localScale().y >= 0.01f && (!text || !text->text.empty());
}

void MessageLane::LookAgain() {
    _candidates.clear();
    for (RectTransform* item : Items)
        if (const Text* text; item && SwitchedOn(*item->gameObject(), text)) _candidates.push_back({item, text});
    _overs.clear();
    for (const RectTransform* over : Over)
        if (over && over->gameObject()->activeInHierarchy()) _overs.push_back(over);
    _lookedItems = Items;
    _lookedOver = Over;
    _lookedLive = Component::liveEpoch();
    _lookedHierarchy = Transform::hierarchyEpoch();
}

void MessageLane::LateUpdate() {
    if (_lookedLive != Component::liveEpoch() || _lookedHierarchy != Transform::hierarchyEpoch() ||
        _lookedItems != Items || _lookedOver != Over)
        LookAgain();
    float y = 0;
    bool first = true;
    for (const Candidate& c : _candidates) {
        RectTransform* item = c.item;
        if (!StillShows(*item, c.text)) continue;
        if (first) {
            const RectTransform* parent = item->parentRect();
            float half = parent ? parent->rect().height / 2 : 960;
            // Measured up from the parent's centre: half 960 and TopMargin 330 give 630, so a
            // first item 60 high is centred at 600 and the next starts at 564.
            y = half - TopMargin;
            // A banner's bottom, through the screen, since it may hang from another parent. The lane's
            // place on the screen is worked out only while a banner shows: it costs a walk up the parents.
            Rect area;
            bool placed = false;
            for (const RectTransform* over : _overs) {
                if (!placed) {
                    area = parent ? parent->screenRect() : Rect{};
                    placed = true;
                }
                if (area.height > 0) {
                    // Turns screen pixels into the parent's units: with half 960 and an area 960
                    // pixels high, a bottom edge 200 pixels above the centre becomes 400, and y is
                    // at most 394.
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
