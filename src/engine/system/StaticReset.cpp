#include "engine/system/StaticReset.h"

#include "engine/time/Time.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Entries() {
    static std::vector<std::function<void()>> entries;
    return entries;
}
} // namespace

void StaticReset::Register(std::function<void()> reset) { Entries().push_back(std::move(reset)); }

void StaticReset::ResetAll() {
    Time::Reset(); // called here: Time.cpp has no symbol that would pull its registration in
    for (auto& r : Entries())
        r();
}
