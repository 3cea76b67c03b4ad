/*
 * Uses the games service that is already active, initialises one only when there is none, then
 * authenticates with it.
 */
#include "leaderboard/GameCenterLogin.h"

#include "engine/system/Log.h"
#include "services/GamesService.h"

void GameCenterLogin::Login() {
    GamesService* service = GamesService::Active();
    if (!service) service = &GamesService::InitializeAndActivate(false);
    service->Authenticate([](bool success) {
        Log::Message(success ? "GameCenter Login Successful" : "GameCenter Login Failed");
    });
}
