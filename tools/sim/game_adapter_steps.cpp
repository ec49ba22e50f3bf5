// The game adapter's steps that put the finger on named things: a board cell, a shown node, a
// button tapped by its node's name; and the values a scenario sets between steps.
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "sim/game_adapter.h"
#include "sim/screen_fields.h"
#include "sim/sim_session.h"
#include "ui/ui_top_control.h"

namespace tess::sim {
namespace {

// Walks the subtree depth first and adds matches to what earlier calls left in `found`, so one
// list can gather several roots. An inactive node ends the descent, since nothing below it is
// shown. The children of a match are searched too, so a nested node of the same name counts as a
// second match.
void FindShownNodes(Node& node, const std::string& name, std::vector<Node*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (node.name == name) found.push_back(&node);
    for (const auto& child : node.Children()) FindShownNodes(*child, name, found);
}

// Climbs the parent links from `node`, which itself counts as a match; a null `node` gives false.
bool IsSelfOrBelow(const Node* node, const Node& top) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == &top) return true;
    }
    return false;
}

}  // namespace

// Writes `world` only on success; each failure returns its message first.
Failure GameAdapter::Locate(const PointerTarget& target, Vec3& world) {
    if (session_ == nullptr) return "the game has not started";
    if (target.kind == PointerTarget::Kind::Cell) {
        GameplayControl* controller = GameplayControl::instance;
        const int x = static_cast<int>(target.x);
        const int y = static_cast<int>(target.y);
        if (controller == nullptr) return "no play scene is loaded";
        // The bounds check must come before CellPosition, so that only cells on the board are
        // asked for their position.
        if (!controller->grids.Contains(x, y)) {
            return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the " +
                   std::to_string(controller->SizeMatrixX) + " x " + std::to_string(controller->SizeMatrixY) +
                   " board";
        }
        world = controller->CellPosition(x, y);
        return std::nullopt;
    }
    if (target.kind != PointerTarget::Kind::Node) return "not a cell or a node";
    Engine& engine = session_->engine();
    std::vector<Node*> found;
    for (const auto& root : engine.ActiveScene().Roots()) FindShownNodes(*root, target.node, found);
    // Both scenes add to the same list, so a name shown once in each gives two matches and is
    // refused as ambiguous.
    for (const auto& root : engine.PersistentScene().Roots()) FindShownNodes(*root, target.node, found);
    if (found.empty()) return "no shown node is called \"" + target.node + "\"";
    if (found.size() > 1) {
        return std::to_string(found.size()) + " shown nodes are called \"" + target.node +
               "\": give a \"screen\" or \"world\" position instead";
    }
    world = found.front()->Position();
    return std::nullopt;
}

// Locate comes first because it checks the session and that exactly one shown node has the name.
// It returns only a position, so the search is repeated for the node itself, and `found.front()`
// relies on that check.
Failure GameAdapter::Tap(const std::string& node) {
    Vec3 world;
    PointerTarget target;
    target.kind = PointerTarget::Kind::Node;
    target.node = node;
    if (Failure failure = Locate(target, world)) return failure;
    Engine& engine = session_->engine();
    std::vector<Node*> found;
    for (const auto& root : engine.ActiveScene().Roots()) FindShownNodes(*root, node, found);
    for (const auto& root : engine.PersistentScene().Roots()) FindShownNodes(*root, node, found);
    // A finger there reaches the topmost collider: it must be this node's or one of its own.
    const BoxCollider2D* top = engine.ColliderAt(world.xy());
    if (top == nullptr) return "nothing can be tapped at \"" + node + "\"";
    // Either direction will do: the collider may sit on a child of the named node, or on a parent,
    // as when a label is named and its button takes the tap.
    if (!IsSelfOrBelow(&top->node(), *found.front()) && !IsSelfOrBelow(found.front(), top->node())) {
        return "\"" + node + "\" is covered by \"" + top->node().name + "\"";
    }
    session_->app().PressAt(world);
    // The frame between press and release lets the game run once with the finger down; the last
    // one lets it run after the release.
    session_->app().Frames(1);
    session_->app().Release();
    session_->app().Frames(1);
    return std::nullopt;
}

// An empty optional leaves its value alone. The score is written before the level is looked at, so
// a missing save record is reported with the score already changed.
Failure GameAdapter::Set(std::optional<int> score, std::optional<int> level) {
    if (session_ == nullptr) return "the game has not started";
    if (score) {
        GameplayControl* controller = GameplayControl::instance;
        if (controller == nullptr) return "the score is set in the play scene";
        controller->SetScore(*score);
        // Shown at once, without a count: the count-up is for points the player earned.
        if (UITopControl* topBar = UITopControl::instance;
            topBar != nullptr && topBar->TxtScoreOutLine != nullptr)
            topBar->TxtScoreOutLine->text = std::to_string(*score);
    }
    if (level) {
        if (!GameManager::dataSave) return "the app has no save record to set the level in";
        GameManager::dataSave->Level = *level;
        // LevelMax only ever rises here: with LevelMax 9, level 5 leaves it at 9 and level 12
        // makes it 12. Both are set before SaveData.
        if (GameManager::dataSave->LevelMax < *level) GameManager::dataSave->LevelMax = *level;
        GameManager::SaveData();
    }
    return std::nullopt;
}

// Gives JSON null when no play scene is loaded.
nlohmann::ordered_json GameAdapter::ReadScreen() {
    const GameplayControl* controller = GameplayControl::instance;
    return controller != nullptr ? ScreenFieldsJson(*controller) : nullptr;
}

}  // namespace tess::sim
