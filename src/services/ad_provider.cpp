/*
 * Gives ad kinds and precisions their report names, using the enumerator's number as the table
 * index.
 */
#include "services/ad_provider.h"

#include <array>

namespace tess {

namespace {

// Must keep the order of AdKind: Full is 1 and picks the second entry.
constexpr std::array<const char*, 4> kKindNames = {"Banner", "Full", "Rewarded", "OpenApp"};
constexpr std::array<const char*, 4> kPrecisionNames = {"Unknown", "Estimated", "PublisherProvided",
                                                        "Precise"};

}  // namespace

const char* AdKindName(AdKind kind) {
    return kKindNames.at(static_cast<size_t>(kind));
}

const char* AdPrecisionName(AdPrecision precision) {
    return kPrecisionNames.at(static_cast<size_t>(precision));
}

}  // namespace tess
