/*
 * Turns the stored list of hours into a series of scheduled reminder notifications. ScheduleSeries
 * clears what is pending, splits the colon-separated text, and passes each usable delay to
 * SendMessage, which fills in one notification and schedules it. Nothing is kept here between
 * calls: the pending list lives in the notification service, and Dump reads it from there.
 */
#include "game/services/NotificationController.h"

#include <charconv>
#include <climits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/core/StateDump.h"
#include "game/services/MessageManager.h"
#include "platform/notifications/NotificationService.h"

namespace game {

namespace pn = platform::notifications;

namespace {

// The whole piece must be consumed, so "24h", " 24", "+24" and an empty piece all give none, as
// does a number too large for int. Zero is accepted.
std::optional<int> WholeHours(std::string_view piece) {
    int hours = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), hours);
    if (error != std::errc() || end != piece.data() + piece.size() || hours < 0)
        return std::nullopt;
    return hours;
}

}  // namespace

void NotificationController::SendMessage(int id, int timeDelay) {
    if (id < 0 || id >= static_cast<int>(MessageManager::message.size())) {
        engine::Log::Error("No notification message " + std::to_string(id));
        return;
    }
    pn::Notification n;
    // The id is not kept, since a series is withdrawn as a whole with CancelAll and never by
    // single ids.
    n.id = engine::Random::Range(0, INT_MAX);
    n.delayHours = timeDelay;
    n.title = kTitle;
    n.message = MessageManager::message[id];
    n.tickerText = kTicker;
    n.sound = n.vibration = n.light = true;
    n.smallIcon = kSmallIcon;
    n.smallIconColor = {0, 0.5f, 0, 1};
    n.largeIcon = kLargeIcon;
    pn::NotificationService::Current().Schedule(n);
}

void NotificationController::ScheduleSeries() {
    pn::NotificationService::Current().CancelAll();
    // This string owns the characters that rest and piece point into, so it must live until the
    // loop ends.
    const std::string hours = DataManager::TimeLocalNoti();
    std::string_view rest = hours;
    const int messages = static_cast<int>(MessageManager::message.size());
    while (true) {
        size_t colon = rest.find(':');
        // Without a colon the count is npos and the piece is all that remains. "24:36" gives 24,
        // then 36; "24:" gives 24 and an empty piece, which is skipped.
        std::string_view piece = rest.substr(0, colon);
        if (auto delay = WholeHours(piece))
            SendMessage(engine::Random::Range(0, messages), *delay);
        else
            engine::Log::Warning("Notification hours \"" + std::string(piece) +
                                 "\" is not a whole number; skipped");
        // Must come before the next line: npos + 1 wraps to 0, which would remove nothing and
        // repeat the last piece forever.
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
}

nlohmann::json NotificationController::Dump() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& pending : pn::NotificationService::Current().Pending())
        out.push_back(pn::NotificationJson(pending));
    return out;
}

void NotificationController::AddDumpSection() {
    game::AddDumpSection("notifications", [](nlohmann::json& out) { out = Dump(); });
}

}  // namespace game
