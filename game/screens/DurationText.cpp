#include "game/screens/DurationText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace game {

std::string DurationText(float seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 1e15f) return fmt::format("{:.1f}s", seconds);
    // "d.dddddde+XX": the seven significant digits a float prints with.
    std::string scientific = fmt::format("{:.6e}", std::fabs(seconds));
    std::int64_t digits = std::stoll(scientific.substr(0, 1) + scientific.substr(2, 6));
    int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // Tenths = digits * 10^(exponent - 5), the dropped part rounded half up (0 for values below a hundredth).
    int shift = exponent - 5;
    std::int64_t tenths = shift < -7 ? 0 : digits;
    for (int i = 0; i < shift; ++i) tenths *= 10;
    if (shift < 0 && shift >= -7) {
        std::int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        tenths = (digits + divisor / 2) / divisor;
    }
    std::string_view sign = seconds < 0 && tenths != 0 ? "-" : "";
    return fmt::format("{}{}.{}s", sign, tenths / 10, tenths % 10);
}

}  // namespace game
