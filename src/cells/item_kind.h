#pragma once

namespace tess {

// The item kinds of a cell (`TypeId`) by name; the values are those of the level assets and
// never change. What each kind is and does is its row of kCellKinds (cells/cell_kinds.h).
namespace ItemKind {
inline constexpr int Empty = 0;
inline constexpr int Block = 1;
inline constexpr int BubbleLevel1 = 2;
inline constexpr int CakeCream = 3;
inline constexpr int Ghost = 4;
inline constexpr int Blocked = 5;
inline constexpr int BlockTime = 6;
inline constexpr int BubbleLevel2 = 7;
inline constexpr int BoxRandom = 8;
inline constexpr int BubbleSpawner = 9;
inline constexpr int IronBox = 10;
inline constexpr int TimeBombIce = 11;
inline constexpr int ThreeRocket = 12;
inline constexpr int IronBoxSpawner = 13;
inline constexpr int BoxCotton = 14;
inline constexpr int BoomSupport1 = 15;
inline constexpr int BoomSupportAuto1 = 16;
inline constexpr int BoomSupport2 = 17;
inline constexpr int BoomSupportAuto2 = 18;
inline constexpr int Rocket = 19;
inline constexpr int Brick1 = 20;
inline constexpr int BrickSpawner = 21;
inline constexpr int WaterMelon = 22;
inline constexpr int EmptyBall = 23;
inline constexpr int Brick2 = 24;
inline constexpr int BombToxic = 25;
inline constexpr int RocketToxic = 26;
inline constexpr int BlockGrey = 27;
inline constexpr int Balloon = 28;
inline constexpr int BoxRed = 29;
inline constexpr int BoxYellow = 30;
inline constexpr int BoxBlue = 31;
inline constexpr int NoCell = 49;
}  // namespace ItemKind

}  // namespace tess
