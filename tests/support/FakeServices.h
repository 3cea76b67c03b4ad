/*
 * Stands in for the analytics, progression and attribution services by turning calls into text in
 * one shared journal. Because the three fakes write to the same list, the order of its lines is
 * the order of calls across services. The fakes hold the journal by reference, so it has to
 * outlive any call made to them.
 */
#pragma once
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/ProgressionAnalytics.h"

#include <stdexcept>
#include <string>
#include <vector>

// Outside services that note every call as one line of text, and can be made to fail.
struct ServiceJournal {
    std::vector<std::string> lines;
    bool fail = false;
    // Stores the line before throwing, so a test with fail set can still see which call was
    // attempted.
    void Note(std::string line) {
        lines.push_back(std::move(line));
        if (fail) throw std::runtime_error("service offline");
    }
};

class FakeAnalytics final : public AnalyticsService {
  public:
    explicit FakeAnalytics(ServiceJournal& j) : _j(j) {}
    // An event without parameters is just "event consent_False"; otherwise each pair follows as "
    // key=value", in the order the container yields them.
    void CustomEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = "event " + name;
        for (const auto& [k, v] : parameters)
            line += " " + k + "=" + v;
        _j.Note(line);
    }

  private:
    ServiceJournal& _j;
};

class FakeProgression final : public ProgressionAnalytics {
  public:
    explicit FakeProgression(ServiceJournal& j) : _j(j) {}
    // The arguments are dropped, so tests can check that the call happened but not what it was
    // given.
    void Initialize(const std::string&, const std::string&) override { _j.Note("progression init"); }
    void SetEnabledEventSubmission(bool enabled) override {
        _j.Note(std::string("progression submit ") + (enabled ? "on" : "off"));
    }
    void NewProgressionEvent(ProgressionStatus status, const std::string& level) override {
        _j.Note(std::string("progression ") + ProgressionStatusName(status) + " " + level);
    }
    // Same line as the overload without a score, with the number added at the end.
    void NewProgressionEvent(ProgressionStatus status, const std::string& level, int score) override {
        _j.Note(std::string("progression ") + ProgressionStatusName(status) + " " + level + " " +
                std::to_string(score));
    }

  private:
    ServiceJournal& _j;
};

class FakeAttribution final : public AttributionService {
  public:
    explicit FakeAttribution(ServiceJournal& j) : _j(j) {}
    void GetInstance(const std::string&) override { _j.Note("attribution instance"); }
    void OptIn() override { _j.Note("attribution optIn"); }
    void OptOut() override { _j.Note("attribution optOut"); }
    void Connect() override { _j.Note("attribution connect"); }

  private:
    ServiceJournal& _j;
};

// Installs all three fakes on one journal.
inline void InstallFakeServices(ServiceJournal& j) {
    AnalyticsService::Install(std::make_unique<FakeAnalytics>(j));
    ProgressionAnalytics::Install(std::make_unique<FakeProgression>(j));
    AttributionService::Install(std::make_unique<FakeAttribution>(j));
}
