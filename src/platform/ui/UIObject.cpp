/*
 * Creates a game object in the parent's scene, or the current one without a parent, and adds the
 * rect transform before handing it out, so RectOf works on the result.
 */
#include "platform/ui/UIObject.h"

#include "platform/scene/Scene.h"

namespace platform::ui {

GameObject *CreateUIObject(std::string name, GameObject *parent) {
  Scene *scene = parent ? &parent->scene() : Scene::Current();
  if (!scene)
    return nullptr;
  return CreateUIObject(*scene, std::move(name), parent);
}

GameObject *CreateUIObject(Scene &scene, std::string name, GameObject *parent) {
  GameObject *object = scene.CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

} // namespace platform::ui
