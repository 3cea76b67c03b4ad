/*
 * Plays the end of a game against the mission hub, with small missions whose moment of completion
 * the tests choose. Missions register with the hub when the scene loads and report back through
 * DoneListening, with true standing for a banner that has been hidden. The gate opens once, when
 * the ball was missed and every registered mission has reported, and only then does the score end
 * the game. The journal keeps these events in the order they happen, so that most tests can
 * compare or count its entries.
 */
#include "scoring/ScoringTestWorld.h"

#include "gear/PlayerSelector.h"
#include "missions/MissionEvents.h"
#include "missions/MissionListener.h"
#include "missions/TestMission.h"
#include "rally/Ball.h"
#include "scoring/Score.h"
#include "support/FakeServices.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A mission judged at the end of the game: it completes at the miss.
class CompletesAtMiss : public MissionListener {
    SMASHWALL_COMPONENT(CompletesAtMiss)
  public:
    // Completes without reporting done. That report is left to the test, which plays the part of
    // the banner by calling DoneListening(true).
    void BallMissHandler() override { CompleteMission(); }
};

// A mission that completes during play when told to, and at the miss only reports done.
class CompletesOnCue : public MissionListener {
    SMASHWALL_COMPONENT(CompletesOnCue)
  public:
    // For a mission that has not completed, this is the report the hub waits for.
    void BallMissHandler() override { DoneListening(false); }
};
} // namespace

// The game scene's score side with the mission hub, plus mission components, each on its own object.
class MissionEventsTest : public ScoringTestWorld {
  protected:
    // The subscriptions come before the scene is loaded, so they run ahead of the scene's own
    // listeners. That is what puts "gate" before "game over" in the journal.
    MissionEventsTest() {
        MissionEvents::OnBallMissAndListenersDone.Subscribe([this] { journal.push_back("gate"); });
        MissionEvents::OnMissionEvent.Subscribe(
            [this](MissionListener* m) { journal.push_back("completed " + ToString(m->PlayerAvatar)); });
        Score::OnGameOver.Subscribe([this](int, bool) { journal.push_back("game over"); });
    }

    // Call it from the LoadHud callback: the avatar is assigned after the component is added, and
    // it has to be there when the mission checks whether its avatar is still locked. The world
    // owns the component, so the returned pointer is valid only as long as the scene.
    template <class M> M* AddMission(World& w, PlayerAvatar avatar) {
        auto* m = w.CreateObject("Mission " + ToString(avatar))->AddComponent<M>();
        m->PlayerAvatar = avatar;
        return m;
    }
    MissionEvents* hub() const { return hud.missionHub; }
    // Matches whole entries, not parts of them.
    int Count(const std::string& entry) const {
        return int(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(MissionEventsTest, WithoutMissionsTheGateOpensOnceAtTheMiss) {
    LoadHud();
    EXPECT_EQ(hub()->numOfListeners(), 0);
    EXPECT_TRUE(journal.empty());
    Ball::OnMiss.Raise();
    // The second miss must change nothing: the journal below still has one gate and one game over.
    Ball::OnMiss.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"gate", "game over"})); // the score listens after the test
    EXPECT_EQ(log.Count("CheckListenersDone: done!"), 1);
    EXPECT_EQ(log.Count("Score: FinishGame called"), 1);
}

TEST_F(MissionEventsTest, MissionsOfUnlockedAvatarsSwitchThemselvesOff) {
    // The avatar's name is the key of its unlock entry. A mission that finds a 1 there switches
    // its object off and does not register, so the gate has nobody to wait for.
    SettingsStore::SetInt("WhackBoy", 1);
    MissionListeners::TestMission* unlocked = nullptr;
    LoadHud(
        [&](World& w) { unlocked = AddMission<MissionListeners::TestMission>(w, PlayerAvatar::WhackBoy); });
    EXPECT_FALSE(unlocked->gameObject()->activeSelf());
    EXPECT_EQ(hub()->numOfListeners(), 0);
    Ball::OnMiss.Raise();
    EXPECT_EQ(Count("gate"), 1);
}

TEST_F(MissionEventsTest, TheGateWaitsForEveryMissionAtTheMiss) {
    std::vector<MissionListeners::TestMission*> missions;
    LoadHud([&](World& w) {
        for (PlayerAvatar a : {PlayerAvatar::WhackBoy, PlayerAvatar::EveningElf, PlayerAvatar::CountEdward})
            missions.push_back(AddMission<MissionListeners::TestMission>(w, a));
    });
    EXPECT_EQ(hub()->numOfListeners(), 3);
    EXPECT_EQ(log.Count("MissionEvents: AddListener"), 3);
    Ball::OnMiss.Raise();
    EXPECT_EQ(Count("gate"), 1);
    // Each mission reports from its own miss handler. The gate opens with the third report, when
    // the done count reaches the number of listeners.
    EXPECT_EQ(hub()->doneCount(), 3);
    EXPECT_TRUE(log.Contains("MissionEvents: RemoveListener, isGameOver: True"));
    EXPECT_TRUE(log.Contains("MissionEvents: RemoveListener, _doneCount: 3, _numOfListeners: 3"));
    EXPECT_TRUE(log.Contains("WhackBoy DoneListening"));
    for (auto* m : missions)
        EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("CheckListenersDone: done!")); // the last report opened it
}

TEST_F(MissionEventsTest, MissionsThatFinishedEarlierLeaveTheGateToTheMiss) {
    std::vector<MissionListeners::TestMission*> missions;
    LoadHud([&](World& w) {
        for (PlayerAvatar a : {PlayerAvatar::WhackBoy, PlayerAvatar::EveningElf})
            missions.push_back(AddMission<MissionListeners::TestMission>(w, a));
    });
    // Both missions are done before the miss, so 2 of 2 have reported. That alone must not open
    // the gate, or the game would end in the middle of a rally.
    for (auto* m : missions)
        m->DoneListening(false);
    EXPECT_EQ(hub()->doneCount(), 2);
    EXPECT_TRUE(log.Contains("MissionEvents: RemoveListener, isGameOver: False"));
    Frames(3);
    EXPECT_EQ(Count("gate"), 0);
    // No mission is left to report now, so the hub has to notice by itself that all are done. The
    // log line below tells this path from the one where the last report opens the gate.
    Ball::OnMiss.Raise();
    EXPECT_EQ(Count("gate"), 1);
    EXPECT_TRUE(log.Contains("CheckListenersDone: done!"));
}

TEST_F(MissionEventsTest, AMissionCompletedAtTheMissHoldsTheGameOverUntilItsBannerWasShown) {
    CompletesAtMiss* mission = nullptr;
    MissionListeners::TestMission* other = nullptr;
    LoadHud([&](World& w) {
        mission = AddMission<CompletesAtMiss>(w, PlayerAvatar::EveningElf);
        other = AddMission<MissionListeners::TestMission>(w, PlayerAvatar::WhackBoy);
    });
    // The other mission reports done at once, while this one completes and keeps the hub at one
    // report of two. The journal therefore holds neither gate nor game over yet.
    Ball::OnMiss.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"completed EveningElf"}));
    EXPECT_TRUE(log.Contains("Unlocked EveningElf"));
    mission->DoneListening(false); // its own reports no longer count
    EXPECT_EQ(Count("gate"), 0);
    mission->DoneListening(true); // the banner has been shown and hidden
    EXPECT_EQ(journal, (std::vector<std::string>{"completed EveningElf", "gate", "game over"}));
    EXPECT_FALSE(mission->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(MissionEventsTest, ABannerStillShowingAtTheMissOpensTheGateWhenItHides) {
    CompletesOnCue* mission = nullptr;
    LoadHud([&](World& w) { mission = AddMission<CompletesOnCue>(w, PlayerAvatar::CountEdward); });
    mission->CompleteMission();
    // A second completion would unlock and announce the same avatar again.
    mission->CompleteMission(); // completes once
    EXPECT_EQ(Count("completed CountEdward"), 1);
    Ball::OnMiss.Raise(); // its miss handler reports done, which a completed mission ignores
    EXPECT_EQ(Count("gate"), 0);
    // The mission remembers the miss although its banner is still up. When the banner hides, it
    // passes this on, and the hub opens the gate without another miss.
    EXPECT_TRUE(mission->isGameOver());
    mission->DoneListening(true);
    EXPECT_EQ(Count("gate"), 1);
    EXPECT_TRUE(log.Contains("MissionEvents: RemoveListener, isGameOver: True"));
}

TEST_F(MissionEventsTest, AMissionCompletedMidGameCountsWhenItsBannerHides) {
    CompletesOnCue* early = nullptr;
    MissionListeners::TestMission* other = nullptr;
    LoadHud([&](World& w) {
        early = AddMission<CompletesOnCue>(w, PlayerAvatar::AnarchyGirl);
        other = AddMission<MissionListeners::TestMission>(w, PlayerAvatar::WhackBoy);
    });
    early->CompleteMission();
    // One of two missions is done and the game still runs, so both the other report and the miss
    // are missing.
    early->DoneListening(true); // banner hidden mid-game
    EXPECT_EQ(hub()->doneCount(), 1);
    EXPECT_EQ(Count("gate"), 0);
    Ball::OnMiss.Raise();
    EXPECT_EQ(Count("gate"), 1);
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(MissionEventsTest, CompletingUnlocksSelectsAndLeavesTheMarkers) {
    EXPECT_FALSE(MissionListener::IsLocked(PlayerAvatar::PlayerOne));
    // In an empty store every avatar but PlayerOne is locked. This is the starting point that the
    // unlock below is measured against.
    for (PlayerAvatar a : EnumValues<PlayerAvatar>()) {
        if (a != PlayerAvatar::PlayerOne) {
            EXPECT_TRUE(MissionListener::IsLocked(a)) << ToString(a);
        }
    }
    std::vector<PlayerAvatar> selected;
    PlayerSelector::OnPlayerSelected.Subscribe([&](PlayerAvatar a) { selected.push_back(a); });
    CompletesOnCue* mission = nullptr;
    LoadHud([&](World& w) { mission = AddMission<CompletesOnCue>(w, PlayerAvatar::NinjaNeil); });
    mission->CompleteMission();
    Reopen();
    EXPECT_FALSE(MissionListener::IsLocked(PlayerAvatar::NinjaNeil));
    EXPECT_EQ(SettingsStore::GetInt("NinjaNeil"), 1);
    // The two markers outlive the game so that the home screen can announce the avatar. Selecting
    // it is part of the unlock as well and raises OnPlayerSelected exactly once.
    EXPECT_EQ(SettingsStore::GetInt(MissionListener::NewPlayerUnlockedKey), 1);
    EXPECT_EQ(SettingsStore::GetString(MissionListener::LastUnlockedPlayerKey), "NinjaNeil");
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::NinjaNeil);
    EXPECT_EQ(selected, (std::vector<PlayerAvatar>{PlayerAvatar::NinjaNeil}));
}

TEST_F(MissionEventsTest, ACompletionIsReportedToAnalyticsAndAFailingServiceIsLogged) {
    ServiceJournal sent;
    // The fake service writes down each call and then fails, so the test sees both the event that
    // was sent and how the failure is handled.
    sent.fail = true;
    InstallFakeServices(sent);
    CompletesOnCue* mission = nullptr;
    LoadHud([&](World& w) { mission = AddMission<CompletesOnCue>(w, PlayerAvatar::PirateJack); });
    mission->CompleteMission();
    EXPECT_EQ(sent.lines, (std::vector<std::string>{"event missionCompleted name=PirateJack"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "service offline"));
    // The unlock must be stored whether or not the report got through.
    EXPECT_EQ(SettingsStore::GetInt("PirateJack"), 1); // play goes on
}
