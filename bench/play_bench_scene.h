#pragma once

#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "ui/play_scene.h"

namespace tess {

// The real play scene in Classic mode over `record` (a fresh Classic record), built and
// started one frame: what the play benchmarks measure on.
inline GameplayControl& StartClassicPlayScene(HeadlessApp& app, DataSaveModule& record) {
    CreatDataNewModeClassic(record);
    PlaySceneOptions options;
    options.services.dataSave = &record;
    RegisterPlayScene(app.engine(), options);
    app.engine().LoadSceneNow(kPlaySceneName);
    app.Frames(1);
    return *GameplayControl::instance;
}

}  // namespace tess
