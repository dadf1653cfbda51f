#pragma once
// Comparing texts people type, such as screen names, without regard to letter case (Unicode case
// folding, so "ÄRGER" matches "ärger"). Texts that are not valid UTF-8 match only byte for byte.

#include <string_view>

namespace platform::ui {

bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace platform::ui
