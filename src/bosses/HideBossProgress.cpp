/*
 * Destroys the display on whichever comes first, the wall becoming ready to explode or the game
 * ending, won or lost.
 */
#include "bosses/HideBossProgress.h"

#include "engine/core/World.h"
#include "scoring/Score.h"
#include "wall/WallExploder.h"

void HideBossProgress::OnEnable() {
    _subs.Add(WallExploder::OnCanExplode, [this] { Destroy(gameObject()); });
    _subs.Add(Score::OnGameOver, [this](int, bool) { Destroy(gameObject()); });
}

void HideBossProgress::OnDisable() { _subs.Clear(); }
