#include "support/demo_scene.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/json_guard.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {

namespace {

// One world unit is one board cell, 100 pixels of the 1080 x 1920 design canvas, so the view
// is 10.8 units wide and 19.2 tall.
constexpr float kHalfViewHeight = 9.6f;
constexpr float kViewWidth = 10.8f;
constexpr int kBoardSide = 10;
constexpr float kBoardCentreY = -0.8f;

constexpr std::array<const char*, 7> kBlockSprites = {
    "block_red", "block_orange", "block_yellow", "block_green", "block_sky", "block_blue", "block_purple"};

// Drawing orders of the demo's layers, bottom to top.
enum Layer : int {
    kBackground = -100,
    kPanel = 0,
    kCell = 1,
    kBlock = 2,
    kItem = 3,
    kOverlay = 4,
    kFrame = 5,
    kTitle = 50,
};

// The board, top row first: a digit is a block of that colour, 'C' the top-left cell of the
// cake, 'c' the rest of it, 'i' ice over a block, 'k' a chain over a block, 'b' a brick,
// 'g' the ghost, 'x' a blocked cell, '.' an empty cell.
constexpr std::array<const char*, kBoardSide> kBoard = {
    "..........",  //
    ".g........",  //
    "......66..",  //
    "..Cc.5566.",  //
    "..cc.4....",  //
    "....x44...",  //
    "1......3b.",  //
    "1i.2223333",  //
    "11.222k3.0",  //
    "00111.2600",  //
};

Node& AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec3 position, int order,
                Vec2 size = {1, 1}) {
    Node& node = parent.CreateChild(name);
    node.localPosition = position;
    node.AddComponent<SpriteRenderer>(sprite, order, size);
    return node;
}

// The board frame tile of a cell on the rim of a full rectangular board, or nothing inside.
const char* FrameTile(int column, int row) {
    const bool left = column == 0, right = column == kBoardSide - 1;
    const bool top = row == 0, bottom = row == kBoardSide - 1;
    if (left && top) return "frame_fill_one_corner_up";
    if (left && bottom) return "frame_fill_one_corner_right";
    if (right && bottom) return "frame_fill_one_corner_bottom";
    if (right && top) return "frame_fill_one_corner_left";
    if (top) return "frame_empty_edge_left";
    if (bottom) return "frame_empty_edge_right";
    if (left) return "frame_empty_edge_up";
    if (right) return "frame_empty_edge_down";
    return nullptr;
}

void BuildBoard(Node& board) {
    board.localPosition = {0, kBoardCentreY, 0};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            const Vec3 at{static_cast<float>(column) - 4.5f, 4.5f - static_cast<float>(row), 0};
            const std::string cell = "cell_" + std::to_string(column) + "_" + std::to_string(row);
            AddSprite(board, cell + "_panel", "colorBg", at, kPanel);
            AddSprite(board, cell, "sprGrid", at, kCell);
            if (const char* tile = FrameTile(column, row))
                AddSprite(board, cell + "_frame", tile, at, kFrame, {1.4f, 1.4f});

            const char mark = kBoard[row][column];
            if (mark >= '0' && mark <= '6')
                AddSprite(board, cell + "_block", kBlockSprites[mark - '0'], at, kBlock);
            if (mark == 'i' || mark == 'k') {
                AddSprite(board, cell + "_block", kBlockSprites[mark == 'i' ? 4 : 1], at, kBlock);
                AddSprite(board, cell + "_layer", mark == 'i' ? "ice_2" : "chain", at, kOverlay);
            }
            if (mark == 'b') AddSprite(board, cell + "_item", "brick_2", at, kItem);
            if (mark == 'g') AddSprite(board, cell + "_item", "ghost", at, kItem);
            if (mark == 'x') AddSprite(board, cell + "_item", "tile_x", at, kItem);
            // The cake covers 2 x 2 cells; its top-left quarter lies on the anchor cell.
            if (mark == 'C')
                AddSprite(board, cell + "_item", "cake_4", at + Vec3{0.5f, -0.5f, 0}, kItem, {2, 2});
        }
    }
}

// A piece of the tray: its filled cells, top row first, drawn at the tray's reduced scale.
void BuildPiece(Node& tray, const std::string& name, Vec3 slot, const std::vector<std::string>& shape,
                int colour) {
    Node& piece = tray.CreateChild(name);
    piece.localPosition = slot;
    piece.localScale = {0.55f, 0.55f, 1};
    const float rows = static_cast<float>(shape.size());
    const float columns = static_cast<float>(shape.front().size());
    for (size_t row = 0; row < shape.size(); ++row) {
        for (size_t column = 0; column < shape[row].size(); ++column) {
            if (shape[row][column] != '#') continue;
            const Vec3 at{static_cast<float>(column) - (columns - 1) / 2,
                          (rows - 1) / 2 - static_cast<float>(row), 0};
            AddSprite(piece, name + "_" + std::to_string(row) + "_" + std::to_string(column),
                      kBlockSprites[colour], at, kBlock);
        }
    }
}

void BuildTray(Node& tray) {
    tray.localPosition = {0, -7.85f, 0};
    AddSprite(tray, "tray_background", "tray_background", {}, kPanel, {10.4f, 3.4f});
    BuildPiece(tray, "piece_0", {-3.45f, 0, 0}, {"#..", "#..", "###"}, 2);
    BuildPiece(tray, "piece_1", {0, 0, 0}, {"##", "##"}, 5);
    BuildPiece(tray, "piece_2", {3.45f, 0, 0}, {".#.", "###"}, 6);
}

// Timed items carry their countdown as text on a badge of the art; the centre of the number in
// the 100 x 100 design of each sprite, and the number the demo shows.
struct Countdown {
    const char* sprite;
    float x, y;
    const char* number;
};
constexpr std::array<Countdown, 7> kCountdowns = {{
    {"timed_block", 50, 48, "5"},
    {"timed_block_warning", 50, 48, "1"},
    {"ice_bomb", 48, 54, "3"},
    {"empty_ball", 50, 52, "4"},
    {"grey_block", 50, 48, "2"},
    {"bomb_toxic", 48, 54, "6"},
    {"rocket_toxic", 50, 56, "3"},
}};

void AddCountdown(Node& item, const std::string& sprite, float cellSize) {
    for (const auto& countdown : kCountdowns) {
        if (sprite != countdown.sprite) continue;
        Node& number = item.CreateChild(item.name + "_countdown");
        number.localPosition = {(countdown.x / 100 - 0.5f) * cellSize, (0.5f - countdown.y / 100) * cellSize,
                                0};
        number.AddComponent<TextLabel>(countdown.number, 0.42f * cellSize, kItem + 1);
    }
}

// Every board item of the index on a strip of cells, so that a glance shows them all.
void BuildGallery(Node& gallery, const std::vector<std::string>& items) {
    constexpr int kPerRow = 13;
    constexpr float kCell = 0.78f;
    constexpr float kTopRowY = 7.45f;
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        const int column = static_cast<int>(i) % kPerRow;
        const int inRow = std::min<int>(kPerRow, static_cast<int>(items.size()) - row * kPerRow);
        const Vec3 at{(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kCell,
                      kTopRowY - static_cast<float>(row) * kCell, 0};
        const std::string name = "gallery_" + items[i];
        AddSprite(gallery, name + "_panel", "colorBg", at, kPanel, {kCell, kCell});
        AddSprite(gallery, name + "_cell", "sprGrid", at, kCell, {kCell, kCell});
        // The low-countdown glow is a child of the timed block in the game; show it on one.
        if (items[i] == "timed_block_warning")
            AddSprite(gallery, name + "_block", "timed_block", at, kItem, {kCell, kCell});
        Node& item = AddSprite(gallery, name, items[i], at, kItem, {kCell, kCell});
        AddCountdown(item, items[i], kCell);
    }
}

}  // namespace

std::vector<std::string> BoardItemSprites(const Resources& resources) {
    std::vector<std::string> names;
    const auto text = resources.ReadText("sprites/index.json");
    const auto index = text ? ParseUntrustedJson(*text) : std::nullopt;
    if (!index || !index->is_array()) return names;
    for (const auto& entry : *index) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        const auto flag = entry.find("board_item");
        if (flag != entry.end() && flag->is_boolean() && flag->get<bool>()) names.push_back(entry["name"]);
    }
    return names;
}

void RegisterDemoScene(Engine& engine) {
    engine.RegisterScene(kDemoSceneName, [&engine](Scene& scene) {
        engine.camera.position = {0, 0, -10};
        engine.camera.orthographicSize = kHalfViewHeight;

        Node& root = scene.CreateRoot("Demo");
        AddSprite(root, "background", "bg_play", {}, kBackground, {kViewWidth, 2 * kHalfViewHeight});
        Node& title = root.CreateChild("title");
        title.localPosition = {0, 8.6f, 0};
        title.AddComponent<TextLabel>("Tessellia", 0.95f, kTitle);

        BuildGallery(root.CreateChild("gallery"), BoardItemSprites(engine.resources));
        BuildBoard(root.CreateChild("board"));
        BuildTray(root.CreateChild("tray"));
    });
}

}  // namespace tess
