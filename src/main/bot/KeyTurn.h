#pragma once
#include <random>

// Every other press of one kind goes by a key instead of a touch, as a person with a keyboard at hand
// mixes the two; which of the two comes first is drawn from the bot's generator for its keys.
class KeyTurn {
  public:
    // Whether the press being made now goes by the key; the same answer until it is made.
    bool ByKey(std::mt19937& random) {
        if (_next < 0) _next = int(random() & 1u);
        return _next == 1;
    }
    // The press was made: the next one goes the other way.
    void Made() {
        if (_next >= 0) _next = 1 - _next;
    }

  private:
    int _next = -1; // not drawn yet
};
