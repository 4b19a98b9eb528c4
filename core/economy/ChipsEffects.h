#pragma once
// The economy's shared effects: the golden glow on a chips picture and the burst of coins that flies into a
// balance.

namespace eng {
class Node;
struct Vec2;
}  // namespace eng

/// A slow golden fire on picture, as the bonus and shop pictures have; heightShare is the vertical spread as a
/// share of the picture's height, life the particles' seconds.
void addGoldGlow(eng::Node* picture, float heightShare, float life = 3.0f, float yShare = 0.4f);

/// How a burst of coins flies: how many, seconds between two starts, seconds in the air.
struct CoinBurst {
    int coins = 20;
    float spacing = 0.036f;
    float flight = 0.3f;
};
/// Coins ("avatar/orangeChips.png") fly one after another from `from` to `to`, both in parent's space.
void flyCoins(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, CoinBurst burst = {}, int z = 1000);
