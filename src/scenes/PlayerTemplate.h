#pragma once
// The character as a template: the default avatar "PlayerOne" with its named parts (legs, torso, head,
// arm, hand_new and the bat), its body and hit boxes, its swing trigger area and its animation controller.
//
// Parts under the root, by path: "body" (pivot at the feet; "body/legs", "body/torso", "body/head"),
// "shoulder" (turned by the bat layer; "shoulder/arm", "shoulder/hand_new", "shoulder/bat" tagged "bat"
// with "bat_rest", "bat_whack1".."bat_whack3"), "body_hitbox", "whack_trigger" and "bottom" (the
// character's lowest point).

#include "game/PlayerAvatar.h"

#include <memory>

class AnimatorController;
class GameObject;
class World;

struct PlayerTuning {
    int jumpForce = 625;     // force-mode push over one 0.02 s step on a 1 kg body: 12.5 m/s, 3.2 m up
    int ballThrowForce = 63; // on the 0.5 kg ball: about 2.5 m/s up
    float gravityScale = 2.5f;
    float mass = 1;
};

// Trigger and state names are those Player and its state behaviours use; the first layer ("Body") holds
// "missed" and "won".
std::shared_ptr<const AnimatorController> PlayerController();

// Makes the template "PlayerOne" (once per world; later calls return it).
GameObject* BuildPlayerOneTemplate(World& world, const PlayerTuning& tuning = {});

// Makes the template of `avatar` (once per world): an object named after the avatar carrying a Player
// whose PlayerAvatar names it and the look parts of "PlayerOne" under the same names, drawn as that avatar.
// PlayerOne's is the full character above.
GameObject* BuildAvatarTemplate(World& world, PlayerAvatar avatar);
// Every avatar's template.
void BuildAvatarTemplates(World& world);
