#pragma once

namespace game {

/// How far a pot has come: its `jieduan`.
enum GrowthStage : int { kEmptyPot, kSprout, kSeedling, kStalk, kBud, kBloom, kPotted };

/// What holds a plant up: its `zuzhi`.
enum PlantNeed : int { kNoNeed, kWeeds, kInsects, kFertiliser, kWater };

}  // namespace game
