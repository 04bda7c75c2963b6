/*
 * Registers a callback that looks the boss up anew at each dump, so no pointer to it is held
 * between dumps.
 */
#include "game/enemies/BossDumpSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/StateDump.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyHealth.h"

namespace game {

void AddBossDumpSection() {
    AddDumpSection("boss", [](nlohmann::json& out) {
        auto* boss = engine::World::Current().FindObjectOfType<BossController>(true);
        // Nothing has been written yet, so without a boss the section stays null.
        if (!boss) return;
        out["position"] = DumpVec(boss->transform().position());
        out["inPlay"] = boss->gameObject().activeInHierarchy();
        out["isActive"] = boss->isActive;
        out["isDie"] = boss->isDie;
        if (boss->healthController) out["hitPoints"] = boss->healthController->currentHealth;
    });
}

}  // namespace game
