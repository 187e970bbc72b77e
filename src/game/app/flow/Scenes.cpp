// The one place where the scene flow knows the areas of the game.

#include "game/app/flow/Scenes.h"

#include "game/app/flow/LogoView.h"
#include "game/app/title/HomeView.h"
#include "game/areas/home/JiaView.h"
#include "game/areas/home/garden/HuaDianView.h"
#include "game/areas/home/renovation/ZhuangXiuView.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/quests/firstrun/XuanZeJueSeView.h"
#include "game/areas/quests/map/DiTuView.h"
#include "game/areas/quests/tasks/PaiDuiView.h"
#include "game/areas/street/BuXingJieView.h"
#include "game/areas/street/ZhuangTaiManager.h"
#include "game/areas/street/pets/ChongWuDianView.h"
#include "game/areas/street/salons/HuaZhuangView.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/areas/work/GongZuoView.h"
#include "game/areas/work/spa/SpaView.h"
#include "game/extras/levels/MapView.h"
#include "game/framework/effects/DragonBonesManager.h"

namespace game {

// Each call makes a new view, which the caller has to put into the scene;
// `ScreenManager::loadingCallBack` hands it straight to the main layer. A new screen needs a case
// here. A row in that file's `kSettings` is needed just when its adverts, HUD or music differ from
// the usual.
Node* makeSceneView(CURRENTSCENE scene) {
    switch (scene) {
        case SCENE_LOGO: return &make<LogoView>();
        case SCENE_HOME: return &make<HomeView>();
        case SCENE_MAP: return &make<MapView>();
        case SCENE_XUANZEJUESE: return &make<XuanZeJueSeView>();
        case SCENE_DITU: return &make<DiTuView>();
        case SCENE_CHONGWUDIAN: return &make<ChongWuDianView>();
        case SCENE_JIA: return &make<JiaView>();
        case SCENE_BUXINGJIE: return &make<BuXingJieView>();
        case SCENE_HUAZHUANG: return &make<HuaZhuangView>();
        case SCENE_PAIDUI: return &make<PaiDuiView>();
        case SCENE_ZHUANGXIU: return &make<ZhuangXiuView>();
        case SCENE_HUADIAN: return &make<HuaDianView>();
        case SCENE_SPA: return &make<SpaView>();
        case SCENE_GONGZUO: return &make<GongZuoView>();
        // `SCENE_NONE` comes here too, so the caller has to reckon with null.
        default: return nullptr;
    }
}

// Nothing in here checks for a second call: the `getFirstHome` flag in
// `ScreenManager::loadingCallBack` keeps it to one. That call comes before the title screen's view
// is made, so the view finds the managers already started.
void startCycles() {
    DragonBonesManager::getInstance();             // Its first use loads the skeletons.
    GongZuoManager::getInstance().initDaoJiShi();  // First, so that yesterday's job is paid before it is offered again.
    // Must stay behind `initDaoJiShi`, which settles the old job.
    GongZuoManager::getInstance().initClearShiJian();
    ZhuangTaiManager::getInstance().initWuPinHuoYuan();
    RenWuManager::getInstance().addRenWuChuFaQi();
    ZhenTanManager::getInstance().addZhenTanChuFaQi();
}

}  // namespace game
