/*
 * Creates a GearDressing root with a replacer object for each ball and bat sprite value, loaded
 * with its BallArt or BatArt pictures, and marks a still figure's resting bat with FreeBat.
 */
#include "scenes/GearDressingBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gear/BallSpriteReplacer.h"
#include "gear/BatSpriteReplacer.h"
#include "gear/FreeBat.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/BatArt.h"

void BuildGearDressing(World& world) {
    GameObject* root = world.CreateObject("GearDressing");
    for (BallSprite ball : EnumValues<BallSprite>()) {
        auto* r = world.CreateObject("Ball" + ToString(ball), root)->AddComponent<BallSpriteReplacer>();
        r->BallSprite = ball;
        r->Color = BallArt::Tint(ball);
        r->Sprite = BallArt::Picture(ball);
    }
    for (BatSprite bat : EnumValues<BatSprite>()) {
        auto* r = world.CreateObject("Bat" + ToString(bat), root)->AddComponent<BatSpriteReplacer>();
        r->BatSprite = bat;
        for (int pose = 0; pose < 4; ++pose)
            r->Sprites[size_t(pose)] = BatArt::Pose(bat, pose);
        r->FreeBatSprite = BatArt::FreeBat(bat);
        r->WinnerBatSprite = BatArt::WinnerBat(bat);
    }
}

void AddFreeBat(GameObject* figure) {
    if (!figure) return;
    // The path must match the figure's own hierarchy name for name; a figure without this bat,
    // like a null one, is left unchanged.
    if (Transform* bat = figure->transform.Find("figure/shoulder/bat/bat_rest"))
        bat->gameObject()->AddComponent<FreeBat>();
}
