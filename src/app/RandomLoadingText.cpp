/*
 * Picks a random line at start and draws again while it equals the line shown before. The static
 * _prevText carries that line from one loading screen to the next, and a static reset empties it.
 */
#include "app/RandomLoadingText.h"

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Text.h"

namespace {
StaticReset::Entry g_reset([] { RandomLoadingText::_prevText.clear(); });
}

void RandomLoadingText::Awake() {
    if (!_text) _text = GetComponent<Text>();
}

void RandomLoadingText::Start() {
    if (_texts.empty()) return;
    // The upper bound is exclusive, so three lines give the indices 0 to 2.
    std::string shown = _texts[size_t(Random::Range(0, int(_texts.size())))];
    // With a single line there is nothing else to draw.
    bool canDiffer = false;
    // Looks for at least one line that differs from the last, without which the loop below would
    // never end. A list of identical lines therefore simply repeats.
    for (const std::string& t : _texts)
        canDiffer |= t != _prevText;
    while (canDiffer && shown == _prevText)
        shown = _texts[size_t(Random::Range(0, int(_texts.size())))];
    _prevText = shown;
    if (_text) _text->SetText(shown);
}
