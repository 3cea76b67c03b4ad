// A clone holds nothing of its template: every template of every scene is cloned, the template destroyed,
// and the clones played on. A reference that cloning left pointing into the template would have the clone
// drive or read a freed object (the sanitizer build reports it at once).
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
class TemplateCloneTest : public TestWorld {
  public:
    TemplateCloneTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
    }

    // The scene's templates, the roots only, in the order they were made.
    std::vector<GameObject*> TemplateRoots() const {
        std::vector<GameObject*> roots;
        for (Component* c : world->FindObjectsOfTypeAll<Component>()) {
            GameObject* o = c->gameObject();
            if (!o->isTemplate()) continue;
            while (o->parent())
                o = o->parent();
            if (std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
        }
        return roots;
    }
};
} // namespace

TEST_F(TemplateCloneTest, EveryTemplatesClonePlaysOnWithoutItsTemplate) {
    int cloned = 0;
    for (const std::string& scene : SceneManager::SceneNames()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world->LoadSceneNow(scene));
        Frames(2);
        std::vector<GameObject*> templates = TemplateRoots();
        std::vector<std::string> names;
        for (GameObject* t : templates) {
            names.push_back(t->name);
            GameObject* clone = world->Instantiate(t);
            ASSERT_NE(clone, nullptr) << t->name;
            clone->SetActive(true);
            world->Destroy(t);
            ++cloned;
        }
        Frames(2);
        for (const std::string& name : names) {
            EXPECT_EQ(world->FindTemplate(name), nullptr) << name << ": the template is gone";
            EXPECT_NE(world->Find(name + "(Clone)"), nullptr) << name << ": its clone lives on";
        }
        RunFor(3); // the clones' own frames, physics steps, animations and timed sequences
    }
    EXPECT_GT(cloned, 0) << "the scenes have templates";
}
