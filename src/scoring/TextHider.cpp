/*
 * Raises a static event for its listeners and keeps no other state.
 */
#include "scoring/TextHider.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { TextHider::OnHideTexts.Clear(); });
}

void TextHider::HideTexts() { OnHideTexts.Raise(); }
