/*
 * Keeps one registry per thread in `instance`, set when a registry wakes or made on first demand
 * by Instance, and answers colour lookups by scanning its entries in order, so the first entry of
 * a colour wins.
 */
#include "pieces/block_color_define.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block_color_define_defaults.h"

namespace tess {

BlockColorDefine& BlockColorDefine::Instance() {
    if (instance == nullptr) {
        LogLine("BlockColorDefine: none in the scene, using the shipped defaults");
        Node& root = Engine::Get().ActiveScene().CreateRoot("BlockColorDefine");
        auto& registry = root.AddComponent<BlockColorDefine>();
        FillDefaultBlockColorDefine(registry);
        // A root created outside scene building wakes at once; make sure it is the instance.
        instance = &registry;
    }
    return *instance;
}

void BlockColorDefine::Awake() {
    instance = this;
}

void BlockColorDefine::OnDestroy() {
    // When a newer registry has already woken, the older one's end must not clear the pointer to
    // it.
    if (instance == this) instance = nullptr;
}

std::string BlockColorDefine::GetBlockSpriteByColor(BlockColor col) const {
    for (const auto& entry : listBlockColorStruct) {
        if (entry.col == col) return entry.blockSpriteClassic;
    }
    return {};
}

const NodeTemplate* BlockColorDefine::GetBreakEffectByColor(BlockColor col, int comboScore) const {
    for (const auto& entry : listBlockColorStruct) {
        if (entry.col != col) continue;
        if (comboScore >= 3) return &entry.breakEffect3;
        if (comboScore == 2) return &entry.breakEffect2;
        // Combo 1 ends here, as do 0 and below; the pointer leads into the list, so changing the
        // list can invalidate it.
        return &entry.breakEffect1;
    }
    return nullptr;
}

}  // namespace tess
