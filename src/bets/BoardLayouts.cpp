/*
 * Builds the bet-name lists of the two layouts and of the bets they share, with AddBox supplying
 * the names of one number box. The names are plain text, so a lookup by name has to match their
 * spacing and apostrophes exactly.
 */
#include "bets/BoardLayouts.h"

namespace BoardLayouts {

namespace {

void AddBox(std::vector<std::string> &names, int number, bool dontSide) {
  const std::string x = std::to_string(number);
  names.push_back("COME " + x);
  names.push_back("COME " + x + " ODDS");
  if (dontSide) {
    names.push_back("DC " + x);
    names.push_back("DC " + x + " ODDS");
  }
  names.push_back("PLACE " + x);
  names.push_back("BUY " + x);
  names.push_back("LAY " + x);
}

} // namespace

std::vector<std::string> TraditionalBetNames() {
  std::vector<std::string> names = {"PASSLINE", "PASS ODDS", "DON'T PASS", "DP ODDS", "COME", "DC", "FIELD"};
  // Six boxes of seven names each, with the seven above, make 49.
  for (int number : {4, 5, 6, 8, 9, 10})
    AddBox(names, number, true);
  return names;
}

std::vector<std::string> CraplessBetNames() {
  std::vector<std::string> names = {"PASSLINE", "PASS ODDS", "COME", "FIELD"};
  // Ten boxes of five names each, with the four above, make 54.
  for (int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
    AddBox(names, number, false);
  return names;
}

std::vector<std::string> OtherBetNames() {
  std::vector<std::string> names = {"ANY SEVEN",   "ANY CRAPS",   "C&E",          "3 WAY CRAPS",  "HORN BET",
                                    "HORN HIGH 2", "HORN HIGH 3", "HORN HIGH 11", "HORN HIGH 12", "WORLD BET",
                                    "UPTOWN",      "DOWNTOWN",    "TOWNALL"};
  for (int face : {2, 3, 4, 5})
    names.push_back("HARD " + std::to_string(face) + "-" + std::to_string(face));
  for (int first = 1; first <= 6; ++first)
    for (int second = first; second <= 6; ++second)
      names.push_back("HOP " + std::to_string(first) + "-" + std::to_string(second));
  return names;
}

} // namespace BoardLayouts
