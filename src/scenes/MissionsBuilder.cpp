/*
 * Sets up the avatar missions of a scene and the banner that announces a newly won character.
 * BuildMissions makes the avatar templates, clears the character's stock hand picture when there
 * is a serving hand, creates the mission objects in a deliberate order and, given a canvas, builds
 * the banner. AddMission chooses the mission class, by goal table first and by avatar after that.
 * One show clip is both played by the panel's animator and handed to the banner, so the two cannot
 * differ in length. BuildLeaderboardMissions is a smaller, separate set-up for a screen with a
 * single mission.
 */
#include "scenes/MissionsBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/HandSpriteReplacer.h"
#include "missions/AnarchyGirlMission.h"
#include "missions/CalamityRodentMission.h"
#include "missions/CaptainFriendshipMission.h"
#include "missions/CoachCalebMission.h"
#include "missions/CountEdwardMission.h"
#include "missions/EntropyAngelMission.h"
#include "missions/EternalEzekielMission.h"
#include "missions/EveningElfMission.h"
#include "missions/MissionBanner.h"
#include "missions/MissionEvents.h"
#include "missions/OpulentOliverMission.h"
#include "missions/SingleGameScoreMission.h"
#include "missions/TotalScoreMission.h"
#include "missions/WhackBorgMission.h"
#include "missions/WhackBoyMission.h"
#include "missions/WhacksFromAboveMission.h"
#include "rally/Player.h"
#include "scenes/AvatarDisplay.h"
#include "scenes/AvatarTexts.h"
#include "scenes/PlayerTemplate.h"
#include "scoring/LevelsMap.h"
#include "scoring/ScoresMap.h"
#include "scoring/WhackFromAboveMap.h"

#include <memory>
#include <string>

namespace {
constexpr float BannerY = 0;            // in its place, which hangs from the top of the screen
// With a banner 300 high, a middle at 530 puts its edges 380 and 680 below the top of the screen.
constexpr float BannerPlaceTop = 530;   // from the top of the screen to the middle of the banner
constexpr Vector2 BannerSize{980, 300};
constexpr float BannerSeconds = 3.2f;

// The caller uses the result unchecked, so an avatar other than PlayerOne needs either a row in
// one of the three tables or a case in the switch. The tables are tried first: an avatar with a
// row there never reaches its case.
MissionListener* AddMission(GameObject* obj, PlayerAvatar avatar) {
    // The three generic missions serve the avatars of their goal tables.
    if (AvatarGoal::Find(LevelsMap::Levels, avatar)) return obj->AddComponent<TotalScoreMission>();
    if (AvatarGoal::Find(WhackFromAboveMap::Whacks, avatar))
        return obj->AddComponent<WhacksFromAboveMission>();
    if (AvatarGoal::Find(ScoresMap::Scores, avatar)) return obj->AddComponent<SingleGameScoreMission>();
    using A = PlayerAvatar;
    switch (avatar) {
    case A::WhackBoy:
        return obj->AddComponent<WhackBoyMission>();
    case A::CalamityRodent:
        return obj->AddComponent<CalamityRodentMission>();
    case A::EternalEzekiel:
        return obj->AddComponent<EternalEzekielMission>();
    case A::EveningElf:
        return obj->AddComponent<EveningElfMission>();
    case A::CountEdward:
        return obj->AddComponent<CountEdwardMission>();
    case A::AnarchyGirl:
        return obj->AddComponent<AnarchyGirlMission>();
    case A::CaptainFriendship:
        return obj->AddComponent<CaptainFriendshipMission>();
    case A::EntropyAngel:
        return obj->AddComponent<EntropyAngelMission>();
    case A::CoachCaleb:
        return obj->AddComponent<CoachCalebMission>();
    case A::WhackBorg:
        return obj->AddComponent<WhackBorgMission>();
    case A::OpulentOliver:
        return obj->AddComponent<OpulentOliverMission>();
    default: // PlayerOne has no mission
        break;
    }
    return nullptr;
}

// The recipe is half of BannerSize in both directions (490x150 for 980x300), so the picture is
// enlarged evenly and its corners stay round. The pale circle at (80, 75) lands at (-330, 0) from
// the card's centre, just behind the avatar's place at (-350, -10).
const Sprite* BannerCard() {
    if (const Sprite* s = Sprite::Find("mission_banner_card")) return s;
    SpriteRecipe r(490, 150);
    r.RoundedRect(0, 0, 490, 150, 40, Color::Rgb(0x1B1B25));
    // Inset by 5 on all sides, so the dark shape underneath remains as an outline.
    r.Gradient(5, 5, 480, 140, Color::Rgb(0x6D28D9), Color::Rgb(0xA855F7), true, 36);
    r.Gradient(20, 80, 450, 55, Color::white().WithAlpha(0), Color::white().WithAlpha(0.25f), true, 24);
    r.Circle(80, 75, 62, Color::Rgb(0xFDE68A, 0.35f));
    return Sprite::Create("mission_banner_card", r, 50);
}

// Drops in from above, holds, and goes back up; its length is how long a banner stays.
std::shared_ptr<const AnimationClip> BannerShowClip() {
    static std::shared_ptr<const AnimationClip> clip = [] {
        // With 3.2 seconds in all, the panel dips 12 below its place at 0.35, settles at 0.5,
        // holds until 2.85 and is back up at 3.2. The card is squashed from the dip onwards, as if
        // it had landed.
        auto c = AnimationClip::Make("mission_banner_show", BannerSeconds);
        // The whole panel slides, so the avatar placed on it slides with the card.
        c->Position("",
                    {{0, {0, BannerY + 420}},
                     {0.35f, {0, BannerY - 12}},
                     {0.5f, {0, BannerY}},
                     {BannerSeconds - 0.35f, {0, BannerY}},
                     {BannerSeconds, {0, BannerY + 420}}},
                    KeyInterpolation::Smooth)
            .Scale("card", {{0.35f, {1, 1}}, {0.45f, {1.06f, 0.94f}}, {0.6f, {1, 1}}});
        return std::shared_ptr<const AnimationClip>(c);
    }();
    return clip;
}

MissionBanner* BuildBanner(World& world, GameObject* canvas) {
    // The clip writes the panel's own position, so the distance from the top of the screen is kept
    // on this parent, where the animation cannot overwrite it.
    RectTransform* hanger = UiFactory::CreateRect("MissionBannerPlace", canvas, {0, 0}, BannerSize);
    hanger->anchorMin = hanger->anchorMax = {0.5f, 1};
    hanger->SetAnchoredPosition({0, -BannerPlaceTop});
    RectTransform* panelRect =
        UiFactory::CreateRect("MissionBannerPanel", hanger->gameObject(), {0, BannerY}, BannerSize);
    GameObject* panel = panelRect->gameObject();
    Image* card = UiFactory::CreateImage("card", panel, {0, 0}, BannerSize, BannerCard());
    // The banner appears during play, so the card must not catch taps meant for the game.
    card->raycastTarget = false;
    GameObject* cardObj = card->gameObject();
    Text* unlocked = UiFactory::CreateText("UnlockedText", cardObj, {120, 90}, {700, 60}, "NEW CHARACTER!",
                                           40, Color::Rgb(0xFDE68A));
    unlocked->fontStyle = FontStyle::Bold;
    Text* character =
        UiFactory::CreateText("CharacterText", cardObj, {120, 25}, {700, 80}, "", 54, Color::white());
    character->fontStyle = FontStyle::Bold;
    // A long name runs on past its 700 units instead of wrapping down into the mission text.
    character->horizontalOverflow = HorizontalWrapMode::Overflow;
    Text* mission =
        UiFactory::CreateText("MissionText", cardObj, {120, -75}, {700, 110}, "", 40, Color::Rgb(0xEDE9FE));
    // A child of the card, so an avatar placed here takes part in the card's squash as well as in
    // the slide.
    RectTransform* place = UiFactory::CreateRect("AvatarPlace", cardObj, {-350, -10}, {220, 260});

    auto controller = AnimatorController::Make("mission_banner");
    controller->AddLayer("Base Layer").AddState("show", BannerShowClip());
    panel->AddComponent<Animator>(std::shared_ptr<const AnimatorController>(controller));
    panel->SetActive(false);

    // On an object of its own: the panel starts inactive, and a component on it would sleep along
    // with it.
    auto* banner = world.CreateObject("MissionBanner")->AddComponent<MissionBanner>();
    banner->Panel = panel;
    banner->CharacterText = character;
    banner->MissionText = mission;
    banner->CharacterTexts = AvatarDisplayNames();
    banner->MissionTexts = AvatarMissionTexts();
    banner->AnimationUsedForShowing = BannerShowClip();
    // One entry per enum value, PlayerOne included although it has no mission, so the lists have
    // no gaps. All avatars share the one place.
    for (size_t i = 0; i < EnumValues<PlayerAvatar>().size(); ++i) {
        banner->CharacterPrefabs.push_back(nullptr); // made when first shown
        banner->Positions.push_back(place);
    }
    // Holds the world by address, which is good for as long as the banner, since the banner is an
    // object of that world.
    banner->MakeCharacterPrefab = [w = &world](PlayerAvatar a) { return BuildAvatarDisplayTemplate(*w, a); };
    return banner;
}
} // namespace

// All three references may be null. Without a canvas the returned banner is null too, and without
// a serving hand the player's HandSprite is left alone.
MissionsParts BuildMissions(World& world, const MissionsRefs& refs) {
    MissionsParts parts;
    BuildAvatarTemplates(world);
    if (refs.servingHand) {
        // The hand shows the avatar's own hand, so the character's stock picture stays out of it.
        refs.servingHand->AddComponent<HandSpriteReplacer>();
        if (refs.player) refs.player->HandSprite = nullptr;
    }

    // WhackBoy's and CaptainFriendship's missions complete at the same hit, and the one completing last
    // becomes the selected avatar: WhackBoy, the first character a player earns, goes after its twin.
    std::vector<PlayerAvatar> order{PlayerAvatar::CaptainFriendship};
    // PlayerOne is left out because AddMission returns null for it, and CaptainFriendship because
    // it already stands first.
    for (PlayerAvatar a : EnumValues<PlayerAvatar>())
        if (a != PlayerAvatar::PlayerOne && a != PlayerAvatar::CaptainFriendship) order.push_back(a);

    GameObject* holder = world.CreateObject("Missions");
    for (PlayerAvatar a : order) {
        GameObject* obj = world.CreateObject(std::string(EnumName(a)) + "Mission", holder);
        MissionListener* mission = AddMission(obj, a);
        // The generic missions serve several avatars with one class, so this field is what tells
        // their instances apart.
        mission->PlayerAvatar = a;
        parts.missions.push_back(mission);
    }
    if (refs.canvas) parts.banner = BuildBanner(world, refs.canvas);
    return parts;
}

// Unlike BuildMissions, this puts a MissionEvents on the holder itself, and it makes neither
// avatar templates nor a banner.
void BuildLeaderboardMissions(World& world) {
    GameObject* holder = world.CreateObject("Missions");
    holder->AddComponent<MissionEvents>();
    GameObject* obj = world.CreateObject("CalamityRodentMission", holder);
    obj->AddComponent<CalamityRodentMission>()->PlayerAvatar = PlayerAvatar::CalamityRodent;
}
