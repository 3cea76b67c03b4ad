/*
 * Turns the command line into a ScoresServer::Configuration, binds the server and runs it until
 * SIGINT or SIGTERM stops it. Options write straight into the configuration, except the Redis
 * address, which is split into host and port after parsing. The process exits with 0 after a
 * normal stop or a help request, 1 when it cannot bind and 2 for a bad command line.
 */
#include "ScoresServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {
// Signal handlers take no context argument, so they find the server here; null outside the serving
// phase.
ScoresServer* g_server = nullptr;
void StopOnSignal(int) {
    if (g_server) g_server->Stop();
}

// Splits at the last colon, so "::1:6379" gives host "::1" and port 6379. `host` is written only
// on success, but `port` may already hold a rejected number when this returns false.
bool ParseHostPort(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    try {
        size_t used = 0;
        port = std::stoi(text.substr(colon + 1), &used);
        // `used` must cover all the text after the colon: for "host:6379x" stoi stops after 4 of 5
        // characters, so it is refused. Port 0 is refused too, unlike for --port.
        if (used != text.size() - colon - 1 || port <= 0 || port > 65535) return false;
    } catch (...) {
        // stoi throws when there is no number, as in "host:", or when it does not fit an int.
        return false;
    }
    host = text.substr(0, colon);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    ScoresServer::Configuration c;
    std::string redis = "127.0.0.1:6379";
    CLI::App app{"smashwall-scores: the online leaderboard server of Smashwall, on Redis"};
    app.add_option("--listen", c.listen, "Address to listen on (default 127.0.0.1, this machine only)");
    app.add_option("--port", c.port, "Port to listen on; 0 picks a free one (default 8080)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--redis", redis, "Redis to keep the boards in (default 127.0.0.1:6379)")
        ->type_name("HOST:PORT");
    app.add_option("--threads", c.threads, "Connections served at once, one thread each (default 64)")
        ->check(CLI::Range(1, 256));
    app.add_option("--player-rate", c.playerRate,
                   "Requests per second one player may make; 0: no limit (default 30)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--address-rate", c.addressRate,
                   "Requests per second from one address; 0: no limit (default 300)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--game", c.verify.game,
                   "The smashwall executable that plays record proofs again; without it every record is "
                   "stored as unverified")
        ->check(CLI::ExistingFile)
        ->type_name("PATH");
    app.add_option("--verify-seconds", c.verify.seconds, "Time limit of one proof's check (default 30)")
        ->check(CLI::Range(1, 600));
    app.add_option("--verify-memory-mb", c.verify.memoryMb,
                   "Address space of one proof's check in MiB; 0: not limited (default 2048)")
        ->check(CLI::Range(0, 65536));
    app.add_option("--verifiers", c.verify.slots, "Proofs checked at once (default 2)")
        ->check(CLI::Range(1, 64));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the error; its code is 0 for help, and any other becomes 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!ParseHostPort(redis, c.redisHost, c.redisPort)) {
        std::cerr << "smashwall-scores: --redis must be HOST:PORT\n";
        return 2;
    }
    // Each check runs in a directory of its own.
    if (!c.verify.game.empty()) c.verify.game = std::filesystem::absolute(c.verify.game).string();
    // Writing to a connection the peer has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    ScoresServer server(c);
    if (!server.Bind()) return 1;
    // Set before the handlers are installed, so that the first signal they catch already finds the
    // server.
    g_server = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    // The first line is the address, for whoever started the server (scripts and tests read it).
    std::cout << "smashwall-scores listening on http://" << c.listen << ":" << server.port() << std::endl;
    server.Run();
    // `server` is destroyed when main returns; from here a late signal does nothing.
    g_server = nullptr;
    return 0;
}
