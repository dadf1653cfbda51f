#pragma once
// Cent-exact arithmetic for exact-payout tables: single precision turns 16.20 into 16.1999 and the
// floor then loses a cent, so the amount is formed in double and floored with a tiny tolerance.

#include <cmath>

namespace payout {

// The amount cut down to whole cents; an amount a hair below a cent boundary counts as on it.
inline double FloorCents(double amount) { return std::floor(amount * 100.0 + 1e-6) / 100.0; }

} // namespace payout
