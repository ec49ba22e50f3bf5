#pragma once

#include <string>

#include "engine/component.h"

namespace tess {

// Reads the piece content once per app run (the two weight files and the shape catalogue),
// builds the supply in GameManager, and starts the load of the save record; when it starts
// in the first frame it counts the app start. A persistent singleton like GameManager, which
// must be created before it in the menu scene.
//
// Broken piece content is a broken installation: dealing from a half-read table would be
// worse than not starting, so the loader logs the file and line, records the error in
// `startupError` and asks the host to quit.
class LoadingControl : public Component {
public:
    static inline thread_local LoadingControl* Ins = nullptr;
    // Why the app could not start; empty when all went well.
    static inline thread_local std::string startupError;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ModeBookkeeping();
    bool loaded_ = false;
};

}  // namespace tess
