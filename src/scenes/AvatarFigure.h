#pragma once
// Still pictures of avatars for the menu scenes: the sprite parts of an avatar's template ("body/...",
// "shoulder/arm", "shoulder/hand_new", "shoulder/bat"), copied without any behaviour, physics or hit box.
// Every avatar can be shown; its template is made on demand.

#include "game/PlayerAvatar.h"

#include <vector>

class GameObject;
class World;

struct AvatarFigureOptions {
    bool withBat = true;
    float scale = 1;
};

// The avatars that have a template in `world` (after making every avatar's), in enumeration order.
std::vector<PlayerAvatar> AvatarsWithLooks(World& world);

// A figure of `avatar` under `parent` (or at the root): an object named after the avatar holding a child
// "figure" with the copied parts, so that an animation can move "figure" and "figure/shoulder".
// nullptr when the avatar has no template.
GameObject* BuildAvatarFigure(World& world, PlayerAvatar avatar, GameObject* parent,
                              const AvatarFigureOptions& options = {});
