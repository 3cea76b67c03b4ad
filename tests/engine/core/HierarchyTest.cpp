/*
 * Checks how trees of objects are cloned, searched and positioned. A template is built with the
 * same calls as a live tree but stays asleep; instantiating it copies the tree, points references
 * between its members at the copies and wakes the copy. Recorder components write their hooks to
 * the shared journal, which shows what woke.
 */
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

class Hierarchy : public TestWorld {};

// Holds references into its own tree and outside it, to check what a clone points at.
class Linker : public Component {
    SMASHWALL_COMPONENT(Linker)
  public:
    GameObject* child = nullptr;
    Recorder* outside = nullptr;
    // Gets the map from originals to their copies. A pointer into the tree must be passed through
    // it, or the clone keeps pointing into the template; one the map doesn't know is left as it
    // is.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(child);
        map.Remap(outside);
    }
};

TEST_F(Hierarchy, InstantiateClonesTreeAndRemapsInnerReferences) {
    GameObject* tpl = world->CreateTemplate("Ball");
    GameObject* inner = world->CreateObject("Shadow", tpl);
    inner->transform.SetLocalPosition({0, -1, 0});
    auto* outsideObj = world->CreateObject("Outside");
    auto* outside = outsideObj->AddComponent<Recorder>("out", &journal);
    auto* link = tpl->AddComponent<Linker>();
    link->child = inner;
    link->outside = outside;
    tpl->AddComponent<Recorder>("tpl", &journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"out.Awake", "out.OnEnable"})); // templates never wake

    GameObject* parent = world->CreateObject("Parent");
    GameObject* clone = world->Instantiate(tpl, Vector3{3, 4, 0}, parent);
    EXPECT_EQ(clone->name, "Ball(Clone)");
    EXPECT_EQ(clone->parent(), parent);
    EXPECT_FLOAT_EQ(clone->transform.position().x, 3);
    auto* cl = clone->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_NE(cl->child, inner);
    EXPECT_EQ(cl->child, clone->FindChild("Shadow"));
    // The clone's y of 4 plus the shadow's local -1.
    EXPECT_FLOAT_EQ(cl->child->transform.position().y, 3);
    EXPECT_EQ(cl->outside, outside); // outside the tree: unchanged
    EXPECT_EQ(journal.back(), "tpl.OnEnable");
    EXPECT_EQ(world->FindTemplate("Ball"), tpl);
    // Templates don't show up in the search for live objects, and the clone goes by "Ball(Clone)".
    EXPECT_EQ(world->Find("Ball"), nullptr);
}

TEST_F(Hierarchy, LookupsRespectInactiveObjects) {
    GameObject* root = world->CreateObject("root");
    GameObject* mid = world->CreateObject("mid", root);
    GameObject* leaf = world->CreateObject("leaf", mid);
    auto* r = leaf->AddComponent<Recorder>();
    leaf->tag = "Ball";
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(world->FindWithTag("Ball"), leaf);
    EXPECT_EQ(world->FindObjectOfType<Recorder>(), r);
    // Only mid is switched off, yet the leaf drops out of the default searches, because an
    // inactive ancestor is enough. Passing true includes it again.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(world->FindWithTag("Ball"), nullptr);
    EXPECT_EQ(world->FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(root->FindChild("mid/leaf"), leaf);
}

TEST_F(Hierarchy, TransformsComposeThroughParents) {
    GameObject* p = world->CreateObject("p");
    p->transform.SetPosition({10, 0, 0});
    p->transform.SetLocalEulerAngles({0, 0, 90});
    p->transform.SetLocalScale({2, 2, 1});
    GameObject* c = world->CreateObject("c", p);
    c->transform.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves to (10, 2).
    Vector3 w = c->transform.position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // The same chain backwards: (10, -4) less the parent's position is (0, -4), turned back (-4,
    // 0), halved (-2, 0).
    c->transform.SetPosition({10, -4, 0});
    EXPECT_NEAR(c->transform.localPosition().x, -2, 1e-4);
    EXPECT_NEAR(c->transform.localPosition().y, 0, 1e-4);
    c->SetParent(nullptr); // world position stays
    EXPECT_NEAR(c->transform.position().y, -4, 1e-4);
}
