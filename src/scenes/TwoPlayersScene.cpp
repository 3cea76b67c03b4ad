/*
 * Adds the match rules to a game scene that already exists. One object carries both the miss
 * handling and the match-point logic, and the second is given a pointer to the first. The banner,
 * the force field and the score text are each handled only when their reference is set; otherwise
 * the matching part stays null or the step is skipped.
 */
#include "scenes/TwoPlayersScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/MatchPoints.h"
#include "match/TwoPlayerMiss.h"
#include "match/TwoPlayerScoreText.h"

namespace {
// A banner across the middle of the screen, readable by both players: player two reads it from the top.
GameObject* BuildMatchPointBanner(GameObject* canvas) {
    Image* band = UiFactory::CreateImage("MatchPoint", canvas, {0, 0}, {1080, 330}, nullptr,
                                         Color::Rgb(0x1e1b4b, 0.78f));
    // Lets touches pass through the band to whatever lies behind it.
    band->raycastTarget = false;
    GameObject* ui = band->gameObject();
    Text* forOne = UiFactory::CreateText("MatchPointText", ui, {0, -70}, {1000, 150}, "MATCH POINT", 110,
                                         Color::Rgb(0xfacc15));
    forOne->fontStyle = FontStyle::Bold;
    Text* forTwo = UiFactory::CreateText("MatchPointTextTop", ui, {0, 75}, {1000, 150}, "MATCH POINT", 110,
                                         Color::Rgb(0xfacc15));
    forTwo->fontStyle = FontStyle::Bold;
    // Half a turn makes the upper line readable from the other end of the screen. Both lines fit
    // in the band, which reaches 165 units up and down from its centre.
    forTwo->transform().SetLocalEulerAngles({0, 0, 180});
    return ui;
}

// Moves the lower edge of the field's box to `bottom`, keeping its top under the ceiling.
void RaiseForceField(GameObject* field, float bottom) {
    auto* box = field->GetComponent<BoxCollider2D>();
    if (!box) return;
    Vector3 p = field->transform.position();
    // Adds the box's offset and size straight to the world position, so it counts on a field
    // without scale or rotation. For a field at y 2 with offset 0 and height 6, the top is 5.
    float top = p.y + box->offset().y + box->size().y / 2;
    box->SetSize({box->size().x, top - bottom});
    // The centre moves along with the new height, or the top would drop. With top 5 and bottom
    // -0.5 the height is 5.5 and the centre 2.25; the offset is subtracted because the box adds it
    // again.
    field->transform.SetPosition({p.x, (top + bottom) / 2 - box->offset().y, p.z});
}
} // namespace

TwoPlayersParts BuildTwoPlayersParts(World& world, const TwoPlayersSceneRefs& refs) {
    TwoPlayersParts parts;
    GameObject* matchObj = world.CreateObject("TwoPlayerMatch");
    parts.miss = matchObj->AddComponent<TwoPlayerMiss>();
    parts.miss->WinScore = refs.winScore;
    parts.miss->SceneLoader = refs.sceneLoader;
    parts.miss->LoadingText = refs.loadingText;

    if (refs.canvas) parts.matchPointUi = BuildMatchPointBanner(refs.canvas);
    parts.matchPoints = matchObj->AddComponent<MatchPoints>();
    // Null when there is no canvas, since no banner was built then.
    parts.matchPoints->Ui = parts.matchPointUi;
    parts.matchPoints->TwoPlayerMiss = parts.miss;

    if (refs.forceField) RaiseForceField(refs.forceField, MatchForceFieldBottom);

    if (refs.scoreText) {
        // Disables only the text component; its object stays active for the TwoPlayerScoreText
        // added next.
        refs.scoreText->SetEnabled(false);
        parts.scoreText = refs.scoreText->gameObject()->AddComponent<TwoPlayerScoreText>();
    }
    return parts;
}
