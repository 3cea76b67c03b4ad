// Locked pictures in grey: the grey material while Grey is set, the normal look the frame after it is
// cleared, the excluded parts untouched, and a red flash that lasts half a second.
#include "ui/GreyScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

namespace {
// Builds one entry with sprites and a canvas below it, already grey after the first frame. The
// index into renderers follows creation order: 0 is the picture, 1 the excluded glow, 2 the hidden
// sprite.
class GreyScalerTest : public TestWorld {
  public:
    GreyScalerTest() {
        world->Build([this] {
            GameObject* entry = world->CreateObject("Entry");
            for (const char* part : {"picture", "glow"}) {
                GameObject* o = world->CreateObject(part, entry);
                renderers.push_back(o->AddComponent<SpriteRenderer>());
            }
            GameObject* hidden = world->CreateObject("hidden", entry);
            renderers.push_back(hidden->AddComponent<SpriteRenderer>());
            hidden->SetActive(false);
            Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas");
            // The images must sit below the entry to be reached, so the canvas is moved there.
            canvas->transform().SetParent(&entry->transform);
            image = UiFactory::CreateImage("icon", canvas->gameObject(), {0, 0}, {10, 10});
            kept = UiFactory::CreateImage("kept", canvas->gameObject(), {0, 0}, {10, 10});
            grey = entry->AddComponent<GreyScaler>();
            // Exclusion works in two ways, by object name here and by image pointer on the next
            // line.
            grey->ExcludedNames = {"glow"};
            grey->ExcludeImages = {kept};
            grey->Grey = true;
        });
        Frames(1);
    }
    // Tests compare addresses, so it matters which shared material is set, not what it looks like.
    const Material* PictureMaterial() const { return renderers[0]->material; }

    GreyScaler* grey = nullptr;
    std::vector<SpriteRenderer*> renderers;
    Image* image = nullptr;
    Image* kept = nullptr;
};
} // namespace

TEST_F(GreyScalerTest, GreyWhileSetColourfulTheFrameAfterAndExclusionsKeepTheirLook) {
    EXPECT_EQ(PictureMaterial(), Material::GreyScale());
    EXPECT_EQ(image->material, Material::GreyScale());
    EXPECT_EQ(renderers[1]->material, nullptr); // "glow" is excluded
    EXPECT_EQ(kept->material, nullptr);
    EXPECT_EQ(renderers[2]->material, nullptr); // switched off: not walked

    grey->Grey = false;
    Frames(1);
    EXPECT_EQ(PictureMaterial(), Material::SpritesDefault());
    // The two kinds return differently: a sprite gets the default sprite material, an image goes
    // back to null.
    EXPECT_EQ(image->material, nullptr);
    EXPECT_EQ(renderers[1]->material, nullptr);

    // A material set from outside shows that greying leaves an excluded part alone instead of
    // resetting it.
    renderers[1]->material = Material::RedScale();
    grey->Grey = true;
    Frames(1);
    EXPECT_EQ(PictureMaterial(), Material::GreyScale());
    EXPECT_EQ(renderers[1]->material, Material::RedScale());
}

// What it paints is gathered once and again only when the tree changes: a part switched on, a part added
// or one destroyed after the first frame all count at the next.
TEST_F(GreyScalerTest, PartsThatComeOrGoLaterAreFollowedAtTheNextFrame) {
    GameObject* entry = grey->gameObject();
    entry->FindChild("hidden")->SetActive(true);
    GameObject* added = world->CreateObject("added", entry);
    auto* addedRenderer = added->AddComponent<SpriteRenderer>();
    auto* lateRenderer = entry->FindChild("picture")->AddComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_EQ(renderers[2]->material, Material::GreyScale());
    EXPECT_EQ(addedRenderer->material, Material::GreyScale());
    EXPECT_EQ(lateRenderer->material, Material::GreyScale());

    world->Destroy(added);
    world->Destroy(renderers[0]); // a component on its own
    Frames(1);
    grey->Grey = false;
    Frames(1); // paints only what is still there
    EXPECT_EQ(renderers[2]->material, Material::SpritesDefault());
    EXPECT_EQ(lateRenderer->material, Material::SpritesDefault());
}

TEST_F(GreyScalerTest, ExclusionsChangedLaterCountAtTheNextFrame) {
    grey->ExcludedNames.clear();
    grey->ExcludeImages.clear();
    Frames(1);
    EXPECT_EQ(renderers[1]->material, Material::GreyScale());
    EXPECT_EQ(kept->material, Material::GreyScale());
    grey->ExcludedNames = {"picture"};
    grey->ExcludeImages = {image};
    grey->Grey = false;
    Frames(1);
    EXPECT_EQ(PictureMaterial(), Material::GreyScale());
    EXPECT_EQ(image->material, Material::GreyScale());
    EXPECT_EQ(renderers[1]->material, Material::SpritesDefault());
    EXPECT_EQ(kept->material, nullptr);
}

TEST_F(GreyScalerTest, AFlashOfRedShowsOnlyWhileGreyAndEndsAfterHalfASecond) {
    grey->FlashRed();
    Frames(1);
    EXPECT_EQ(PictureMaterial(), Material::RedScale());
    // With the frame before it this makes 28 frames, about 0.47 seconds, just short of the end.
    // The six frames that follow reach about 0.57 seconds, past it.
    RunFor(0.45f);
    EXPECT_EQ(PictureMaterial(), Material::RedScale());
    RunFor(0.1f);
    EXPECT_EQ(PictureMaterial(), Material::GreyScale());

    grey->Grey = false;
    // With Grey off, a flash must not colour the picture.
    grey->FlashRed();
    Frames(1);
    EXPECT_EQ(PictureMaterial(), Material::SpritesDefault());
}

// Pure red at half alpha has to come out with three equal channels and its alpha unchanged.
TEST(GreyMaterial, IsALuminanceTransformThatKeepsAlpha) {
    Color c = Material::GreyScale()->Apply(Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(c.r, c.g);
    EXPECT_FLOAT_EQ(c.g, c.b);
    EXPECT_LT(c.r, 0.5f); // red is darker than white in grey
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}
