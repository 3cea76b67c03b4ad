#pragma once
// The hit-bonus side of the game scene: the bottom-smash check and combo counter, the bonus text that
// flashes "+10 Top Smash!", the words of praise after an explosion (and the boss alert), the doubled-points
// badge and the "smash it from above" prompt shown while the wall is explodable.

class BottomSmashChecker;
class BottomSmashCombo;
class GameObject;
class ScoreBonus;
class ShowIfScoreX2;
class SuperlativeShower;
class TopWhackNow;
class Transform;

struct BonusTextRefs {
    // The screen-overlay canvas the texts go on. nullptr: the builder makes one of its own.
    GameObject* canvas = nullptr;
    // A point that moves with the character and marks its lowest point (BottomSmashChecker.PlayerBottom).
    Transform* playerBottom = nullptr;
    bool fireForTest = false; // BottomSmashChecker.FireForTest (debug only)
};

struct BonusTextParts {
    GameObject* canvas = nullptr; // refs.canvas, or the one made here
    BottomSmashChecker* smashChecker = nullptr;
    BottomSmashCombo* combo = nullptr;
    ScoreBonus* bonus = nullptr;               // on the bonus-text element
    SuperlativeShower* superlatives = nullptr; // its Texts hold the praise objects
    GameObject* bossText = nullptr;            // SuperlativeShower.BossText
    TopWhackNow* topWhackNow = nullptr;
    ShowIfScoreX2* scoreX2Badge = nullptr;
};

// Builds them into the current world (call inside a scene build).
BonusTextParts BuildBonusTexts(const BonusTextRefs& refs = {});

// The pieces, for scenes that take only some of them (the match). `bothSides`: each text is written twice,
// upright for the player at the bottom of the device and upside down for the player at the top.
// The bottom-smash check and the combo counter, added to `object`.
void AddSmashCheck(GameObject* object, BonusTextParts& parts, Transform* playerBottom, bool fireForTest);
// The words of praise and the boss alert, at height `y` of the canvas.
void BuildPraise(GameObject* canvas, BonusTextParts& parts, float y, bool bothSides);
// The prompt while the wall is explodable, at height `y`.
void BuildTopWhackPrompt(GameObject* canvas, BonusTextParts& parts, float y, bool bothSides);
