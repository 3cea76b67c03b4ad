#pragma once
#include "engine/system/StaticReset.h"

#include <memory>

// The slot of an outside service: the installed implementation, or a built-in one that does nothing.
// Back to the do-nothing one at every static reset, so tests never leak a service into one another.
template <class Service, class Quiet>
class ServiceSlot {
  public:
    ServiceSlot()
        : _reset([this] { _installed.reset(); }) {}
    Service& Get() { return _installed ? *_installed : _quiet; }
    void Set(std::unique_ptr<Service> service) { _installed = std::move(service); }

  private:
    Quiet _quiet;
    std::unique_ptr<Service> _installed;
    StaticReset::Entry _reset;
};
