/*
 * Turns a JSON list of map cells into typed hints and finds the ones at or near a given cell. Load
 * builds the whole list once, skipping any malformed entry while keeping the rest, and At and
 * Ahead scan that list in file order without changing it.
 */
#include "tools/bot/BotHints.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace bot {

namespace {

BotHint::Kind KindOf(const std::string& name) {
    using K = BotHint::Kind;
    if (name == "jump") return K::Jump;
    if (name == "wait") return K::Wait;
    if (name == "pipe") return K::Pipe;
    if (name == "run") return K::Run;
    if (name == "stop") return K::Stop;
    if (name == "left") return K::Left;
    return K::Unknown;
}

}  // namespace

BotHints BotHints::Load(const std::filesystem::path& file) {
    BotHints out;
    std::ifstream in(file);
    if (!in) return out;
    // Exceptions are switched off here, so a syntax error yields a discarded value that fails
    // is_object and takes the error path below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("hints") || !doc["hints"].is_array()) {
        engine::Log::Error("Bot hints " + file.string() + ": not a hints document");
        return out;
    }
    for (const auto& h : doc["hints"]) {
        if (!h.is_object() || !h.contains("col") || !h.contains("row") || !h.contains("kind") ||
            !h["col"].is_number_integer() || !h["row"].is_number_integer() ||
            !h["kind"].is_string())
            continue;
        out.hints_.push_back(
            {h["col"].get<int>(), h["row"].get<int>(), KindOf(h["kind"].get<std::string>())});
    }
    return out;
}

// The pointer refers into hints_ and must not outlive it. With row 10 and rowSlack 2, hints in
// rows 12 and 9 give row 9; on a tie the earlier entry stays.
const BotHint* BotHints::At(int col, int row, int rowSlack) const {
    const BotHint* best = nullptr;
    for (const BotHint& h : hints_) {
        const int off = std::abs(h.row - row);
        if (h.col == col && off <= rowSlack && (!best || off < std::abs(best->row - row)))
            best = &h;
    }
    return best;
}

// Both column ends count: col 10 with cols 3 covers 10 to 13.
bool BotHints::Ahead(BotHint::Kind kind, int col, int row, int cols, int rowSlack) const {
    for (const BotHint& h : hints_)
        if (h.kind == kind && h.col >= col && h.col <= col + cols &&
            std::abs(h.row - row) <= rowSlack)
            return true;
    return false;
}

}  // namespace bot
