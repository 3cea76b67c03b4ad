/*
 * Puts the selected bat's pictures on renderers as their owners announce them at start. The
 * selection is compared on enabling, and an entry for another bat subscribes to nothing.
 */
#include "gear/BatSpriteReplacer.h"

#include "engine/render/SpriteRenderer.h"
#include "gear/BatSelector.h"
#include "gear/FreeBat.h"
#include "match/WinnerBat.h"
#include "rally/Bat.h"

namespace {
void SetSprite(SpriteRenderer* r, const Sprite* s) {
    // A missing picture leaves the renderer's present sprite in place.
    if (r && s) r->sprite = s;
}
} // namespace

void BatSpriteReplacer::OnEnable() {
    if (BatSelector::GetSelectedBatFromDb() != BatSprite) return;
    // Renderers and pictures pair up by index, up to the shorter list: two renderers take
    // Sprites[0] and Sprites[1].
    _subs.Add(Bat::OnBatStart, [this](const std::vector<SpriteRenderer*>& renderers) {
        for (size_t k = 0; k < Sprites.size() && k < renderers.size(); ++k)
            SetSprite(renderers[k], Sprites[k]);
    });
    _subs.Add(FreeBat::OnFreeBatStart, [this](SpriteRenderer* r) { SetSprite(r, FreeBatSprite); });
    _subs.Add(WinnerBat::OnWinnerBatStart, [this](SpriteRenderer* r) { SetSprite(r, WinnerBatSprite); });
}

void BatSpriteReplacer::OnDisable() { _subs.Clear(); }
