#pragma once
// Sample scenes of the chips economy, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The chips shop with a balance, plain or with the double-chips offer on every pack.
eng::Scene* chipsShopSample(bool withOffer);
/// The free-chips popup once its reward is known and a video is ready.
eng::Scene* freeChipsSample();

}  // namespace drive
