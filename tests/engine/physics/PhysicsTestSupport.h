#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

#include <functional>
#include <string>
#include <vector>

// Writes the physics callbacks its object receives into a journal: "label enter other", "label exit other",
// "label hit other".
class ContactLog : public Behaviour {
    SMASHWALL_COMPONENT(ContactLog)
  public:
    ContactLog() = default;
    ContactLog(std::string label, std::vector<std::string>* journal)
        : label(std::move(label)), journal(journal) {}
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::vector<std::string> lines; // this object's own
    std::vector<Collision2D> collisions;

    void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c);
        Note("hit", c.collider);
    }

  private:
    void Note(const char* what, Collider2D* other) {
        std::string line = label + " " + what + " " + other->gameObject()->name;
        lines.push_back(line);
        if (journal) journal->push_back(line);
    }
};

// Runs a function every physics step (before the world steps).
class OnFixed : public Behaviour {
    SMASHWALL_COMPONENT(OnFixed)
  public:
    std::function<void()> fn;
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        if (fn) fn();
    }
};
