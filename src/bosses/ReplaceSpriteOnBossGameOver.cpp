/*
 * Swaps the picture at game over.
 */
#include "bosses/ReplaceSpriteOnBossGameOver.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "scoring/Score.h"

void ReplaceSpriteOnBossGameOver::OnEnable() {
    _subs.Add(Score::OnGameOver, [this](int finalScore, bool didWin) {
        // All conditions must hold: a score above 0, a win or an unset Image leaves the old
        // picture.
        if (finalScore <= 0 && !didWin && Image) Image->sprite = Sprite;
    });
}

void ReplaceSpriteOnBossGameOver::OnDisable() { _subs.Clear(); }

void ReplaceSpriteOnBossGameOver::RemapReferences(const CloneMap& map) { map.Remap(Image); }
