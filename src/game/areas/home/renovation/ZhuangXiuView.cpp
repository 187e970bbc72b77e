/*
 * Turns a tag from the renovation street into a new shop view, puts that on the UI layer and then
 * updates a visit counter in DataManager.
 */
#include "game/areas/home/renovation/ZhuangXiuView.h"

#include "game/app/layers/Main2Layer.h"
#include "game/areas/home/renovation/ShowroomLists.h"
#include "game/areas/home/renovation/Showrooms.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

enum Entrance : int { kSofas = 1, kFurniture, kWalls, kDecorations };

Node* makeShop(int entrance) {
    switch (entrance) {
        case kSofas: return &make<ZhuangXiuShaFaView>();
        case kFurniture: return &ZhuangXiuJiaJuView::create();
        case kWalls: return &make<ZhuangXiuQiangView>();
        case kDecorations: return &ZhuangXiuZhuangShiView::create();
        default: return nullptr;
    }
}

}  // namespace

void ZhuangXiuView::enterShop(int tag) {
    if (Node* shop = makeShop(tag)) Main2Layer::getInstance().addUINode(*shop, true);
    DataManager& data = DataManager::getInstance();
    // The visit is counted even when makeShop gave null for an unknown tag, so such a tag changes
    // only this counter.
    data.setZhuangXiuGuangGao(countVisit(data.getZhuangXiuGuangGao()));
}

}  // namespace game
