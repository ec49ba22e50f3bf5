#include "services/service_host.h"

namespace tess {

namespace {

ServiceHost& Current() {
    static ServiceHost host;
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
