/*
 * Declares the component that plays the game's effects and music through two audio sources, which
 * stay null until Awake wins the singleton claim. Callers reach it through the shared instance
 * pointer and pass the text of a clip role to a play method, which reads the sound setting again
 * to choose between the requested volume and 0. The role names exist twice, as string members and
 * as a constexpr table that needs no object, and the two must be kept in step by hand.
 */
#pragma once

#include <array>
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace tess {

// The one place that plays sounds: an effects source for overlapping one-shots and a looping
// music source, and the 63 clip roles the game plays by name. The sound switch of the save
// record silences both. A persistent singleton of the menu scene.
class AudioManager : public Component {
public:
    // Awake hands this to the singleton claim, and OnDestroy resets it. Being thread_local, it is
    // a separate pointer on each thread and starts null there, so a manager claimed on one thread
    // is not visible from another.
    static inline thread_local AudioManager* instance = nullptr;

    // The clip roles, in slot order. Each holds the clip name the sound device knows.
    const std::string AC_MATCH_1 = "AC_MATCH_1";
    // The roles are const but not static, so each AudioManager carries its own set of strings and
    // reading one needs an object: check `instance` for null first.
    const std::string AC_MATCH_2 = "AC_MATCH_2";
    const std::string AC_MATCH_3 = "AC_MATCH_3";
    const std::string AC_MATCH_4 = "AC_MATCH_4";
    const std::string AC_MATCH_5 = "AC_MATCH_5";
    const std::string AC_MATCH_6 = "AC_MATCH_6";
    const std::string AC_TAKE_BLOCK = "AC_TAKE_BLOCK";
    // Slot 7, counting from 0. PutBlock further down is a different string in slot 55, so the two
    // are not interchangeable.
    const std::string AC_PUT_BLOCK = "AC_PUT_BLOCK";
    const std::string Tap = "Tap";
    const std::string Ice_spread = "Ice_spread";
    const std::string Crushice = "Crushice";
    const std::string AC_BatDauChoi = "AC_BatDauChoi";
    const std::string TimeOver = "TimeOver";
    const std::string AC_OnOff = "AC_OnOff";
    const std::string AC_Popup_Open_Close = "AC_Popup_Open_Close";
    const std::string BombBooster = "BombBooster";
    const std::string StarActiveGamePlay = "StarActiveGamePlay";
    const std::string BoxRandom = "BoxRandom";
    const std::string IceDestroy = "IceDestroy";
    const std::string BubbleBreak = "BubbleBreak";
    const std::string BoxIron = "BoxIron";
    const std::string EatGoal = "EatGoal";
    // The challenge bar's WarningEndMoveTime passes this same text as a literal, so changing the
    // string here would not change that call.
    const std::string WarningMove = "WarningMove";
    const std::string GameNoSpace = "GameNoSpace";
    const std::string NinjaBooster = "NinjaBooster";
    const std::string HammerBooster = "HammerBooster";
    const std::string BoosterActive = "BoosterActive";
    const std::string QuestTheEnd = "QuestTheEnd";
    const std::string UiStar = "UiStar";
    const std::string ActiveStarActionPhase = "ActiveStarActionPhase";
    // The exact spelling is the key. Changing it here alone would make the member differ from its
    // entry in kClipRoles, and the compiler would not notice.
    const std::string Creatboom = "Creatboom";
    const std::string Creatbubble = "Creatbubble";
    const std::string CreateBox_Cotton_Random = "CreateBox_Cotton_Random";
    const std::string Createghos = "Createghos";
    const std::string Createice = "Createice";
    const std::string Createironbox = "Createironbox";
    const std::string Tap_back = "Tap_back";
    const std::string Common_click = "Common_click";
    const std::string BigBubble_Appear = "BigBubble_Appear";
    const std::string BigBubble_Splash = "BigBubble_Splash";
    const std::string Broken_Woodblock = "Broken_Woodblock";
    const std::string RocketDestroy = "RocketDestroy";
    const std::string RocketCreat = "RocketCreat";
    const std::string RocketRandom = "RocketRandom";
    const std::string Chocolate_Create = "Chocolate_Create";
    const std::string Chocolate_Remove = "Chocolate_Remove";
    const std::string DestroyEmptyBall = "DestroyEmptyBall";
    const std::string splashbrick = "splashbrick";
    const std::string creatbrick = "creatbrick";
    // Easy to confuse with the next role: CrashBoxcolour is slot 49 and CreatBoxcolour slot 50,
    // and either one compiles wherever a clip is expected.
    const std::string CrashBoxcolour = "CrashBoxcolour";
    const std::string CreatBoxcolour = "CreatBoxcolour";
    const std::string LifeFill = "LifeFill";
    const std::string BestScore = "BestScore";
    const std::string BlockSelect = "BlockSelect";
    const std::string CrushBlock = "CrushBlock";
    const std::string PutBlock = "PutBlock";
    const std::string ScoreRun = "ScoreRun";
    const std::string PopupQuest = "PopupQuest";
    const std::string StartGame = "StartGame";
    const std::string GameOverAndWinIn = "GameOverAndWinIn";
    const std::string PopupClear = "PopupClear";
    const std::string GameOverAndWinOut = "GameOverAndWinOut";
    const std::string ticking_timer = "ticking_timer";

    // Repeats the string members in the same order, so index 0 is AC_MATCH_1 and index 62 is
    // ticking_timer. The fixed size catches one kind of mismatch: a 64th name fails to compile,
    // while removing a name without lowering the size leaves a null pointer in the last element.
    static constexpr std::array<const char*, 63> kClipRoles = {"AC_MATCH_1",
                                                               "AC_MATCH_2",
                                                               "AC_MATCH_3",
                                                               "AC_MATCH_4",
                                                               "AC_MATCH_5",
                                                               "AC_MATCH_6",
                                                               "AC_TAKE_BLOCK",
                                                               "AC_PUT_BLOCK",
                                                               "Tap",
                                                               "Ice_spread",
                                                               "Crushice",
                                                               "AC_BatDauChoi",
                                                               "TimeOver",
                                                               "AC_OnOff",
                                                               "AC_Popup_Open_Close",
                                                               "BombBooster",
                                                               "StarActiveGamePlay",
                                                               "BoxRandom",
                                                               "IceDestroy",
                                                               "BubbleBreak",
                                                               "BoxIron",
                                                               "EatGoal",
                                                               "WarningMove",
                                                               "GameNoSpace",
                                                               "NinjaBooster",
                                                               "HammerBooster",
                                                               "BoosterActive",
                                                               "QuestTheEnd",
                                                               "UiStar",
                                                               "ActiveStarActionPhase",
                                                               "Creatboom",
                                                               "Creatbubble",
                                                               "CreateBox_Cotton_Random",
                                                               "Createghos",
                                                               "Createice",
                                                               "Createironbox",
                                                               "Tap_back",
                                                               "Common_click",
                                                               "BigBubble_Appear",
                                                               "BigBubble_Splash",
                                                               "Broken_Woodblock",
                                                               "RocketDestroy",
                                                               "RocketCreat",
                                                               "RocketRandom",
                                                               "Chocolate_Create",
                                                               "Chocolate_Remove",
                                                               "DestroyEmptyBall",
                                                               "splashbrick",
                                                               "creatbrick",
                                                               "CrashBoxcolour",
                                                               "CreatBoxcolour",
                                                               "LifeFill",
                                                               "BestScore",
                                                               "BlockSelect",
                                                               "CrushBlock",
                                                               "PutBlock",
                                                               "ScoreRun",
                                                               "PopupQuest",
                                                               "StartGame",
                                                               "GameOverAndWinIn",
                                                               "PopupClear",
                                                               "GameOverAndWinOut",
                                                               "ticking_timer"};

    // The music clip the scene sets on the music source.
    std::string musicClip = "music_main";

    // Awake creates both sources on child nodes of this one. They remain null in an object that
    // lost the singleton claim, and PlaySound then returns without playing.
    AudioSource* AS_SOUND = nullptr;
    // Awake gives it `musicClip` and turns looping on, but does not call Play. Having its own
    // source keeps the volume passed to PlaySound from changing the music.
    AudioSource* AS_MUSIC = nullptr;

    // Claims the singleton before creating anything, so a rejected duplicate adds no child nodes.
    void Awake() override;
    // Sets both sources to volume 1 or 0 from the sound setting. It uses them without a null
    // check, relying on Awake having run and on `instance` being this object.
    void Start() override;
    // Resets `instance` only if it points at this object, so destroying a duplicate leaves the
    // surviving manager reachable.
    void OnDestroy() override;

    // Plays `clip` once on the effects source at `volume` (0 while sound is off). The volume
    // belongs to the whole source, so it also changes effects that are still sounding.
    void PlaySound(const std::string& clip, float volume = 1.0f);
    // Stops the music source, then gives it the new clip and starts it looping. The current clip
    // is not compared, so asking for the same one again also stops and replays it. With sound off
    // the music still runs, at volume 0, because the setting is read once per call and affects
    // only the volume.
    void PlayMusic(const std::string& clip, float volume = 1.0f);

private:
    // Reads the save record's setting, or returns true while there is no record.
    static bool SoundOn();
};

}  // namespace tess
