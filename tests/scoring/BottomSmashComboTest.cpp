/*
 * Checks how consecutive bottom smashes are counted and when the count is cleared. The fixture
 * records each count announced by OnBottomSmashCombo, while the tests play hits and compare the
 * counter, the announcements and their order relative to the score awards.
 */
#include "scoring/BottomSmashCombo.h"
#include "support/SmashTestScene.h"

namespace {

class Combo : public SmashTestScene {
  protected:
    std::vector<int> combos;
    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        BuildScene(o);
        _subs.Add(BottomSmashCombo::OnBottomSmashCombo, [this](int c) { combos.push_back(c); });
    }
    EventSubscriptions _subs;
};

TEST_F(Combo, EachBottomSmashExtendsTheRunAnyOtherHitEndsIt) {
    const struct {
        HitKind hit;
        int comboAfter;
    } steps[] = {{HitKind::JumpFromAbove, 1}, {HitKind::AirWhackFromAbove, 2}, {HitKind::JumpFromAbove, 3},
                 {HitKind::JumpLevel, 0},     {HitKind::JumpFromAbove, 1},     {HitKind::Ground, 0},
                 {HitKind::JumpFromAbove, 1}, {HitKind::Unclassified, 0},      {HitKind::JumpFromAbove, 1}};
    for (const auto& s : steps) {
        Hit(s.hit);
        EXPECT_EQ(texts.combo->combo(), s.comboAfter);
        EXPECT_FALSE(texts.combo->isCombo()) << "settled at the end of every hit";
    }
    // Nine hits give six announcements, since the three hits that end a run set the counter to 0
    // without raising the event.
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 1, 1, 1}));
}

TEST_F(Combo, TheRunIsSettledAfterTheAwardSeesTheHit) {
    // The combo event arrives during the hit, before the award; the run is reset only after it.
    std::vector<std::string> order;
    _subs.Add(BottomSmashCombo::OnBottomSmashCombo,
              [&](int c) { order.push_back("combo " + std::to_string(c)); });
    _subs.Add(ScoreBonus::OnBonusScore, [&](int a) { order.push_back("bonus " + std::to_string(a)); });
    _subs.Add(ScoreBonus::OnNormalScore, [&](int a) { order.push_back("normal " + std::to_string(a)); });
    Hit(HitKind::JumpFromAbove);
    Hit(HitKind::JumpFromAbove);
    Hit(HitKind::JumpFromBelow);
    // Bonus 20 is paid for combo 2, so the count has to be known before the award is worked out.
    // The last hit announces no combo and earns the normal single point, even though a run of two
    // was still open when it landed.
    EXPECT_EQ(order, (std::vector<std::string>{"combo 1", "bonus 10", "combo 2", "bonus 20", "normal 1"}));
}

} // namespace
