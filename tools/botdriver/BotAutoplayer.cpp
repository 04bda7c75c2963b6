/*
 * Wraps AutoplayBot in the driver's Autoplayer interface by forwarding its calls; the factory
 * makes a new wrapper, with its own bot, each time it is called.
 */
#include "tools/botdriver/BotAutoplayer.h"

#include "tools/bot/AutoplayBot.h"

namespace bot {

namespace {

class BotAutoplayer final : public game::Autoplayer {
public:
    void Step(engine::World& world) override { bot_.Step(world); }
    bool Done() const override { return bot_.Done(); }
    nlohmann::json Report() const override { return bot_.Report(); }

private:
    AutoplayBot bot_;
};

}  // namespace

game::AutoplayerFactory AutoplayBotFactory() {
    return [] { return std::make_unique<BotAutoplayer>(); };
}

}  // namespace bot
