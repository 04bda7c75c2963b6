#include "game/templates/GameLayers.h"

#include "engine/physics/Physics2D.h"

namespace game {

using engine::LayerMask;
using engine::Layers;
using engine::Physics2D;

void GameLayers::Define() {
    Layers::SetName(Ground, "Ground");
    Layers::SetName(Block, "Block");
    Layers::SetName(Platform, "Platform");
    Layers::SetName(TileForEnemy, "TileForEnemy");
    Layers::SetName(Border, "Border");
    Layers::SetName(Player, "Player");
    Layers::SetName(PlayerHead, "PlayerHead");
    Layers::SetName(Monster, "Monster");
    Layers::SetName(ActiveMonster, "ActiveMonster");
    Layers::SetName(Item, "Item");
    Layers::SetName(Pipe, "Pipe");
    Layers::SetName(Gadget, "Gadget");
    Layers::SetName(PlayerBullet, "PlayerBullet");
    Layers::SetName(EnemyBullet, "EnemyBullet");
    Layers::SetName(Effect, "Effect");
    Layers::SetName(HiddenBlock, "HiddenBlock");
    Layers::SetName(PlayerSensor, "PlayerSensor");
    Layers::SetName(EnemyDrop, "EnemyDrop");

    // Level geometry never needs trigger contacts with itself, and effects meet nothing.
    const int geometry[] = {Ground, Block, Platform, TileForEnemy, Border, HiddenBlock};
    for (int a : geometry)
        for (int b : geometry)
            Physics2D::IgnoreLayerCollision(a, b);
    for (int layer = 0; layer < Layers::kCount; ++layer)
        Physics2D::IgnoreLayerCollision(Effect, layer);
    DefineProjectileContacts();
}

// A projectile ends at its first contact, so its layer meets only what may end it.
void GameLayers::DefineProjectileContacts() {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        Physics2D::IgnoreLayerCollision(PlayerSensor, layer, layer != Player);
        const bool dropLands = layer == Ground || layer == Block || layer == Platform ||
                               layer == Player || layer == Monster;
        Physics2D::IgnoreLayerCollision(EnemyDrop, layer, !dropLands);
    }
    // The player's shots end on enemies and solid geometry, never on the player's own parts,
    // pickups, sensing areas or other shots.
    const int passedByShots[] = {Player, PlayerHead,   ActiveMonster, Item,         Pipe,
                                 Gadget, PlayerBullet, EnemyBullet,   TileForEnemy, HiddenBlock};
    for (int layer : passedByShots)
        Physics2D::IgnoreLayerCollision(PlayerBullet, layer);
    // Enemies' shots and fireballs pass each other.
    Physics2D::IgnoreLayerCollision(EnemyBullet, EnemyBullet);
}

LayerMask GameLayers::PlayerSolid() {
    return LayerMask{}.Add(Ground).Add(Block).Add(Platform).Add(Border);
}

LayerMask GameLayers::EnemySolid() {
    return LayerMask{}.Add(Ground).Add(Block).Add(Platform).Add(TileForEnemy);
}

LayerMask GameLayers::ItemSolid() {
    return LayerMask{}.Add(Ground).Add(Block).Add(Platform);
}

LayerMask GameLayers::SavePosition() {
    return LayerMask{}.Add(Ground).Add(Block);
}

}  // namespace game
