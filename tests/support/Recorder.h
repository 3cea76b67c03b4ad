/*
 * Turns the engine's lifecycle calls into lines of text, so that a test can compare the order of
 * hooks across several components sharing one journal.
 */
#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

// Writes every lifecycle hook it receives into a shared journal, tagged with its own label.
class Recorder : public Behaviour {
    SMASHWALL_COMPONENT(Recorder)
  public:
    Recorder() = default;
    Recorder(std::string label, std::vector<std::string>* journal)
        : label(std::move(label)), journal(journal) {}

    std::string label;
    // Not owned, and may be null: Note then drops the entry.
    std::vector<std::string>* journal = nullptr;
    // Silences just the three per-frame hooks; the others are still written.
    bool logUpdates = true;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Note("LateUpdate");
    }
    void FixedUpdate() override {
        if (logUpdates) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Writes "label.hook", such as "a.Awake" for label "a".
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};
