#include "ui/ui_top_control.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "services/api.h"
#include "ui/audio_manager.h"
#include "ui/switch_look.h"
#include "ui/top_adsbar.h"
#include "ui/top_audio_sources.h"

namespace tess {
void UITopControl::ShowClassicScore(int shownScore, int storedBest) {
    if (TxtScoreOutLine != nullptr) TxtScoreOutLine->text = std::to_string(shownScore);
    if (TxtHighScoreOutLine != nullptr)
        TxtHighScoreOutLine->text = std::to_string(std::max(storedBest, shownScore));
}

Node* UITopControl::OffMark(Node* button) {
    if (button == nullptr || button->Children().size() < 2) return nullptr;
    return button->Children()[1].get();
}

void UITopControl::Awake() {
    instance = this;
    if (Ani == nullptr) Ani = node().GetComponent<Animator>();
    SetShown(InfoTime, false);
    SetShown(InfoMove, false);
}

void UITopControl::Start() {
    GameplayControl* controller = GameplayControl::instance;
    const bool soundOn = controller == nullptr || controller->dataSave().isSoundOn;
    SetSwitchOff(BtnAudio, !soundOn);
    SetSwitchOff(BtnMusic, true);
    if (AudioSource* music = PlayMusicSource()) music->SetVolume(0);
    // On its own the scene has no sound manager to apply the switch: the scene's effects source
    // takes it here, so a player who turned sound off is not greeted by the first clicks.
    if (AudioManager::instance == nullptr) {
        if (AudioSource* effects = PlayEffectsSource()) effects->SetVolume(soundOn ? 1.0f : 0.0f);
    }
    pauseShown_ = PanelPause != nullptr && PanelPause->ActiveSelf();
}

void UITopControl::Update() {
    if (PanelPause == nullptr) return;
    if (IsPause != pauseShown_) {
        pauseShown_ = IsPause;
        const char* state = IsPause ? kPanelPauseOut : kPanelPauseIn;
        if (IsPause) PanelPause->SetActive(true);
        if (Ani != nullptr && Ani->HasState(state)) {
            Ani->Play(state, 0);
            return;
        }
    }
    // Closing without its animation, or with one cut short by the bar's entry at a new game:
    // the menu goes at once.
    if (!IsPause && PanelPause->ActiveSelf() && (Ani == nullptr || Ani->CurrentState() != kPanelPauseIn))
        PanelPause->SetActive(false);
}

void UITopControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UITopControl::UpdateQuestController() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    const MapInfor& map = controller->CurrentMap();
    for (QuestKind kind : kTopBarOrder) {
        const QuestRow& quest = Quest(kind);
        const std::int32_t target = map.*quest.target;
        std::int32_t& collected = controller->*quest.counter;
        std::int32_t remainder = target - collected;
        if (target < collected) {
            collected = target;
            remainder = 0;
        }
        if (TextLabel* text = this->*kQuestTexts[static_cast<size_t>(kind)].text)
            text->text = std::to_string(remainder);
    }
    controller->ShowWin();
}

void UITopControl::ShowPauseMenu() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && (controller->IsFailed || controller->IsTutorialShowing())) return;
    PlaySound("Tap");
    IsPause = !IsPause;
}

void UITopControl::ButtonContinue() {
    PlaySound("Tap_back");
    if (Ani != nullptr) Ani->Play(kPanelPauseIn, 0);
    // The menu is closed, so the flag says so too: otherwise the next tap on pause would only
    // clear it and the player would have to tap twice to open the menu again.
    IsPause = false;
    pauseShown_ = false;
}

void UITopControl::ButtonRestart() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || controller->IsFailed || controller->IsTutorialShowing()) return;
    ShowFullOrContinue([] {
        // The ad may close after the scene has gone; then there is no game to restart.
        if (GameplayControl* current = GameplayControl::instance) current->StartNewGame();
    });
}

void UITopControl::ButtonHome() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || controller->IsFailed || controller->IsTutorialShowing()) return;
    PlaySound("Tap");
    SetShown(controller->PanelQuitLevelMap, true);
}

void UITopControl::ButtonAudio() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    DataSaveModule& record = controller->dataSave();
    SetSwitchOff(BtnAudio, record.isSoundOn);
    record.isSoundOn = !record.isSoundOn;
    if (AudioSource* effects = PlayEffectsSource()) effects->SetVolume(record.isSoundOn ? 1.0f : 0.0f);
    PlaySound("Common_click");
    controller->SaveData();
}

void UITopControl::ButtonMusic() {
    AudioSource* music = PlayMusicSource();
    if (isMusic) {
        isMusic = false;
        SetSwitchOff(BtnMusic, true);
        if (music != nullptr) music->SetVolume(0);
    } else {
        isMusic = true;
        SetSwitchOff(BtnMusic, false);
        if (music != nullptr) {
            music->SetVolume(1);
            music->Play();
        }
    }
    PlaySound("Common_click");
}

void UITopControl::ButtonSpellAds() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    if (controller->IsTutorialShowing() && controller->tutorial->Count() == 0)
        controller->tutorial->SetCount(1);
    if (controller->IsFailed) return;
    PlaySound("Tap");
    if (controller->TopAdsBar != nullptr) controller->TopAdsBar->ActiveSpell();
}

}  // namespace tess
