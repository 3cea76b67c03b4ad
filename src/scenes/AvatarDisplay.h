#pragma once
// Avatar pictures for screen canvases: an avatar's look parts as images, with a small "ui_more" badge that
// places showing a single avatar switch off.

#include "game/PlayerAvatar.h"

class GameObject;
class World;

// The template "<Avatar>Display" (once per world): a rect whose child "figure" holds the avatar's parts
// as images, `unitsPerMetre` canvas units to a metre of the character, and the badge "ui_more".
GameObject* BuildAvatarDisplayTemplate(World& world, PlayerAvatar avatar, float unitsPerMetre = 90);
