/*
 * Offers its renderer once, at Start, so listeners must have subscribed by then.
 */
#include "gear/FreeBat.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { FreeBat::OnFreeBatStart.Clear(); });
} // namespace

void FreeBat::Start() { OnFreeBatStart.Raise(GetComponent<SpriteRenderer>()); }
