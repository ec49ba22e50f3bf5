#include "services/service_host.h"

namespace tess {

namespace {

// One per thread, like the engine: each thread that runs an app has its own services.
ServiceHost& Current() {
    static thread_local ServiceHost host;
    return host;
}

}  // namespace

const ServiceHost& Services() {
    return Current();
}

ScopedServiceHost::ScopedServiceHost(const ServiceHost& host) : previous_(Current()) {
    Current() = host;
}

ScopedServiceHost::~ScopedServiceHost() {
    Current() = previous_;
}

}  // namespace tess
