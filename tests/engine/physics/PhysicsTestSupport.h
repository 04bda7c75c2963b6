/*
 * Sets up a physics test: a world, clean time and four named layers, with helpers that put a box
 * or polygon collider on a new object. The names live in engine-wide state, so the constructor
 * sets them and the destructor clears them for the next test. Tests derive from the fixture and
 * get back pointers to colliders whose objects the world created.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

// A world with named layers and helpers to place colliders.
struct PhysicsFixture : ::testing::Test {
    static constexpr int kGround = 8, kPlayer = 9, kMonster = 10, kItem = 11;

    PhysicsFixture() {
        engine::Time::Reset();
        engine::Layers::SetName(kGround, "Ground");
        engine::Layers::SetName(kPlayer, "Player");
        engine::Layers::SetName(kMonster, "Monster");
        engine::Layers::SetName(kItem, "Item");
    }
    ~PhysicsFixture() override { engine::Layers::ClearNames(); }

    engine::BoxCollider2D* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               int layer = kGround, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.CreateGameObject(name, parent);
        go->layer = layer;
        go->transform().SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    engine::PolygonCollider2D* Polygon(const std::string& name, std::vector<engine::Vec2> path,
                                       int layer = kGround) {
        engine::GameObject* go = world.CreateGameObject(name);
        go->layer = layer;
        auto* poly = go->AddComponent<engine::PolygonCollider2D>();
        // A refused path fails the test here, yet the collider is still returned, so the caller
        // runs on.
        EXPECT_TRUE(poly->SetPath(0, path));
        return poly;
    }

    engine::World world;
};
