#pragma once
// The controls of the table creation and settings screen: a tab bar over eight section panels, with
// the scene's value lists on the sliders.

class InMenu_TableSettings_Controller;
namespace platform {
class GameObject;
}

// Builds the tab bar and the eight sections inside `parent` (width x height) and links the handlers.
InMenu_TableSettings_Controller *BuildTableSettingsSections(platform::GameObject *parent, float width, float height);

class ApiManager;
class GameMenu_Content_Controller;
class TableSettings;

// Puts the screen into the new-table dialog under `canvas`: the sections, the title, the warning line, the busy
// overlay and the Create, Save and Play buttons.
void WireTableSettingsScreen(TableSettings *screen, ApiManager *api, GameMenu_Content_Controller *lobby,
                             platform::GameObject *canvas);
