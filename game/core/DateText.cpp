/*
 * Converts claim dates between a LocalDateTime and fixed-width text, whose fixed positions let the
 * parser read each field by offset.
 */
#include "game/core/DateText.h"

#include <cstdio>

namespace game {

namespace {

// Does no bounds check: the caller must make sure that from + count stays within text, as the
// length test in ParseDayMonthYear does.
bool Digits(std::string_view text, size_t from, size_t count, int& value) {
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<platform::LocalDateTime> ParseDayMonthYear(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    platform::LocalDateTime date;
    if (!Digits(text, 0, 2, date.day) || !Digits(text, 3, 2, date.month) ||
        !Digits(text, 6, 4, date.year))
        return std::nullopt;
    // Digits alone would let "31/02/2024" through.
    if (!date.IsValid()) return std::nullopt;
    return date;
}

std::string FormatDayMonthYear(const platform::LocalDateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

}  // namespace game
