/*
 * Copies sprites between two object trees, matching parts by object name. An automatic run goes
 * from Start, or from a later OnEnable, to AutoReplaceSprites, which picks the avatar;
 * ReplaceSprites then finds that avatar's template and walks its renderers. Only the sprite
 * changes on a matched part, and a part without a counterpart keeps its picture.
 */
#include "gear/PlayerSpriteReplacer.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "gear/PlayerSelector.h"
#include "rally/Player.h"

#include <algorithm>

namespace {
constexpr const char* Separator = "----------------------------------------";

std::vector<SpriteRenderer*> SortedRenderers(const GameObject* root) {
    std::vector<SpriteRenderer*> out = root->GetComponentsInChildren<SpriteRenderer>(true);
    // Stable, so parts that share a name keep the order in which the search returned them.
    std::stable_sort(out.begin(), out.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        return a->gameObject()->name < b->gameObject()->name;
    });
    return out;
}
} // namespace

GameObject* PlayerSpriteReplacer::GetSelectedPlayer(PlayerAvatar selectedType) {
    World* world = World::Current();
    if (world) {
        if (Player* p = world->FindObjectOfTypeAll<Player>(
                [&](const Player& p) { return p.PlayerAvatar == selectedType; }))
            return p->gameObject();
    }
    // Reached both when there is no current world and when no Player matches.
    Log::Error("No avatar template for: " + ToString(selectedType));
    return nullptr;
}

void PlayerSpriteReplacer::ReplaceSprites(PlayerAvatar selectedType) {
    Log::Message(Separator);
    Log::Message("selectedType: " + ToString(selectedType));
    GameObject* source = GetSelectedPlayer(selectedType);
    if (source) {
        Log::Message("selected: " + source->name);
        std::vector<SpriteRenderer*> from = SortedRenderers(source);
        std::vector<SpriteRenderer*> to = SortedRenderers(gameObject());
        Log::Message(std::to_string(from.size()));
        Log::Message(std::to_string(to.size()));
        for (SpriteRenderer* s : from) {
            const std::string& partName = s->gameObject()->name;
            // The bat is dressed by the chosen bat, not by the avatar.
            if (partName.starts_with("bat")) continue;
            if (!s->sprite) {
                Log::Message("sourceSprite == null for: " + partName);
                continue;
            }
            // Takes the first target of that name. If several source parts share it, they all
            // write to this one renderer and the last sprite copied stays.
            auto target = std::find_if(to.begin(), to.end(),
                                       [&](SpriteRenderer* t) { return t->gameObject()->name == partName; });
            if (target == to.end())
                Log::Message("targetSprite == null for: " + partName);
            else
                (*target)->sprite = s->sprite;
        }
    }
    Log::Message(Separator);
}

void PlayerSpriteReplacer::AutoReplaceSprites() {
    if (!AutoReplace) return;
    // The first entry of TestPlayer, if there is one, overrides the stored selection.
    ReplaceSprites(TestPlayer.empty() ? PlayerSelector::GetSelectedAvatarFromDb() : TestPlayer.front());
}

void PlayerSpriteReplacer::OnEnable() {
    // The first activation is handled on the first frame.
    if (_didStart) AutoReplaceSprites();
}

void PlayerSpriteReplacer::Start() {
    // Set before dressing, so that each later OnEnable dresses the character again with the avatar
    // selected by then.
    _didStart = true;
    AutoReplaceSprites();
}
