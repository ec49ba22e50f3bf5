#pragma once

namespace tess {

// The item kinds of a cell (`TypeId`) that the code names; the values are those of the level
// assets and never change. Kinds without a name here are still valid values of `TypeId`.
namespace ItemKind {
inline constexpr int Empty = 0;
inline constexpr int Block = 1;
inline constexpr int BubbleLevel1 = 2;
inline constexpr int CakeCream = 3;
inline constexpr int Ghost = 4;
inline constexpr int Blocked = 5;
inline constexpr int BlockTime = 6;
inline constexpr int BubbleLevel2 = 7;
inline constexpr int IronBox = 10;
inline constexpr int Brick1 = 20;
inline constexpr int WaterMelon = 22;
inline constexpr int Brick2 = 24;
inline constexpr int Balloon = 28;
inline constexpr int NoCell = 49;
}  // namespace ItemKind

}  // namespace tess
