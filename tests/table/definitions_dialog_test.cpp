// The header's Definitions button opens the glossary window with its entries, drawn offscreen into
// the build's tests folder.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "HeaderWorld.h"
#include "TableWorld.h"
#include "app/DefinitionsScreen.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "table/InGame_HeaderButtons.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

using table_world::TableWorld;

namespace {

TEST(DefinitionsDialog, TheHeaderButtonOpensTheGlossary) {
  TableWorld w;
  header_world::UseBuiltHeader(w);
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  const auto *window = ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::DEFINITIONS);
  ASSERT_FALSE(window->isOpen());

  Shiny_ButtonWithEvent *button = w.hub()->HeaderButtons->_definition;
  platform::ui::UpdateCanvases(w.world.scene());
  w.Click(platform::ui::RectOf(button->gameObject())->WorldRect().center());
  w.world.RunFor(1.5);
  ASSERT_TRUE(window->isOpen());
  EXPECT_EQ(window->modalMessage->Title, "DEFINITION");

  platform::GameObject *entries = window->ModalContainer->FindChild("Glossary")->FindChild("Entries");
  ASSERT_NE(entries, nullptr);
  const auto &definitions = velmora::app::Definitions();
  ASSERT_EQ(entries->children().size(), definitions.size());
  // Every entry is shown whole, under the one before it, and the list is longer than its window.
  float previousBottom = 0;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const auto *text = entries->children()[i]->GetComponent<platform::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find(definitions[i].term), std::string::npos);
    const platform::ui::Rect rect = platform::ui::RectOf(text->gameObject())->WorldRect();
    EXPECT_GE(rect.height, text->preferredHeight()) << definitions[i].term;
    if (i > 0) {
      EXPECT_LE(rect.yMax(), previousBottom) << definitions[i].term;
    }
    previousBottom = rect.yMin();
  }
  const auto *viewport = platform::ui::RectOf(window->ModalContainer->FindChild("Glossary"));
  EXPECT_GT(platform::ui::RectOf(entries)->rect().height, viewport->rect().height);
  w.WriteShots("definitions");

  // Wheeling down far past the end stops with the last entry whole above the list's bottom edge.
  const platform::ui::Rect view = viewport->WorldRect();
  for (int notch = 0; notch < 80; ++notch) {
    platform::render::InputEvent wheel;
    wheel.kind = platform::render::InputEvent::Wheel;
    wheel.x = view.center().x;
    wheel.y = 1080 - view.center().y;
    wheel.dy = -1;
    w.events->Queue(wheel);
    w.world.Frame();
  }
  const platform::ui::Rect last = platform::ui::RectOf(entries->children().back())->WorldRect();
  EXPECT_GE(last.yMin(), view.yMin());
  EXPECT_NEAR(platform::ui::RectOf(entries)->WorldRect().yMin(), view.yMin(), 1);
  w.WriteShots("definitions_scrolled");
}

} // namespace
