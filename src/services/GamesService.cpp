/*
 * Picks the games service and owns the single active one: online when a server URL is set, local
 * otherwise. Activating a service destroys the one before it, so references and pointers handed
 * out earlier must not be used after that.
 */
#include "services/GamesService.h"

#include "engine/system/StaticReset.h"
#include "services/LocalGamesService.h"
#include "services/OnlineGamesService.h"

namespace {
std::unique_ptr<GamesService> g_active;
StaticReset::Entry g_reset([] { g_active.reset(); });
} // namespace

GamesService& GamesService::InitializeAndActivate(bool debugLog) {
    if (std::string url = OnlineGamesService::ServerUrl(); !url.empty()) {
        auto online = std::make_unique<OnlineGamesService>(OnlineGamesService::Configuration{url, {}});
        online->debugLog = debugLog;
        // Taken before the move, which leaves `online` null; the service itself keeps its address
        // inside g_active.
        GamesService& active = *online;
        Activate(std::move(online));
        return active;
    }
    auto service = std::make_unique<LocalGamesService>(LocalGamesService::Configuration::Default());
    service->debugLog = debugLog;
    GamesService& active = *service;
    Activate(std::move(service));
    return active;
}

void GamesService::Activate(std::unique_ptr<GamesService> service) { g_active = std::move(service); }

GamesService* GamesService::Active() { return g_active.get(); }

std::string GamesService::DefaultName() {
    return OnlineGamesService::ServerUrl().empty() ? LocalGamesService::ServiceName
                                                   : OnlineGamesService::ServiceName;
}
