#include "services/ad_provider.h"

namespace tess {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "Banner";
        case AdKind::Full:
            return "Full";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::OpenApp:
            return "OpenApp";
    }
    return "Unknown";
}

const char* AdPrecisionName(AdPrecision precision) {
    switch (precision) {
        case AdPrecision::Unknown:
            return "Unknown";
        case AdPrecision::Estimated:
            return "Estimated";
        case AdPrecision::PublisherProvided:
            return "PublisherProvided";
        case AdPrecision::Precise:
            return "Precise";
    }
    return "Unknown";
}

}  // namespace tess
