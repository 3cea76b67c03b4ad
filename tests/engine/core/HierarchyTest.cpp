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

// Each clone's map starts empty: a reference to an object that an earlier clone copied still points at
// the object itself, not at that earlier copy.
TEST_F(Hierarchy, EachCloneRemapsOnlyIntoItsOwnTree) {
    GameObject* first = world->CreateTemplate("First");
    GameObject* shadow = world->CreateObject("Shadow", first);
    GameObject* second = world->CreateTemplate("Second");
    second->AddComponent<Linker>()->child = shadow; // outside its own tree
    GameObject* firstClone = world->Instantiate(first);
    GameObject* secondClone = world->Instantiate(second);
    EXPECT_EQ(secondClone->GetComponent<Linker>()->child, shadow);
    EXPECT_NE(firstClone->FindChild("Shadow"), shadow);
}

// The map sorts its pairs by address on the first look-up, whatever order they came in; an original added
// twice maps to the copy added last.
TEST(CloneMapLookup, FindsEveryCopyAndTheLastOfAnOriginalAddedTwice) {
    int originals[64] = {};
    int copies[64] = {};
    int later = 0;
    CloneMap map;
    for (int i = 0; i < 64; ++i) {
        const int k = (i * 37) % 64; // not in address order
        map.Add(&originals[k], &copies[k]);
        if (k == 20) map.Add(&originals[k], &later);
    }
    for (int k = 0; k < 64; ++k) {
        int* ref = &originals[k];
        map.Remap(ref);
        EXPECT_EQ(ref, k == 20 ? &later : &copies[k]) << k;
    }
    int stranger = 0;
    int* ref = &stranger;
    map.Remap(ref);
    EXPECT_EQ(ref, &stranger);
}

namespace {
class Shape : public Component {
    SMASHWALL_COMPONENT(Shape)
};
class Round : public Shape {
    SMASHWALL_COMPONENT(Round)
};
class Ring : public Round {
    SMASHWALL_COMPONENT(Ring)
};
class Heavy { // beside Component, not under it
  public:
    virtual ~Heavy() = default;
};
class Anvil : public Component, public Heavy {
    SMASHWALL_COMPONENT(Anvil)
};
} // namespace

// The look-ups remember per class whether it is a T: a derived class still counts as each of its bases,
// whichever class was asked about first, and a class beside Component is found by a cross-cast.
TEST_F(Hierarchy, LookupsByTypeFindDerivedClassesWhateverWasAskedBefore) {
    GameObject* root = world->CreateObject("root");
    GameObject* a = world->CreateObject("a", root);
    GameObject* b = world->CreateObject("b", root);
    auto* recorder = a->AddComponent<Recorder>();
    auto* ring = a->AddComponent<Ring>();
    auto* round = b->AddComponent<Round>();
    auto* anvil = b->AddComponent<Anvil>();
    for (int pass = 0; pass < 2; ++pass) { // the second pass answers from what the first remembered
        SCOPED_TRACE(pass);
        EXPECT_EQ(a->GetComponent<Shape>(), ring);
        EXPECT_EQ(a->GetComponent<Round>(), ring);
        EXPECT_EQ(b->GetComponent<Round>(), round);
        EXPECT_EQ(b->GetComponent<Ring>(), nullptr);
        EXPECT_EQ(a->GetComponent<Anvil>(), nullptr);
        EXPECT_EQ(b->GetComponent<Heavy>(), static_cast<Heavy*>(anvil));
        EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{ring, round}));
        EXPECT_EQ(root->GetComponentsInChildren<Ring>(), (std::vector<Ring*>{ring}));
        EXPECT_EQ(world->FindObjectsOfType<Round>(), (std::vector<Round*>{ring, round}));
        EXPECT_EQ(world->FindObjectsOfType<Component>().size(), 4u);
        EXPECT_EQ(a->GetComponents<Component>(), (std::vector<Component*>{recorder, ring}));
    }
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

// The first match of a look-up over scene objects and templates is the one the whole list would have put
// first: scene objects (inactive ones too, not those being destroyed) before templates, each template's tree
// parent first.
TEST_F(Hierarchy, TheFirstMatchAmongObjectsAndTemplatesIsTheWholeListsFirst) {
    GameObject* tpl = world->CreateTemplate("Tpl");
    GameObject* tplChild = world->CreateObject("TplChild", tpl);
    tplChild->AddComponent<Recorder>("tpl-child", nullptr);
    tpl->AddComponent<Recorder>("tpl", nullptr);
    GameObject* second = world->CreateTemplate("Second");
    second->AddComponent<Recorder>("second", nullptr);
    GameObject* hidden = world->CreateObject("Hidden");
    hidden->AddComponent<Recorder>("hidden", nullptr);
    hidden->SetActive(false);
    GameObject* going = world->CreateObject("Going");
    going->AddComponent<Recorder>("going", nullptr);
    world->Destroy(going);
    GameObject* shown = world->CreateObject("Shown");
    shown->AddComponent<Recorder>("shown", nullptr);

    const std::vector<std::string> wanted = {"hidden", "going", "shown", "tpl", "tpl-child", "second", "none"};
    for (const std::string& label : wanted) {
        auto match = [&](const Recorder& r) { return r.label == label || label == "any"; };
        Recorder* first = nullptr;
        for (Recorder* r : world->FindObjectsOfTypeAll<Recorder>())
            if (match(*r)) {
                first = r;
                break;
            }
        EXPECT_EQ(world->FindObjectOfTypeAll<Recorder>(match), first) << label;
        if (label == "going") {
            EXPECT_EQ(first, nullptr);
        }
        if (label == "tpl-child") {
            EXPECT_NE(first, nullptr);
        }
    }
    // With several matches: the scene's hidden object comes before every template.
    auto any = [](const Recorder&) { return true; };
    EXPECT_EQ(world->FindObjectOfTypeAll<Recorder>(any)->label, "hidden");
    auto inTemplates = [](const Recorder& r) { return r.label.starts_with("tpl") || r.label == "second"; };
    EXPECT_EQ(world->FindObjectOfTypeAll<Recorder>(inTemplates)->label, "tpl");
}
