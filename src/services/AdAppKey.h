#pragma once
#include <string>

// The ad service's application key: 8 hexadecimal characters, configured outside the code (the
// environment variable SMASHWALL_AD_APP_KEY). It is handed only to the service's Init and is never
// written to the log, the screen or the store, so it has no way to be printed.
class AdAppKey {
  public:
    static constexpr const char* EnvironmentVariable = "SMASHWALL_AD_APP_KEY";

    AdAppKey() = default;
    explicit AdAppKey(std::string value) : _value(std::move(value)) {}

    // From the environment; empty when it is not set.
    static AdAppKey FromConfiguration();

    bool IsSet() const { return !_value.empty(); }
    bool IsValid() const;
    // For the SDK's Init only.
    const std::string& Reveal() const { return _value; }

  private:
    std::string _value;
};
