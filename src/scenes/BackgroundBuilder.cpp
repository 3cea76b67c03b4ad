/*
 * Turns the field's own background into the green landscape and builds a sky with its own skyline
 * for each remaining type, placed where the originals stand.
 */
#include "scenes/BackgroundBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/art/BackgroundArt.h"
#include "ui/Bg.h"

#include <string>

void BuildLevelBackgrounds(World& world, GameObject* fieldBackground) {
    // Without a field background there is no place to copy, so no landscape is made.
    if (!fieldBackground) return;
    fieldBackground->AddComponent<Bg>()->Type = Bg::BgType::BrinGreen;
    GameObject* hills = fieldBackground->FindChild("Hills");
    for (Bg::BgType type : Bg::BgTypeValues) {
        if (type == Bg::BgType::BrinGreen) continue;
        GameObject* bg = world.CreateObject(std::string("Background") + Bg::Name(type));
        bg->transform.SetPosition(fieldBackground->transform.position());
        bg->AddComponent<SpriteRenderer>(BackgroundArt::Sky(type))->sortingLayer = SortingLayer::Background;
        GameObject* skyline = world.CreateObject("Skyline", bg);
        // A field without a "Hills" child leaves the skyline where CreateObject put it.
        if (hills) skyline->transform.SetPosition(hills->transform.position());
        auto* r = skyline->AddComponent<SpriteRenderer>(BackgroundArt::Skyline(type));
        r->sortingLayer = SortingLayer::Background;
        r->sortingOrder = 1;
        bg->AddComponent<Bg>()->Type = type;
    }
}
