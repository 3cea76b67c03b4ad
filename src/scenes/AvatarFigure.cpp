/*
 * Makes a still picture of an avatar out of its template. BuildAvatarFigure has the template made,
 * finds it through TemplateOf and lets CopyLook walk its children, rebuilding under a new object
 * those that HasRenderer finds visible. The template is only read, so a figure can be moved or
 * scaled without changing it.
 */
#include "scenes/AvatarFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "rally/Player.h"
#include "scenes/PlayerTemplate.h"

#include <string>
#include <string_view>

namespace {
const GameObject* TemplateOf(World& world, PlayerAvatar avatar) {
    // Templates are named after their avatar; a walk over every Player of the world is the fallback.
    if (const GameObject* named = world.FindTemplate(EnumName(avatar)))
        if (const Player* p = named->GetComponent<Player>(); p && p->PlayerAvatar == avatar) return named;
    // The isTemplate test passes over players already in play, which may carry the same avatar.
    for (Player* p : world.FindObjectsOfTypeAll<Player>())
        if (p->PlayerAvatar == avatar && p->gameObject()->isTemplate()) return p->gameObject();
    return nullptr;
}

// Searches the whole subtree, so a bare holder counts as visible when a part below it has a
// sprite; "shoulder" is kept for the sake of "shoulder/arm".
bool HasRenderer(const GameObject* o) {
    if (o->GetComponent<SpriteRenderer>()) return true;
    for (const GameObject* c : o->children())
        if (HasRenderer(c)) return true;
    return false;
}

void CopyLook(World& world, const GameObject* from, GameObject* to, bool withBat) {
    for (const GameObject* child : from->children()) {
        // Leaving out the bat also leaves out whatever hangs below it.
        if (!withBat && child->CompareTag("bat")) continue;
        if (!HasRenderer(child)) continue; // hit boxes, triggers and markers
        GameObject* copy = world.CreateObject(child->name, to);
        copy->transform.SetLocalPosition(child->transform.localPosition());
        copy->transform.SetLocalEulerAngles(child->transform.localEulerAngles());
        copy->transform.SetLocalScale(child->transform.localScale());
        if (const SpriteRenderer* r = child->GetComponent<SpriteRenderer>()) {
            auto* mine = copy->AddComponent<SpriteRenderer>(r->sprite, r->color);
            mine->sortingLayer = r->sortingLayer;
            mine->sortingOrder = r->sortingOrder;
            mine->flipX = r->flipX;
            mine->flipY = r->flipY;
            mine->material = r->material;
        }
        CopyLook(world, child, copy, withBat);
        // A part switched off in the template is still copied, and stays off.
        copy->SetActive(child->activeSelf());
    }
}
} // namespace

std::vector<PlayerAvatar> AvatarsWithLooks(World& world) {
    BuildAvatarTemplates(world);
    std::vector<PlayerAvatar> out;
    for (PlayerAvatar a : EnumValues<PlayerAvatar>())
        if (TemplateOf(world, a)) out.push_back(a);
    return out;
}

GameObject* BuildAvatarFigure(World& world, PlayerAvatar avatar, GameObject* parent,
                              const AvatarFigureOptions& options) {
    BuildAvatarTemplate(world, avatar);
    const GameObject* templ = TemplateOf(world, avatar);
    if (!templ) return nullptr;
    GameObject* root = world.CreateObject(std::string(EnumName(avatar)), parent);
    GameObject* figure = world.CreateObject("figure", root);
    // The scale sits on the inner object, which leaves the root's own transform free for the
    // caller.
    figure->transform.SetLocalScale({options.scale, options.scale, 1});
    CopyLook(world, templ, figure, options.withBat);
    return root;
}
