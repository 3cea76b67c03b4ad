/*
 * Completed missions arrive through MissionEvents::OnMissionEvent and wait in a first-in,
 * first-out queue. ShowBanner takes one, fills the panel and starts HideAfterShowing, which waits,
 * clears the panel, reports the listener done and calls ShowBanner again for the next. While
 * _isShowing is set, new arrivals only join the queue.
 */
#include "missions/MissionBanner.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/MissionEvents.h"
#include "missions/MissionListener.h"
#include "missions/TestMission.h"

namespace {
StaticReset::Entry g_reset([] {
    MissionBanner::OnBannerShow.Clear();
    MissionBanner::OnBannerHide.Clear();
});

// The first object named `name` in depth-first order, among `root` and its active descendants.
GameObject* FindActiveNamed(GameObject* root, std::string_view name) {
    if (root->name == name) return root;
    for (GameObject* child : root->children()) {
        // An inactive child is skipped together with its whole subtree; the root itself is matched
        // without this test.
        if (!child->activeSelf()) continue;
        if (GameObject* found = FindActiveNamed(child, name)) return found;
    }
    return nullptr;
}

// Gives nullptr for an index outside the array, so an avatar without an entry skips that step of
// the banner.
template <class T> const T* At(const std::vector<T>& items, int i) {
    return i >= 0 && i < int(items.size()) ? &items[size_t(i)] : nullptr;
}
} // namespace

float MissionBanner::ShowSeconds() const {
    // A 2 second clip keeps the banner up for 2.1 seconds; with no clip it stays 0.1.
    return (AnimationUsedForShowing ? AnimationUsedForShowing->length() : 0) + ExtraShowSeconds;
}

void MissionBanner::OnEnable() {
    _subs.Add(MissionEvents::OnMissionEvent, [this](MissionListener* listener) { Enqueue(listener); });
}

void MissionBanner::OnDisable() { _subs.Clear(); }

void MissionBanner::Start() {
    if (!TestMode) return;
    Log::Warning("Banner TestMode Is On!!!");
    // The queue holds bare pointers, so this member keeps the test mission alive until its banner
    // is over.
    _testMission = std::make_shared<MissionListeners::TestMission>(TestPlayer);
    Enqueue(_testMission.get());
}

void MissionBanner::Enqueue(MissionListener* listener) {
    _bannerQueue.push_back(listener);
    ShowBanner();
}

void MissionBanner::ShowBanner() {
    if (_isShowing || _bannerQueue.empty()) return;
    _isShowing = true;
    MissionListener* listener = _bannerQueue.front();
    _bannerQueue.pop_front();
    int i = int(listener->PlayerAvatar);
    if (const std::string* s = At(CharacterTexts, i); s && CharacterText) CharacterText->SetText(*s);
    if (const std::string* s = At(MissionTexts, i); s && MissionText) MissionText->SetText(*s);
    // Fills an empty slot before the lookup below, so that the lookup finds the new prefab and
    // later banners reuse it.
    if (i >= 0 && size_t(i) < CharacterPrefabs.size() && !CharacterPrefabs[size_t(i)] && MakeCharacterPrefab)
        CharacterPrefabs[size_t(i)] = MakeCharacterPrefab(listener->PlayerAvatar);
    const GameObject* const* prefab = At(CharacterPrefabs, i);
    if (prefab && *prefab && Panel) {
        _avatarInBanner = Instantiate(*prefab, Panel);
        if (RectTransform* const* place = At(Positions, i); place && *place) {
            _avatarInBanner->transform.SetPosition((*place)->transform().position());
            if (auto* rect = _avatarInBanner->GetComponent<RectTransform>())
                rect->SetAnchoredPosition((*place)->anchoredPosition);
            _avatarInBanner->transform.SetLocalScale((*place)->transform().localScale());
        }
        if (GameObject* more = FindActiveNamed(_avatarInBanner, "ui_more")) more->SetActive(false);
    }
    if (Panel) Panel->SetActive(true);
    OnBannerShow.Raise();
    StartCoroutine(HideAfterShowing(listener));
}

// Real time: the banner keeps its pace through slow motion and pause.
Coroutine MissionBanner::HideAfterShowing(MissionListener* listener) {
    co_await WaitForSecondsRealtime{ShowSeconds()};
    if (Panel) Panel->SetActive(false);
    if (_avatarInBanner) Destroy(_avatarInBanner);
    _avatarInBanner = nullptr;
    // Must be cleared before the last ShowBanner call, which would otherwise return at once and
    // leave the queue waiting.
    _isShowing = false;
    if (!TestMode) listener->DoneListening(true);
    // Raised before the next banner leaves the queue: with two waiting, handlers get 2, and 0
    // means none is left.
    OnBannerHide.Raise(int(_bannerQueue.size()));
    ShowBanner();
}

void MissionBanner::RemapReferences(const CloneMap& map) {
    map.Remap(Panel);
    map.Remap(CharacterText);
    map.Remap(MissionText);
    for (RectTransform*& p : Positions)
        map.Remap(p);
}
