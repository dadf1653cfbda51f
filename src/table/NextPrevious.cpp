/*
 * Steps an index within the page list and swaps the parent's first child for that page.
 */
#include "table/NextPrevious.h"

#include "platform/scene/Scene.h"

void NextPrevious::BtnNext() {
  if (i + 1 >= static_cast<int>(pages.size()))
    return;
  ++i;
  ShowPage();
}

void NextPrevious::BtnPrev() {
  if (i <= 0 || i > static_cast<int>(pages.size()))
    return;
  --i;
  ShowPage();
}

void NextPrevious::ShowPage() {
  if (parent == nullptr)
    return;
  if (!parent->children().empty())
    platform::Destroy(parent->children().front());
  if (platform::GameObject *page = platform::Instantiate(pages[static_cast<std::size_t>(i)], parent)) {
    page->SetParent(parent);
    // The page has to stay first, since the next ShowPage destroys whatever child stands there.
    page->SetAsFirstSibling();
  }
}
