/*
 * Checks how the chosen avatar is stored, announced and read back, and how a character is dressed
 * as that avatar. Selecting writes the name to the store and then raises the event; reading turns
 * the name back into an avatar. The replacer takes the template of the wanted avatar and copies
 * sprites between parts of the same name, leaving the bat alone. Templates and targets come from
 * one helper, so both have a Player on the root and named parts below it.
 */
#include "gear/PlayerSelector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "gear/PlayerSpriteReplacer.h"
#include "rally/Player.h"
#include "support/TestWorld.h"

namespace {
class GearTest : public TestWorld {
  public:
    GearTest() { SettingsStore::DeleteAll(); }

    // The tests compare sprites by address, so what is drawn does not matter, only that different
    // names give different sprites.
    static const Sprite* Pic(const char* name) {
        SpriteRecipe r(4, 4);
        r.Rect(0, 0, 4, 4, Color::white());
        return Sprite::Create(name, r);
    }
    // An object with a Player showing `avatar` and sprite parts named as given (nullptr: no sprite).
    GameObject* Avatar(bool asTemplate, const char* name, PlayerAvatar avatar,
                       std::vector<std::pair<const char*, const Sprite*>> parts) {
        GameObject* root = asTemplate ? world->CreateTemplate(name) : world->CreateObject(name);
        root->AddComponent<Player>()->PlayerAvatar = avatar;
        for (auto& [part, sprite] : parts) {
            GameObject* o = world->CreateObject(part, root);
            o->AddComponent<SpriteRenderer>(sprite);
            // The part name "hidden" is special in this helper: that part is switched off, to test
            // that inactive parts are dressed as well.
            if (std::string(part) == "hidden") o->SetActive(false);
        }
        return root;
    }
    // The part must exist and carry a SpriteRenderer. Inactive children have to be found too,
    // since the "hidden" part is read through here.
    static const Sprite* SpriteOf(GameObject* root, const char* part) {
        return root->FindChild(part)->GetComponent<SpriteRenderer>()->sprite;
    }
};
} // namespace

TEST_F(GearTest, SelectionDefaultsToPlayerOneAndIsStoredBeforeItIsAnnounced) {
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
    EXPECT_TRUE(PlayerSelector::IsSelected(PlayerAvatar::PlayerOne));
    std::string seen;
    EventSubscriptions subs;
    subs.Add(PlayerSelector::OnPlayerSelected, [&](PlayerAvatar a) {
        seen = ToString(a) + "/" + SettingsStore::GetString(PlayerSelector::SelectedAvatarNameKey);
    });
    PlayerSelector::Select(PlayerAvatar::NinjaNeil);
    EXPECT_EQ(seen, "NinjaNeil/NinjaNeil");
    // The key is written out instead of using the constant, so a changed key fails here;
    // selections already saved under the old one would no longer be found.
    EXPECT_EQ(SettingsStore::GetString("obfuscation_is_silly"), "NinjaNeil");
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::NinjaNeil);
    EXPECT_FALSE(PlayerSelector::IsSelected(PlayerAvatar::PlayerOne));
    // A name that is no avatar reads as the first one.
    SettingsStore::SetString(PlayerSelector::SelectedAvatarNameKey, "Nobody");
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
}

TEST_F(GearTest, DebugSelectionOnCreation) {
    world->Build([&] {
        auto* s = world->CreateObject("selector")->AddComponent<PlayerSelector>();
        // The fields are set after AddComponent and still decide the selection, so the component
        // must not act before the function given to Build is done. No frame is needed afterwards.
        s->SetPlayerInEditor = true;
        s->TestingPlayer = PlayerAvatar::MummyMia;
    });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetPlayerInEditor == true!"));
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::MummyMia);
}

TEST_F(GearTest, ReplaceSpritesCopiesPartsByNameButNeverTheBat) {
    const Sprite* plain = Pic("plain");
    const Sprite* ninjaHead = Pic("ninja_head");
    const Sprite* ninjaBat = Pic("ninja_bat");
    const Sprite* ninjaHidden = Pic("ninja_hidden");
    GameObject* target = nullptr;
    world->Build([&] {
        // Each part stands for one rule: head is copied, bat_rest exists on both sides but is left
        // out, torso has no sprite to give, cape has no counterpart on the target, and hidden is
        // inactive on both.
        Avatar(true, "NinjaNeil", PlayerAvatar::NinjaNeil,
               {{"head", ninjaHead},
                {"bat_rest", ninjaBat},
                {"torso", nullptr},
                {"cape", Pic("cape")},
                {"hidden", ninjaHidden}});
        target = Avatar(false, "Character", PlayerAvatar::PlayerOne,
                        {{"head", plain}, {"bat_rest", plain}, {"torso", plain}, {"hidden", plain}});
        target->AddComponent<PlayerSpriteReplacer>();
    });
    target->GetComponent<PlayerSpriteReplacer>()->ReplaceSprites(PlayerAvatar::NinjaNeil);
    EXPECT_EQ(SpriteOf(target, "head"), ninjaHead);
    EXPECT_EQ(SpriteOf(target, "hidden"), ninjaHidden); // inactive parts too
    EXPECT_EQ(SpriteOf(target, "bat_rest"), plain);     // the bat is dressed by the chosen bat
    EXPECT_EQ(SpriteOf(target, "torso"), plain);        // a template part without a sprite is skipped
    EXPECT_TRUE(log.Contains("selectedType: NinjaNeil"));
    EXPECT_TRUE(log.Contains("selected: NinjaNeil"));
    EXPECT_TRUE(log.Contains("sourceSprite == null for: torso"));
    EXPECT_TRUE(log.Contains("targetSprite == null for: cape"));
}

TEST_F(GearTest, AutoReplaceUsesTheTestAvatarOrTheStoredOneAndAMissingTemplateIsAnError) {
    const Sprite* eyes = Pic("eyes_head");
    GameObject* target = nullptr;
    PlayerSpriteReplacer* replacer = nullptr;
    // The selection is stored before the character is built, because AutoReplace takes the avatar
    // from the store when no test avatar is set.
    PlayerSelector::Select(PlayerAvatar::FiveEyes);
    world->Build([&] {
        Avatar(true, "FiveEyes", PlayerAvatar::FiveEyes, {{"head", eyes}});
        target = Avatar(false, "Character", PlayerAvatar::PlayerOne, {{"head", Pic("plain")}});
        replacer = target->AddComponent<PlayerSpriteReplacer>();
        replacer->AutoReplace = true;
    });
    Frames(1);
    EXPECT_EQ(SpriteOf(target, "head"), eyes);

    // The test avatar goes before the stored FiveEyes. No template of that name was built, so the
    // lookup gives null and logs an error.
    replacer->TestPlayer = {PlayerAvatar::BananaEars};
    target->SetActive(false);
    target->SetActive(true); // dressed again each time it becomes active
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BananaEars"));
    EXPECT_EQ(PlayerSpriteReplacer::GetSelectedPlayer(PlayerAvatar::BananaEars), nullptr);
    // A failed lookup leaves the character as it was, still wearing the FiveEyes head.
    EXPECT_EQ(SpriteOf(target, "head"), eyes);
}
