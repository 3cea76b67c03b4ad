#pragma once
#include "GameVerifier.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The scores server: the JSON API of ScoresApi over HTTP, on Redis. It keeps nothing of its own between
// requests, so any number of them can serve the same Redis.
class ScoresServer {
  public:
    struct Configuration {
        std::string listen = "127.0.0.1";
        int port = 8080; // 0: any free port
        std::string redisHost = "127.0.0.1";
        int redisPort = 6379;
        int threads = 64;      // each kept-alive connection holds one while it is open
        int playerRate = 30;   // requests per second and player (0: no limit)
        int addressRate = 300; // requests per second and address (0: no limit)
        GameVerifier::Configuration verify; // how record proofs are played again
    };

    explicit ScoresServer(Configuration configuration);
    ~ScoresServer();

    // Binds; false (with the reason on standard error) when it cannot. The port in use afterwards.
    bool Bind();
    int port() const { return _port; }
    // Serves until Stop.
    void Run();
    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};
