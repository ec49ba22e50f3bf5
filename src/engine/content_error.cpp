/*
 * Formats content errors for the log; a line number of 0 or less is left out of the text.
 */
#include "engine/content_error.h"

#include "engine/log.h"

namespace tess {

std::string ContentError::Describe() const {
    std::string text = resource;
    if (line > 0) text += " line " + std::to_string(line);
    return text + ": " + reason;
}

ContentError LogContentError(ContentError error) {
    LogLine("Broken content file " + error.Describe());
    return error;
}

}  // namespace tess
