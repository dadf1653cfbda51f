/*
 * Tests substrings in a fixed order, odds spots before plain ones, and the first hit decides the
 * name.
 */
#include "table/LineBetNames.h"

namespace LineBetNames {
namespace {

bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

bool IsDontPass(const std::string &type) {
  return Has(type, "DONT PASS") || Has(type, "DON'T PASS") || Has(type, "DONTPASS");
}

} // namespace

std::string BoardName(const std::string &type) {
  const bool odds = Has(type, "ODDS");
  // Don't-pass odds go first because "DONT PASS ODDS" also holds "PASS" and would match the next
  // test.
  if (odds && (Has(type, "DP") || IsDontPass(type)))
    return "DP ODDS";
  if (odds && Has(type, "PASS"))
    return "PASS ODDS";
  if (Has(type, "PASSLINE"))
    return "PASSLINE";
  if (IsDontPass(type))
    return "DON'T PASS";
  return type;
}

} // namespace LineBetNames
