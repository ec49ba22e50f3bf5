#pragma once

// What only the scenario runner names of the game: the popups a snapshot reports, and the
// buttons behind the operations a scenario presses. The cells, counters and quests it reads and
// lays out are the game's own tables (cells/cell_*.h, play/item_counters.h, play/quest_kinds.h).
#include "engine/node.h"
#include "play/gameplay_control.h"

namespace tess::sim {

struct NamedPopup {
    const char* name;
    Node* GameplayControl::*field;
};
inline constexpr NamedPopup kPopups[] = {
    {"LosePopup", &GameplayControl::LosePopup},
    {"LosePopupClassic", &GameplayControl::LosePopupClassic},
    {"RatePopup", &GameplayControl::RatePopup},
    {"GoalAgain", &GameplayControl::GoalAgain},
    {"PanelShowVideoAds", &GameplayControl::PanelShowVideoAds},
    {"PanelVictory", &GameplayControl::PanelVictory},
    {"PanelTips", &GameplayControl::PanelTips},
    {"PanelQuitLevelMap", &GameplayControl::PanelQuitLevelMap},
    {"ShowVideoAdsContinueGame", &GameplayControl::ShowVideoAdsContinueGame},
};

// The controller's lists of cells, which a snapshot names on every cell they hold.
struct NamedCellList {
    const char* name;
    std::vector<Grid*> GameplayControl::*field;
};
inline constexpr NamedCellList kCellLists[] = {
    {"LstGhost", &GameplayControl::LstGhost},
    {"ListGridsChocolate", &GameplayControl::ListGridsChocolate},
    {"ListGridsIceSpread", &GameplayControl::ListGridsIceSpread},
    {"ListGridsSpawnWaterMelon", &GameplayControl::ListGridsSpawnWaterMelon},
    {"ListGridsSpawnBalloon", &GameplayControl::ListGridsSpawnBalloon},
    {"_lstBlockTime", &GameplayControl::_lstBlockTime},
};

// The scene wires most of its buttons to their handlers in code rather than by name, so a press
// of a handler's operation taps the button that calls it. Only shown buttons count, so a name
// that two popups share ("ButtonHome") still finds the one on screen.
struct ButtonOperation {
    const char* operation;
    const char* button;
};
inline constexpr ButtonOperation kButtonOperations[] = {
    {"ShowPauseMenu", "ButtonPause"},
    {"ButtonContinue", "ButtonContinue"},
    {"ButtonRestart", "ButtonRestart"},
    {"ButtonHome", "ButtonHome"},
    {"ButtonAudio", "BtnAudio"},
    {"ButtonMusic", "BtnMusic"},
    {"ButtonSpellAds", "ButtonSpell"},
    {"bPlayClick", "ButtonPlay"},
    {"ButtonShare", "ButtonShare"},
    {"ButtonRate", "ButtonRate"},
    {"Rate", "ButtonRate"},
    {"Later", "ButtonLater"},
    {"CloseRate", "ButtonClose"},
    {"BYes", "BYes"},
    {"BNo", "BNo"},
};

}  // namespace tess::sim
