#pragma once

#include <functional>

namespace sb {

class Component;
class GameObject;

// Engine side of World: the frame's phases, the application's pause, and the bookkeeping that
// objects and components report to.
class WorldFrame {
  public:
    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunPostRender();
    static void EndOfFrame();  // destructions, then a pending scene switch
    static void SetApplicationPaused(bool paused);
    static void ForEachActiveComponent(const std::function<void(Component*)>& fn);
    static void Shutdown();

    static void OnComponentAdded(Component* c);
    static void OnActivated(GameObject* o);
    static void OnDeactivated(GameObject* o);
    static void OnComponentEnabledChanged(Component* c);
    static void OnComponentGone(Component* c);
    // Something in the trees changed that any kept list may see (a scene came or went).
    static void OnStructureChanged();
    // A tree moved: the lists of the kinds in it change order.
    static void OnTreeMoved(const GameObject* root);
};

}  // namespace sb
