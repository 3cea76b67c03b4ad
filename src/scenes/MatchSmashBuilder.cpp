#include "scenes/MatchSmashBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "match/TurnPlayerBottom.h"
#include "rally/Player.h"
#include "scoring/BottomSmashChecker.h"

namespace {
constexpr int CanvasSortingOrder = 5; // under the score canvas (10)
// Canvas heights: the middle of the screen, where the two players' halves meet; each reads the copy on
// their own side.
constexpr float PraiseY = 0;
constexpr float PromptY = 0;

Transform* FeetOf(Player* player) {
    GameObject* bottom = player ? player->gameObject()->FindChild("bottom") : nullptr;
    return bottom ? &bottom->transform : nullptr;
}
} // namespace

MatchSmashParts BuildMatchSmash(Player* playerOne, Player* playerTwo) {
    World& world = *World::Current();
    MatchSmashParts parts;

    GameObject* smash = world.CreateObject("BottomSmash");
    // Ahead of the checker, so that it has pointed it at the hitter's feet when the checker looks.
    parts.turnBottom = smash->AddComponent<TurnPlayerBottom>();
    AddSmashCheck(smash, parts.texts, FeetOf(playerOne), false);
    parts.turnBottom->Checker = parts.texts.smashChecker;
    parts.turnBottom->PlayerTwo = playerTwo;
    parts.turnBottom->PlayerOneBottom = FeetOf(playerOne);
    parts.turnBottom->PlayerTwoBottom = FeetOf(playerTwo);

    GameObject* canvas =
        UiFactory::CreateCanvas(world, "MatchSmashCanvas", {1080, 1920}, 0.5f, CanvasSortingOrder)
            ->gameObject();
    parts.texts.canvas = canvas;
    BuildPraise(canvas, parts.texts, PraiseY, true);
    BuildTopWhackPrompt(canvas, parts.texts, PromptY, true);
    return parts;
}
