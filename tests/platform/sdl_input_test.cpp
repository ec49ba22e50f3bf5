// Mouse and touch both drive the engine's one pointer, in the engine's coordinates, and the
// window's own keys and close button end the game.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "sdl_test_support.h"

namespace tess {
namespace {

using testing::MakeApp;

void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = 0;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = MakeApp([this](Scene& scene) {
            Node& button = scene.CreateRoot("button");
            button.AddComponent<BoxCollider2D>(Vec2{2, 2});
            button.AddComponent<Button>([this] { ++clicks_; });
        });
        ASSERT_TRUE(app_);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // One frame: the events are read and the engine takes the pointer's edges in its step.
    void Read() { app_->Frame(1.0 / 60); }
    Pointer& pointer() { return app_->engine().pointer; }

    std::unique_ptr<SdlApp> app_;
    int clicks_ = 0;
};

TEST_F(SdlInputTest, MouseIsThePointerWithYUp) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Read();
    EXPECT_TRUE(pointer().held);
    EXPECT_FLOAT_EQ(pointer().position.x, 100);
    EXPECT_FLOAT_EQ(pointer().position.y, 760);
    PushMouse(SDL_MOUSEMOTION, 120, 900);
    Read();
    EXPECT_TRUE(pointer().held);
    EXPECT_FLOAT_EQ(pointer().position.y, 60);
    PushMouse(SDL_MOUSEBUTTONUP, 120, 900);
    Read();
    EXPECT_FALSE(pointer().held);
}

TEST_F(SdlInputTest, ClickOnAButtonWithinOneFrameReachesIt) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushMouse(SDL_MOUSEBUTTONUP, 272, 482);
    app_->Frame(1.0 / 60);
    EXPECT_EQ(clicks_, 1);
    // A press that slides off the button before the release is no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    app_->Frame(1.0 / 60);
    PushMouse(SDL_MOUSEBUTTONUP, 20, 20);
    app_->Frame(1.0 / 60);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(SdlInputTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Read();
    EXPECT_TRUE(pointer().held);
    EXPECT_FLOAT_EQ(pointer().position.x, 135);
    EXPECT_FLOAT_EQ(pointer().position.y, 240);

    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
    PushFinger(SDL_FINGERMOTION, 8, 0.8f, 0.1f);
    PushFinger(SDL_FINGERUP, 8, 0.8f, 0.1f);
    // The mouse events SDL makes from touches are not a second pointer either.
    PushMouse(SDL_MOUSEBUTTONUP, 500, 10, SDL_TOUCH_MOUSEID);
    Read();
    EXPECT_TRUE(pointer().held);
    EXPECT_FLOAT_EQ(pointer().position.x, 135);

    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Read();
    EXPECT_FLOAT_EQ(pointer().position.y, 480);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    app_->Frame(1.0 / 60);
    EXPECT_FALSE(pointer().held);
    EXPECT_EQ(clicks_, 0);  // the press began outside the button

    // A tap on the button is a click.
    PushFinger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    app_->Frame(1.0 / 60);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(SdlInputTest, LosingFocusEndsAPress) {
    for (const bool touch : {false, true}) {
        if (touch) {
            PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
        } else {
            PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
        }
        Read();
        ASSERT_TRUE(pointer().held);
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        Read();
        EXPECT_FALSE(pointer().held) << (touch ? "touch" : "mouse");
        EXPECT_LT(pointer().position.x, 0);  // let go outside the picture: cancelled
        // A later finger is a new press, not ignored as a second one.
        PushFinger(SDL_FINGERDOWN, 4, 0.25f, 0.5f);
        Read();
        EXPECT_TRUE(pointer().held);
        PushFinger(SDL_FINGERUP, 4, 0.25f, 0.5f);
        Read();
    }
    EXPECT_EQ(clicks_, 0);  // the presses on the button were cancelled, not completed
}

TEST_F(SdlInputTest, EscapeAndTheCloseButtonQuit) {
    EXPECT_FALSE(app_->QuitRequested());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    Read();
    EXPECT_TRUE(app_->QuitRequested());

    app_.reset();
    app_ = MakeApp([](Scene&) {});
    ASSERT_TRUE(app_);
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    Read();
    EXPECT_TRUE(app_->QuitRequested());
}

TEST_F(SdlInputTest, GameCanQuitThroughThePlatform) {
    app_->engine().Platform().Quit();
    EXPECT_TRUE(app_->QuitRequested());
}

}  // namespace
}  // namespace tess
