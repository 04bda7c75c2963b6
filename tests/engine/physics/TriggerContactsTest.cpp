#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
