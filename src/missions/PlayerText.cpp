/*
 * Writes an avatar's name and mission line into the texts below this object and drives the show
 * and hide triggers of its animator. Awake takes the avatar from an unlocker on the same object,
 * if there is one. Start finds and fills the texts, and the snap and selection events both run
 * HandleSelection.
 */
#include "missions/PlayerText.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "gear/PlayerSelector.h"
#include "gear/SnapSelector.h"
#include "missions/MissionListener.h"
#include "missions/PlayerAvatarUnlocker.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// `lowerName` must already be lower case, since only the object's name is converted.
GameObject* FindNamed(GameObject* o, const std::string& lowerName) {
    if (Lower(o->name) == lowerName) return o;
    for (GameObject* c : o->children())
        if (c->activeSelf())
            if (GameObject* found = FindNamed(c, lowerName)) return found;
    return nullptr;
}

Text* TextNamed(GameObject* root, const char* lowerName) {
    GameObject* o = FindNamed(root, lowerName);
    return o ? o->GetComponent<Text>() : nullptr;
}
} // namespace

bool PlayerText::IsLocked(PlayerAvatar avatar) { return MissionListener::IsLocked(avatar); }

std::string PlayerText::GetLockedText(PlayerAvatar avatar) const {
    // The first avatar gets its text without the leading line break, whatever ForceLockedText
    // says.
    if (avatar == PlayerAvatar::PlayerOne) return UnlockedText;
    return "\n" + ((IsLocked(avatar) || ForceLockedText) ? LockedText : UnlockedText);
}

void PlayerText::Awake() {
    if (auto* unlocker = GetComponent<PlayerAvatarUnlocker>()) _playerAvatar = unlocker->PlayerAvatar;
    _animator = GetComponent<Animator>();
}

void PlayerText::OnEnable() {
    _subs.Add(PlayerSelector::OnPlayerSelected, [this](PlayerAvatar a) { HandleSelection(a); });
    _subs.Add(SnapSelector::OnSnapSelect, [this](PlayerAvatar a) { HandleSelection(a); });
}

void PlayerText::OnDisable() { _subs.Clear(); }

void PlayerText::Start() {
    _title = TextNamed(gameObject(), "title");
    _subTitle = TextNamed(gameObject(), "subtitle");
    if (_title) _title->SetText(Upper(PlayerName));
    if (_subTitle) _subTitle->SetText(GetLockedText(_playerAvatar));
    // The events tell only of changes, so the first state comes from the stored selection.
    HandleSelection(PlayerSelector::GetSelectedAvatarFromDb());
}

void PlayerText::HandleSelection(PlayerAvatar avatar) {
    // An event can arrive before Start has found the texts. Leaving here keeps _prevActive
    // unchanged, so Start can still trigger the show.
    if (!_title || !_subTitle) return;
    bool own = avatar == _playerAvatar;
    if (_animator) {
        // Hide is triggered by each event for another avatar, show only on the change to this one:
        // own, own, other, other gives show, hide, hide.
        if (!own)
            _animator->SetTrigger("hide");
        else if (!_prevActive)
            _animator->SetTrigger("show");
    }
    _prevActive = own;
}
