// Every avatar's template fits the character part by part, and the selected avatar dresses the character
// in the game, on the home screen and on the new-record screen.
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "gear/PlayerSelector.h"
#include "gear/PlayerSpriteReplacer.h"
#include "match/WinnerAnimation.h"
#include "rally/Player.h"
#include "scenes/GamePellScene.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/SplashScene.h"
#include "scenes/WinnerScene.h"
#include "scenes/art/AvatarArt.h"
#include "scenes/art/RallyArt.h"
#include "support/TestWorld.h"

#include <set>
#include <string>

namespace {
// Compares sprites by address: a part is right only if it shows the very sprite object that the
// avatar's look names, not one that is drawn alike.
class AvatarTemplatesTest : public TestWorld {
  public:
    // Removes any stored choice of avatar, so each test starts from the default.
    AvatarTemplatesTest() { SettingsStore::DeleteAll(); }

    static const Sprite* PartSprite(GameObject* root, const char* path) {
        // A missing part gives null, which the caller's comparison can report with the path's
        // expected sprite, instead of a crash. A part that exists must have a renderer.
        Transform* t = root->transform.Find(path);
        return t ? t->gameObject()->GetComponent<SpriteRenderer>()->sprite : nullptr;
    }
    // Covers the five parts an avatar brings with it. The bat is not among them and is checked on
    // its own.
    static void ExpectDressedAs(GameObject* root, PlayerAvatar avatar) {
        AvatarArt::Look look = AvatarArt::LookOf(avatar);
        EXPECT_EQ(PartSprite(root, "body/legs"), look.legs);
        EXPECT_EQ(PartSprite(root, "body/torso"), look.torso);
        EXPECT_EQ(PartSprite(root, "body/head"), look.head);
        EXPECT_EQ(PartSprite(root, "shoulder/arm"), look.arm);
        EXPECT_EQ(PartSprite(root, "shoulder/hand_new"), look.hand);
    }
};
} // namespace

TEST_F(AvatarTemplatesTest, EveryAvatarsTemplateCopiesOntoTheCharacterPartByPartAndLeavesTheBat) {
    GameObject* character = nullptr;
    // The avatar templates must exist before the loop asks for them. The character is a copy of
    // the player template, so dressing it leaves the template itself unchanged.
    world->Build([&] {
        BuildAvatarTemplates(*world);
        character = world->Instantiate(BuildPlayerOneTemplate(*world));
    });
    auto* replacer = character->GetComponent<PlayerSpriteReplacer>();
    std::set<const Sprite*> heads, torsos;
    // The same character is dressed again and again, so a part that one avatar failed to replace
    // would still show the sprite of the avatar before and fail the check.
    for (PlayerAvatar avatar : EnumValues<PlayerAvatar>()) {
        SCOPED_TRACE(ToString(avatar));
        GameObject* templ = PlayerSpriteReplacer::GetSelectedPlayer(avatar);
        ASSERT_NE(templ, nullptr);
        EXPECT_EQ(templ->GetComponent<Player>()->PlayerAvatar, avatar);
        // The template of PlayerOne is left out because its object need not carry the avatar's
        // name.
        if (avatar != PlayerAvatar::PlayerOne) {
            EXPECT_EQ(templ->name, ToString(avatar));
        }
        // Clears the messages of the previous avatar, so the two checks below speak for this
        // replacement alone.
        log.Clear();
        replacer->ReplaceSprites(avatar);
        EXPECT_FALSE(log.Contains("targetSprite == null"));
        EXPECT_FALSE(log.Contains("sourceSprite == null"));
        ExpectDressedAs(character, avatar);
        EXPECT_EQ(PartSprite(character, "shoulder/bat/bat_rest"), RallyArt::Bat(0));
        heads.insert(PartSprite(character, "body/head"));
        torsos.insert(PartSprite(character, "body/torso"));
    }
    // A set keeps one entry for equal pointers, so two avatars sharing a head would bring the
    // count down to 23. A new avatar needs its own head and torso, and both numbers raised.
    EXPECT_EQ(heads.size(), 24u) << "a face of its own for everyone";
    EXPECT_EQ(torsos.size(), 24u);
}

TEST_F(AvatarTemplatesTest, TheSelectedAvatarDressesTheGameTheHomeScreenAndTheRecordScreen) {
    SceneManager::RegisterScene("game_pell", BuildGamePell);
    SceneManager::RegisterScene("splash", BuildSplashScene);
    SceneManager::RegisterScene("winner", BuildWinnerScene);
    for (PlayerAvatar avatar : {PlayerAvatar::PlayerOne, PlayerAvatar::WhackBoy, PlayerAvatar::BuzzArmstrong,
                                PlayerAvatar::BananaEars}) {
        SCOPED_TRACE(ToString(avatar));
        // Selected before the scenes load, since each of them takes the avatar from the stored
        // choice. One selection has to hold through all three loads.
        PlayerSelector::Select(avatar);

        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        Frames(2);
        Player* player = world->FindObjectOfType<Player>();
        ExpectDressedAs(player->gameObject(), avatar);
        // The hand that holds the ball up for the serve is the avatar's own.
        GameObject* hand = world->Find("Hand");
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite, AvatarArt::LookOf(avatar).hand);

        ASSERT_TRUE(world->LoadSceneNow("splash"));
        Frames(2);
        // The figure on the home screen is named after the avatar, so finding it already shows
        // that the right one was built; the head then confirms its sprites.
        GameObject* figure = world->Find(std::string(EnumName(avatar)));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(PartSprite(figure, "figure/body/head"), AvatarArt::LookOf(avatar).head);

        ASSERT_TRUE(world->LoadSceneNow("winner"));
        Frames(2);
        // The loop alone would pass with no figure at all, so the count makes sure that exactly
        // one is there.
        int cheering = 0;
        for (WinnerAnimation* w : world->FindObjectsOfType<WinnerAnimation>()) {
            ++cheering;
            EXPECT_EQ(w->PlayerAvatar, avatar);
        }
        EXPECT_EQ(cheering, 1);
    }
}
