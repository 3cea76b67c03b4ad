/*
 * Requests go through Send, which turns a reply into a status and a parsed JSON body, while
 * Register, Report and Board build their paths and bodies on it and reduce the answer to what a
 * test compares.
 */
#pragma once
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

// A test's HTTP client of a scores server on loopback.
struct ScoresHttp {
    explicit ScoresHttp(int port) : client("127.0.0.1", port) {
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
    }
    struct Answer {
        int status = 0; // 0: no answer
        nlohmann::json body;
    };
    Answer Send(const std::string& method, const std::string& path, const std::string& body = "",
                const std::string& token = "", const std::string& type = "application/json") {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        // Any method other than POST goes out as a GET, which drops body and type.
        httplib::Result r =
            method == "POST" ? client.Post(path, headers, body, type) : client.Get(path, headers);
        Answer a;
        if (!r) return a;
        a.status = r->status;
        // Parsing without exceptions: a body that is not JSON becomes a discarded value, for which
        // is_object() is false.
        a.body = nlohmann::json::parse(r->body, nullptr, false);
        return a;
    }
    // A new player: {player, token}.
    std::pair<std::string, std::string> Register(const std::string& name) {
        Answer a = Send("POST", "/v1/players", nlohmann::json{{"name", name}}.dump());
        // A refusal gives two empty strings, so callers test the id with empty() before using it.
        if (a.status != 201) return {};
        return {a.body["player"], a.body["token"]};
    }
    int Report(const std::string& player, const std::string& token, int64_t value,
               const std::string& board = "board") {
        return Send("POST", "/v1/leaderboards/" + board + "/scores",
                    nlohmann::json{{"player", player}, {"value", value}}.dump(), token)
            .status;
    }
    nlohmann::json Board(const std::string& scope, const std::string& player = "",
                         const std::string& board = "board") {
        Answer a = Send("GET", "/v1/leaderboards/" + board + "/" + scope +
                                   (player.empty() ? "" : "?player=" + player));
        // Any other status gives a null value, which a test tells from a board by is_object().
        return a.status == 200 ? a.body : nlohmann::json();
    }

    httplib::Client client;
};
