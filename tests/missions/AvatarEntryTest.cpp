// An avatar's entry on the carousel: greyed behind its lock while locked, picking it selects it or opens
// its mission pop-up, and the pieces below it learn their avatar from it.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "gear/PlayerSelector.h"
#include "gear/SnapSelector.h"
#include "missions/LockPopper.h"
#include "missions/MissionListener.h"
#include "missions/MissionPopUp.h"
#include "missions/MissionPopUpButton.h"
#include "missions/MissionPopUpShower.h"
#include "missions/PlayerAvatarUnlocker.h"
#include "missions/PlayerText.h"
#include "missions/PlayerUnlockedEvent.h"
#include "missions/UnlockedShower.h"
#include "scenes/art/RallySounds.h"
#include "support/TestWorld.h"
#include "ui/GreyScaler.h"

namespace {
// Puts entries and pop-ups together from bare objects, so a test decides which pieces exist. The
// settings are emptied first, so what an earlier test stored does not carry over.
class AvatarEntryTest : public TestWorld {
  public:
    AvatarEntryTest() { SettingsStore::DeleteAll(); }

    // Wires one entry by hand: the grey look and the selection mark are children, while the sound
    // sits on the entry itself. Leaving out the lock gives the broken entry that the second test
    // needs.
    PlayerAvatarUnlocker* Entry(PlayerAvatar avatar, bool withLock = true) {
        GameObject* o = world->CreateObject("Entry" + ToString(avatar));
        auto* u = o->AddComponent<PlayerAvatarUnlocker>();
        u->PlayerAvatar = avatar;
        GameObject* look = world->CreateObject("look", o);
        look->AddComponent<SpriteRenderer>();
        u->GreyScaler = look->AddComponent<GreyScaler>();
        u->Selected = world->CreateObject("selected", o)->AddComponent<SpriteRenderer>();
        u->SelectSound = o->AddComponent<AudioSource>();
        u->SelectSound->clip = RallySounds::Bump();
        // With automatic play off, a playing source means that the entry was picked.
        u->SelectSound->playOnAwake = false;
        // The lock goes under "deco", two levels below the entry, so it is not among the entry's
        // direct children. The comma makes "deco" exist first, which is what lets
        // children().back() find it.
        if (withLock) world->CreateObject("deco", o), world->CreateObject("Lock", o->children().back());
        return u;
    }
    // The pop-ups hang below the shower and start hidden, each tied to its avatar.
    void PopUps(std::initializer_list<PlayerAvatar> avatars) {
        GameObject* shower = world->CreateObject("MissionPopUps");
        shower->AddComponent<MissionPopUpShower>();
        for (PlayerAvatar a : avatars) {
            GameObject* p = world->CreateObject("PopUp" + ToString(a), shower);
            p->AddComponent<MissionPopUp>()->PlayerAvatar = a;
            p->SetActive(false);
        }
    }
    // Find passes over inactive objects, so a pop-up that exists but is hidden counts as closed.
    bool Open(PlayerAvatar a) const { return world->Find("PopUp" + ToString(a)) != nullptr; }
};
} // namespace

TEST_F(AvatarEntryTest, ALockedAvatarOpensItsMissionAnUnlockedOneIsSelectedOnce) {
    // The unlock and the selection are in place before the entries are built, so their first frame
    // already shows them. PlayerOne needs no unlocking.
    MissionListener::UnlockPlayer(PlayerAvatar::EveningElf);
    PlayerSelector::Select(PlayerAvatar::PlayerOne);
    PlayerAvatarUnlocker *one = nullptr, *locked = nullptr, *elf = nullptr;
    world->Build([&] {
        one = Entry(PlayerAvatar::PlayerOne);
        locked = Entry(PlayerAvatar::WhackBoy);
        elf = Entry(PlayerAvatar::EveningElf);
        // The pop-up that is not wanted comes first, so opening simply the first one, or both,
        // would fail the checks below.
        PopUps({PlayerAvatar::CalamityRodent, PlayerAvatar::WhackBoy});
    });
    Frames(1);
    EXPECT_TRUE(locked->GreyScaler->Grey);
    EXPECT_TRUE(locked->_lock->activeSelf());
    EXPECT_FALSE(elf->GreyScaler->Grey);
    EXPECT_FALSE(elf->_lock->activeSelf());
    EXPECT_TRUE(one->Selected->enabled());
    EXPECT_FALSE(elf->Selected->enabled());

    // The event reaches all three entries, and only the one with the same avatar may react. Being
    // locked, it opens its pop-up and leaves the stored selection and the sound alone.
    SnapSelector::OnSnapSelect.Raise(PlayerAvatar::WhackBoy);
    EXPECT_TRUE(Open(PlayerAvatar::WhackBoy));
    EXPECT_FALSE(Open(PlayerAvatar::CalamityRodent));
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
    EXPECT_FALSE(locked->SelectSound->isPlaying());
    // This button belongs to no object in the world, so its click closes the pop-up without any
    // link between the two.
    MissionPopUpButton().Click();
    EXPECT_FALSE(Open(PlayerAvatar::WhackBoy));

    // Picking an unlocked avatar stores it and also moves the mark, so the entry that loses the
    // selection has to update itself too.
    SnapSelector::OnSnapSelect.Raise(PlayerAvatar::EveningElf);
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::EveningElf);
    EXPECT_TRUE(elf->Selected->enabled());
    EXPECT_FALSE(one->Selected->enabled());
    EXPECT_TRUE(elf->SelectSound->isPlaying());

    // Picking the selected one again does nothing, not even the sound.
    elf->SelectSound->Stop();
    int announced = 0;
    EventSubscriptions subs;
    subs.Add(PlayerSelector::OnPlayerSelected, [&](PlayerAvatar) { ++announced; });
    elf->Select();
    EXPECT_EQ(announced, 0);
    // The sound from the first pick was stopped above, so a playing source here would mean that
    // Select had started it again.
    EXPECT_FALSE(elf->SelectSound->isPlaying());
}

TEST_F(AvatarEntryTest, AnEntryWithoutALockFailsOnItsFirstFrame) {
    world->Build([&] { Entry(PlayerAvatar::WhackBoy, false); });
    // The failure ends up in the log as an error, and the frame still returns to the test.
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lock not found"));
}

TEST_F(AvatarEntryTest, TheSubtitleSaysTheMissionWhileLockedAndOnlyPlayerOneHasNoLineBreak) {
    MissionListener::UnlockPlayer(PlayerAvatar::EveningElf);
    // The text object stands outside the world: the subtitle depends on its fields and on whether
    // the avatar is unlocked.
    PlayerText text;
    text.LockedText = "locked";
    text.UnlockedText = "ready";
    struct Case {
        PlayerAvatar avatar;
        bool force;
        const char* subtitle;
    };
    // Forcing the locked text turns the unlocked elf from "\nready" to "\nlocked", but has no
    // effect on PlayerOne.
    for (Case c :
         {Case{PlayerAvatar::PlayerOne, false, "ready"}, Case{PlayerAvatar::PlayerOne, true, "ready"},
          Case{PlayerAvatar::EveningElf, false, "\nready"}, Case{PlayerAvatar::EveningElf, true, "\nlocked"},
          Case{PlayerAvatar::WhackBoy, false, "\nlocked"}}) {
        SCOPED_TRACE(ToString(c.avatar));
        text.ForceLockedText = c.force;
        EXPECT_EQ(text.GetLockedText(c.avatar), c.subtitle);
    }
}

TEST_F(AvatarEntryTest, PiecesBelowAnEntryTakeItsAvatar) {
    UnlockedShower* shower = nullptr;
    LockPopper* popper = nullptr;
    // Neither piece is told its avatar here. Both sit two levels below the entry and have to find
    // it further up.
    world->Build([&] {
        PlayerAvatarUnlocker* u = Entry(PlayerAvatar::MummyMia);
        GameObject* deco = world->CreateObject("deco", u->gameObject());
        shower = world->CreateObject("UnlockedShower", deco)->AddComponent<UnlockedShower>();
        // The glow starts off, so finding it on at the end shows that the unlock event reached the
        // shower.
        world->CreateObject("NewGlow", shower->gameObject())->SetActive(false);
        popper = world->CreateObject("pop", deco)->AddComponent<LockPopper>();
    });
    Frames(1);
    EXPECT_EQ(shower->playerAvatar(), PlayerAvatar::MummyMia);
    EXPECT_EQ(popper->_player, PlayerAvatar::MummyMia);
    assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked.Raise(PlayerAvatar::MummyMia);
    EXPECT_TRUE(shower->gameObject()->children().front()->activeSelf());
}
