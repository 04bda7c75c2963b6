#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bot {

// The places the level tool marks beside a map (<map>.hints.json) where a player should act.
// They are cells, never frame counts or times.
struct BotHint {
    enum class Kind { Jump, Wait, Pipe, Run, Stop, Left, Unknown };
    int col = 0, row = 0;  // the cell the player's feet are in when it should act
    Kind kind = Kind::Unknown;
};

class BotHints {
public:
    // The hints of `file`; none (without complaint) when there is no such file, and none with an
    // error line when it is not a hints document.
    static BotHints Load(const std::filesystem::path& file);

    const std::vector<BotHint>& hints() const { return hints_; }
    // The hint for the cell (col, row ± rowSlack), nearest row first; null when there is none.
    const BotHint* At(int col, int row, int rowSlack) const;
    // A hint of `kind` from `col` to `col + cols` within `rowSlack` rows of `row`.
    bool Ahead(BotHint::Kind kind, int col, int row, int cols, int rowSlack) const;

private:
    std::vector<BotHint> hints_;
};

}  // namespace bot
