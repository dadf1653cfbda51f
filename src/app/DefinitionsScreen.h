#pragma once
// The glossary in the DEFINITIONS window: every term, bet and header counter of the table, one
// entry under another in a scrolling list. The header's Definitions button opens it.

#include <string>
#include <vector>

#include "app/TableScreen.h"
#include "ui/ModalScene.h"

namespace velmora::app {

struct Definition {
  std::string term;
  std::string meaning;
};

// The entries in the order the window lists them.
const std::vector<Definition> &Definitions();

void BuildDefinitions(TableScreen &screen, const ModalScene &dialogs);

} // namespace velmora::app
