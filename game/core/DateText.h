#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/LocalDateTime.h"

namespace game {

// The stored form of a claim date, "dd/MM/yyyy": two-digit day, two-digit month, four-digit year,
// ASCII digits only and the same whatever the device's language. Parsing accepts exactly that
// form of an existing date (time of day 00:00:00) and nothing else.
std::optional<platform::LocalDateTime> ParseDayMonthYear(std::string_view text);
// The date part of `date` in that form.
std::string FormatDayMonthYear(const platform::LocalDateTime& date);

}  // namespace game
