/*
 * Turns a level number and the highest level reached into a button's face, then shows or hides its
 * parts to match; parts left null are skipped.
 */
#include "ui/button_level_controller.h"

#include <string>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "save/game_manager.h"

namespace tess {

void ButtonLevelController::InitButton(std::int32_t level) {
    InitButton(level, GameManager::dataSave ? GameManager::dataSave->LevelMax : 1);
}

void ButtonLevelController::InitButton(std::int32_t level, std::int32_t levelMax) {
    Level = level;
    // With levelMax 5, level 6 is locked, 5 is current and 4 is passed.
    if (levelMax < level) {
        face_ = Face::Locked;
    } else {
        face_ = level == levelMax ? Face::Current : Face::Passed;
    }
    const bool open = face_ != Face::Locked;
    if (ButtonLevel != nullptr) ButtonLevel->interactable = open;
    if (TextLevel != nullptr) {
        TextLevel->text = std::to_string(Level);
        SetShown(&TextLevel->node(), open);
    }
    SetShown(ImageActive, open);
    SetShown(Halo, face_ == Face::Current);
    if (GroupStar != nullptr) {
        // Stars are switched off as well as on, so InitButton can be called again for another
        // level.
        for (const auto& star : GroupStar->Children()) SetShown(star.get(), face_ == Face::Passed);
    }
}

}  // namespace tess
