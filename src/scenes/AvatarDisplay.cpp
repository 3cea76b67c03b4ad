/*
 * Rebuilds an avatar made of world sprites as a tree of UI images, so that it can be shown on a
 * canvas. BuildAvatarTemplate supplies the sprite tree, CopyParts mirrors it recursively at
 * unitsPerMetre, and the result is kept as a template under the avatar's name. Sorting orders have
 * no counterpart in the copy, so they are turned into sibling order.
 */
#include "scenes/AvatarDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "scenes/Palette.h"
#include "scenes/PlayerTemplate.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {
// The lowest sorting order in the whole subtree; INT_MAX means it holds no sprite renderer, and
// CopyParts drops such a branch.
int LowestOrder(const GameObject* o) {
    int order = INT_MAX;
    if (const auto* r = o->GetComponent<SpriteRenderer>()) order = r->sortingOrder;
    for (const GameObject* c : o->children())
        order = std::min(order, LowestOrder(c));
    return order;
}

// Images draw in tree order, so the parts go in the order the world draws them.
void CopyParts(const GameObject* from, GameObject* to, float k) {
    std::vector<std::pair<int, const GameObject*>> kids; // by lowest order, worked out once per child
    for (const GameObject* c : from->children())
        if (int order = LowestOrder(c); order != INT_MAX) kids.emplace_back(order, c);
    // A part at order 3 with a child at 1 counts as 1 and goes before a sibling at 2. The stable
    // sort keeps equal parts in their original order.
    std::stable_sort(kids.begin(), kids.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& kid : kids) {
        const GameObject* child = kid.second;
        Vector3 p = child->transform.localPosition();
        const auto* r = child->GetComponent<SpriteRenderer>();
        RectTransform* rect = UiFactory::CreateRect(child->name, to, {p.x * k, p.y * k}, {0, 0});
        if (r && r->sprite) {
            Image* image = rect->gameObject()->AddComponent<Image>();
            image->sprite = r->sprite;
            image->raycastTarget = false;
            // Taking over the sprite's pivot makes the image sit and turn about the same point as
            // in the world.
            rect->pivot = r->sprite->pivot();
            rect->SetSizeDelta(r->sprite->size() * k);
        }
        rect->transform().SetLocalEulerAngles(child->transform.localEulerAngles());
        CopyParts(child, rect->gameObject(), k);
        // Hidden parts are copied as well and stay hidden, so they can be switched on later.
        rect->gameObject()->SetActive(child->activeSelf());
    }
}

const Sprite* MoreBadge() {
    if (const Sprite* s = Sprite::Find("avatar_display_more")) return s;
    SpriteRecipe r(64, 64);
    // A green disc with a dark rim; the two 28 by 8 bars cross at its centre, (32, 32), as a plus
    // sign.
    r.Circle(32, 32, 30, Color::Rgb(0x1B1B25)).Circle(32, 32, 26, Palette::MenuGreen);
    r.Rect(18, 28, 28, 8, Color::white()).Rect(28, 18, 8, 28, Color::white());
    return Sprite::Create("avatar_display_more", r, 100);
}
} // namespace

GameObject* BuildAvatarDisplayTemplate(World& world, PlayerAvatar avatar, float unitsPerMetre) {
    std::string name = std::string(EnumName(avatar)) + "Display";
    // The name holds no scale: the first call for an avatar fixes its size, and later calls get
    // that same template.
    if (GameObject* existing = world.FindTemplate(name)) return existing;
    const GameObject* look = BuildAvatarTemplate(world, avatar);
    GameObject* root = world.CreateTemplate(name);
    auto* rect = root->AddComponent<RectTransform>();
    rect->sizeDelta = {2.4f * unitsPerMetre, 2.6f * unitsPerMetre};
    RectTransform* figure = UiFactory::CreateRect("figure", root, {0, 0}, {0, 0});
    CopyParts(look, figure->gameObject(), unitsPerMetre);
    // Created after the figure, so the badge draws on top of it.
    Image* more = UiFactory::CreateImage("ui_more", root, {0.8f * unitsPerMetre, 0.9f * unitsPerMetre},
                                         {0.5f * unitsPerMetre, 0.5f * unitsPerMetre}, MoreBadge());
    more->raycastTarget = false;
    return root;
}
