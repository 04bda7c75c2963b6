#pragma once

#include "engine/core/Layers.h"

namespace game {

// The game's object layers, the masks its bodies cast against and which layers meet in trigger
// contacts. Defined once at start-up (Define); code compares layers by name, as the levels'
// objects are described.
//
//   Ground        the level's collider polygons and solid level objects: everything stands on it
//   Block         blocks hit from below (bricks, boxes, hidden blocks once revealed)
//   Platform      moving platforms (tagged "MovingPlatform")
//   TileForEnemy  invisible cells that only enemies collide with, so walkers turn there
//   Border        the invisible walls at the view's left edge and the map's right end
//   Player        the player's body;  PlayerHead  its head box, which blocks react to
//   Monster       enemies;  ActiveMonster  the activation area travelling with the view
//   Item          pickups;  Pipe  pipe mouths;  Gadget  springs, finish point, gift
//   PlayerBullet, EnemyBullet  projectiles;  Effect  decoration with no contacts
//   HiddenBlock   an invisible block: only a rising head box finds it
//   PlayerSensor  areas that notice only the player's body (a cannon's range)
//   EnemyDrop     what a dragon drops: it lands on level geometry, the player or an enemy
struct GameLayers {
    static constexpr int Ground = 8;
    static constexpr int Block = 9;
    static constexpr int Platform = 10;
    static constexpr int TileForEnemy = 11;
    static constexpr int Border = 12;
    static constexpr int Player = 13;
    static constexpr int PlayerHead = 14;
    static constexpr int Monster = 15;
    static constexpr int ActiveMonster = 16;
    static constexpr int Item = 17;
    static constexpr int Pipe = 18;
    static constexpr int Gadget = 19;
    static constexpr int PlayerBullet = 20;
    static constexpr int EnemyBullet = 21;
    static constexpr int Effect = 22;
    static constexpr int HiddenBlock = 23;
    static constexpr int PlayerSensor = 24;
    static constexpr int EnemyDrop = 25;

    // Names the layers and sets the trigger matrix; safe to call more than once.
    static void Define();

    // The trigger matrix of the shot and hazard layers (part of Define).
    static void DefineProjectileContacts();

    // What the player's body stands on and is stopped by.
    static engine::LayerMask PlayerSolid();
    // What enemies walk on and turn at (the player's solids without the borders, plus the
    // enemy-only cells).
    static engine::LayerMask EnemySolid();
    // What items and bullets bounce on.
    static engine::LayerMask ItemSolid();
    // Ground a safe respawn position may be recorded on.
    static engine::LayerMask SavePosition();
};

}  // namespace game
