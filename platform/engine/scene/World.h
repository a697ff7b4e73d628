#pragma once
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Behaviour;
class Component;
class GameObject;

// Everything the running scenes own and the lifecycle bookkeeping of the frame.
// One lives inside the Application; the engine's static entry points reach it through Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Frame steps, called by the Application in order. RunStarts starts every new component that
    // is active, and those that their Starts make, so what a first frame builds is whole when it
    // is drawn; the Application runs it again after a scene load, for the new scene's first frame.
    void RunStarts();
    void RunUpdates();
    // Returns true when a scene was loaded.
    bool ProcessDestroysAndLoads();
    void BroadcastPause(bool paused);

    // Components in creation order (destroyed ones drop out at the end of the frame).
    const std::vector<std::shared_ptr<Component>>& AllComponents() const { return components_; }

    // Object and component bookkeeping.
    GameObject& NewRoot(const std::string& name);
    void AddRoot(const std::shared_ptr<GameObject>& object);
    void RemoveRoot(GameObject& object);
    void Keep(GameObject& object);
    void Attached(const std::shared_ptr<Component>& component);
    void ActivationChanged(GameObject& object, bool nowActive);
    void EnabledChanged(Component& component, bool enabled);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

    // While a template or scene is built, creation calls wait until it is complete.
    void BeginConstruction();
    void EndConstruction();

    // Routines and timed calls; the Application runs their frame step.
    Scheduler& scheduler() { return scheduler_; }
    std::size_t RunningRoutineCount() const { return scheduler_.RunningRoutineCount(); }

    // Scenes.
    void RegisterScene(int index, const std::string& name, Scenes::Builder builder);
    void RequestLoad(int index);
    void LoadNow(int index);
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;
    const std::vector<std::shared_ptr<GameObject>>& SceneRoots() const { return sceneRoots_; }
    const std::vector<std::shared_ptr<GameObject>>& KeptRoots() const { return keptRoots_; }

private:
    // One pass over the queue; how many started.
    int RunStartPass();
    struct SceneEntry {
        std::string name;
        Scenes::Builder builder;
    };

    void CreateAndEnable(Component& component);
    void DisableComponent(Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    void CompactComponents();
    std::vector<std::shared_ptr<GameObject>>& RootListOf(GameObject& object);

    static World* current_;

    std::vector<std::shared_ptr<GameObject>> sceneRoots_;
    std::vector<std::shared_ptr<GameObject>> keptRoots_;
    std::vector<std::shared_ptr<Component>> components_;
    bool updating_ = false;
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<std::weak_ptr<Component>> pendingCreation_;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    int constructionDepth_ = 0;
    bool componentsDirty_ = false;

    Scheduler scheduler_;

    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingLoad_ = -1;
};
