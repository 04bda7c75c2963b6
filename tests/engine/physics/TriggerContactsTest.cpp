#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Writes "<object>.Enter(<other object>)" and the like, and runs an optional reaction.
class Contacts : public Behaviour {
public:
    explicit Contacts(Journal& journal) : journal_(journal) {}
    std::function<void(const char*, Collider2D&)> react;

    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

private:
    void Note(const char* kind, Collider2D& other) {
        journal_.push_back(gameObject().name() + "." + kind + "(" + other.gameObject().name() +
                           ")");
        if (react) react(kind, other);
    }
    Journal& journal_;
};

// Outlives the world: its teardown still sends Exits to objects that are not yet gone.
struct JournalFirst {
    Journal journal;
};

struct TriggerContacts : JournalFirst, PhysicsFixture {
    BoxCollider2D* Thing(const std::string& name, Vec2 at, bool trigger, int layer = kGround,
                         Transform* parent = nullptr) {
        BoxCollider2D* box = Box(name, at, {1, 1}, layer, parent);
        box->isTrigger = trigger;
        box->gameObject().AddComponent<Contacts>(journal);
        return box;
    }
    Journal Step() {
        journal.clear();
        world.Frame(Time::fixedDeltaTime);
        return journal;
    }
    void PlayRandomChanges(int things, uint32_t columns, uint32_t changesUpTo);
};

TEST_F(TriggerContacts, EnterStayExitAcrossMoves) {
    BoxCollider2D* coin = Thing("coin", {0, 0}, true);
    BoxCollider2D* player = Thing("player", {5, 0}, false, kPlayer);
    EXPECT_EQ(Step(), Journal{});

    player->transform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(Step(), (Journal{"coin.Enter(player)", "player.Enter(coin)"}));
    EXPECT_EQ(Step(), (Journal{"coin.Stay(player)", "player.Stay(coin)"}));
    player->transform().SetPosition({1.0f, 0, 0});  // edges touching still counts
    EXPECT_EQ(Step(), (Journal{"coin.Stay(player)", "player.Stay(coin)"}));
    player->transform().SetPosition({1.1f, 0, 0});
    EXPECT_EQ(Step(), (Journal{"coin.Exit(player)", "player.Exit(coin)"}));
    EXPECT_EQ(Step(), Journal{});

    // A parent carrying the coin in counts as a move too.
    GameObject* carrier = world.CreateGameObject("carrier");
    coin->transform().SetParent(&carrier->transform());
    carrier->transform().SetPosition({1, 0, 0});
    EXPECT_EQ(Step(), (Journal{"coin.Enter(player)", "player.Enter(coin)"}));

    // No fixed step at time scale 0, so no messages.
    Time::timeScale = 0;
    EXPECT_EQ(Step(), Journal{});
    Time::timeScale = 1;
}

TEST_F(TriggerContacts, DisableDeactivateAndDestroyEndContacts) {
    Thing("area", {0, 0}, true);
    BoxCollider2D* a = Thing("a", {0.2f, 0}, false);
    BoxCollider2D* b = Thing("b", {-0.2f, 0}, false);
    BoxCollider2D* c = Thing("c", {0, 0.2f}, false);
    EXPECT_EQ(Step(), (Journal{"area.Enter(a)", "a.Enter(area)", "area.Enter(b)", "b.Enter(area)",
                               "area.Enter(c)", "c.Enter(area)"}));

    // A disabled collider's own object is still active, so both sides hear the Exit; the
    // deactivated object hears nothing; the destroyed one's Exit comes when it goes, with the
    // collider still valid, and never again.
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    Handle<GameObject> cHandle(&c->gameObject());
    c->gameObject().AddComponent<Contacts>(journal)->react = nullptr;
    world.Destroy(&c->gameObject());
    EXPECT_EQ(Step(), (Journal{"area.Exit(a)", "a.Exit(area)", "area.Exit(b)", "area.Stay(c)",
                               "c.Stay(area)", "c.Stay(area)", "area.Exit(c)"}));
    EXPECT_FALSE(cHandle);
    EXPECT_EQ(Step(), Journal{});

    // Back on: a fresh Enter.
    a->SetEnabled(true);
    b->gameObject().SetActive(true);
    EXPECT_EQ(Step(),
              (Journal{"area.Enter(a)", "a.Enter(area)", "area.Enter(b)", "b.Enter(area)"}));

    // Off and on again between two steps still ends the contact and begins it again.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(Step(), (Journal{"area.Exit(a)", "a.Exit(area)", "area.Enter(a)", "a.Enter(area)",
                               "area.Stay(b)", "b.Stay(area)"}));
}

TEST_F(TriggerContacts, WhoMeets) {
    // Two solid colliders never meet; two triggers do; disabled behaviours still hear.
    Thing("wallA", {0, 0}, false);
    Thing("wallB", {0.5f, 0}, false);
    Thing("zoneA", {10, 0}, true);
    BoxCollider2D* zoneB = Thing("zoneB", {10.5f, 0}, true);
    zoneB->gameObject().GetComponent<Contacts>()->SetEnabled(false);
    EXPECT_EQ(Step(), (Journal{"zoneA.Enter(zoneB)", "zoneB.Enter(zoneA)"}));

    // One group: the player's body and its detector never meet; a rider with its own marker does.
    GameObject* player = world.CreateGameObject("player");
    player->transform().SetPosition({20, 0, 0});
    player->AddComponent<Rigidbody2D>();
    Thing("body", {20, 0}, false, kPlayer, &player->transform());
    Thing("detector", {20, 0}, true, kPlayer, &player->transform());
    BoxCollider2D* rider = Thing("rider", {20, 0.5f}, false, kMonster, &player->transform());
    rider->gameObject().AddComponent<Rigidbody2D>();
    Journal j = Step();
    EXPECT_EQ(j, (Journal{"zoneA.Stay(zoneB)", "zoneB.Stay(zoneA)", "detector.Enter(rider)",
                          "rider.Enter(detector)"}));

    // The layer matrix: turning a pair off ends its contacts at the next step.
    Physics2D::IgnoreLayerCollision(kPlayer, kMonster);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kMonster, kPlayer));
    j = Step();
    EXPECT_EQ(j, (Journal{"detector.Exit(rider)", "rider.Exit(detector)", "zoneA.Stay(zoneB)",
                          "zoneB.Stay(zoneA)"}));
    Physics2D::SetLayerCollision(kPlayer, kMonster, true);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kMonster));

    // Without the marker the body and its detector are strangers and meet.
    world.Destroy(player->GetComponent<Rigidbody2D>());
    world.Frame(0);
    j = Step();
    EXPECT_EQ(j,
              (Journal{"zoneA.Stay(zoneB)", "zoneB.Stay(zoneA)", "body.Enter(detector)",
                       "detector.Enter(body)", "detector.Enter(rider)", "rider.Enter(detector)"}));
}

TEST_F(TriggerContacts, DespawnInsideACallbackTakesEffectAtOnce) {
    BoxCollider2D* player = Thing("player", {0, 0}, false, kPlayer);
    BoxCollider2D* coin1 = Thing("coin1", {0.3f, 0}, true, kItem);
    BoxCollider2D* coin2 = Thing("coin2", {-0.3f, 0}, true, kItem);
    bool rayStillSeesCoin = true;
    // Picking up a coin returns it to the pool (deactivates it) at once; a ray cast in the same
    // callback no longer sees it, and the coin hears nothing more in this step.
    auto pickUp = [&](const char* kind, Collider2D& other) {
        if (std::string(kind) != "Enter" || other.gameObject().layer != kItem) return;
        other.gameObject().SetActive(false);
        rayStillSeesCoin =
            Physics2D::Raycast({0.3f, 5}, {0, -1}, 10, LayerMask::GetMask("Item")).collider ==
            &other;
    };
    player->gameObject().GetComponent<Contacts>()->react = pickUp;
    EXPECT_EQ(Step(), (Journal{"player.Enter(coin1)", "player.Enter(coin2)", "player.Exit(coin1)",
                               "player.Exit(coin2)"}));
    EXPECT_FALSE(rayStillSeesCoin);
    EXPECT_EQ(Step(), Journal{});

    // Respawned in place: a new contact.
    player->gameObject().GetComponent<Contacts>()->react = nullptr;
    coin1->gameObject().SetActive(true);
    EXPECT_EQ(Step(), (Journal{"player.Enter(coin1)", "coin1.Enter(player)"}));
    (void)coin2;
}

TEST_F(TriggerContacts, DestroyInsideACallbackLeavesNoDanglingCollider) {
    BoxCollider2D* player = Thing("player", {0, 0}, false, kPlayer);
    Thing("shell", {0.3f, 0}, true, kMonster);
    Thing("spike", {-0.3f, 0}, true, kMonster);  // touches the shell too
    player->gameObject().GetComponent<Contacts>()->react = [&](const char* kind,
                                                               Collider2D& other) {
        if (std::string(kind) == "Enter" && other.gameObject().name() == "shell")
            world.DestroyImmediate(&other.gameObject());
    };
    // The spike never heard Enter from the shell, so it hears no Exit either.
    Journal j = Step();
    EXPECT_EQ(j, (Journal{"player.Enter(shell)", "player.Exit(shell)", "player.Enter(spike)",
                          "spike.Enter(player)"}));
    EXPECT_EQ(Step(), (Journal{"player.Stay(spike)", "spike.Stay(player)"}));
}

// The pass looks only around what changed since the last step; this checks it against every
// pair tested by hand, step after step, while random things happen between steps: moves,
// switching objects and colliders off and on, layer and trigger changes, a body switched off,
// a layer pair turned off, new parents. Boxes sit on a quarter-unit grid, so touching edges
// are exact: `kThings` of them over `columns` quarter-unit columns, up to `changesUpTo` changes
// a step. Each step's messages also come in pair order (by the creation order of the two), Exits
// first.
void TriggerContacts::PlayRandomChanges(int kThings, uint32_t columns, uint32_t changesUpTo) {
    std::vector<BoxCollider2D*> things;
    std::vector<GameObject*> bodies;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    auto spot = [&] {
        return Vec2{static_cast<float>(next(columns)) * 0.25f,
                    static_cast<float>(next(12)) * 0.25f};
    };
    const int layers[] = {kGround, kPlayer, kMonster, kItem};
    for (int i = 0; i < 3; ++i) {
        bodies.push_back(world.CreateGameObject("body" + std::to_string(i)));
        bodies.back()->AddComponent<Rigidbody2D>();
    }
    for (int i = 0; i < kThings; ++i)
        things.push_back(Thing("t" + std::to_string(i), spot(), next(2) == 0, layers[next(4)]));
    auto groupOf = [](const BoxCollider2D* c) -> const void* {
        return c->attachedRigidbody() ? static_cast<const void*>(c->attachedRigidbody()) : c;
    };
    auto expected = [&] {
        std::set<std::string> pairs;
        for (int i = 0; i < kThings; ++i)
            for (int j = i + 1; j < kThings; ++j) {
                const BoxCollider2D* a = things[i];
                const BoxCollider2D* b = things[j];
                if (!a->isLive() || !b->isLive() || (!a->isTrigger && !b->isTrigger)) continue;
                if (groupOf(a) == groupOf(b)) continue;
                if (Physics2D::GetIgnoreLayerCollision(a->gameObject().layer,
                                                       b->gameObject().layer))
                    continue;
                Bounds2 x = a->bounds(), y = b->bounds();
                if (x.max.x < y.min.x || y.max.x < x.min.x || x.max.y < y.min.y ||
                    y.max.y < x.min.y)
                    continue;
                pairs.insert(a->gameObject().name() + "|" + b->gameObject().name());
            }
        return pairs;
    };
    auto heard = [&](const Journal& journal) {
        std::set<std::string> pairs;
        std::pair<int, int> lastExit{-1, -1}, last{-1, -1};
        for (const std::string& line : journal) {
            auto dot = line.find('.'), open = line.find('(');
            std::string kind = line.substr(dot + 1, open - dot - 1);
            std::string self = line.substr(0, dot);
            std::string other = line.substr(open + 1, line.size() - open - 2);
            int si = std::stoi(self.substr(1)), oi = std::stoi(other.substr(1));
            const std::pair<int, int> key{std::min(si, oi), std::max(si, oi)};
            if (kind == "Exit") {
                EXPECT_TRUE(last.first < 0) << line << " after an Enter or Stay";
                EXPECT_LE(lastExit, key) << line;
                lastExit = key;
                continue;
            }
            EXPECT_LE(last, key) << line;
            last = key;
            pairs.insert(si < oi ? self + "|" + other : other + "|" + self);
        }
        return pairs;
    };
    for (int step = 0; step < 400; ++step) {
        for (int change = 0, changes = static_cast<int>(next(changesUpTo)); change < changes;
             ++change) {
            BoxCollider2D* t = things[next(kThings)];
            GameObject& object = t->gameObject();
            // Mostly moves and switching, which the pass follows collider by collider; now
            // and then a change to who may meet, after which it looks at everything once.
            const uint32_t what = next(40);
            if (what < 20) {
                Vec2 at = spot();
                object.transform().SetPosition({at.x, at.y, 0});
            } else if (what < 26) {
                object.SetActive(!object.activeSelf());
            } else if (what < 32) {
                t->SetEnabled(!t->enabled());
            } else if (what < 37) {
                object.transform().SetParent(next(2) ? &bodies[next(3)]->transform() : nullptr);
            } else if (what == 37) {
                object.layer = layers[next(4)];
            } else if (what == 38) {
                t->isTrigger = !t->isTrigger;
            } else {
                auto* body = bodies[next(3)]->GetComponent<Rigidbody2D>();
                body->simulated = !body->simulated;
            }
        }
        if (step % 50 == 25)
            Physics2D::SetLayerCollision(kItem, kMonster,
                                         Physics2D::GetIgnoreLayerCollision(kItem, kMonster));
        Journal journal = Step();
        ASSERT_EQ(heard(journal), expected()) << "step " << step;
    }
}

TEST_F(TriggerContacts, OnlyWhatChangedLooksYetEveryPairIsFound) {
    PlayRandomChanges(40, 40, 4);
}

// Enough changes a step for the pair lists to go through the radix sort, over a strip long
// enough for the moving boxes' sweep to pass most of them by.
TEST_F(TriggerContacts, ACrowdChangingAtOnceFindsEveryPairInOrder) {
    PlayRandomChanges(160, 320, 60);
}

}  // namespace
