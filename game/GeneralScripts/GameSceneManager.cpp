/*
 * Carries out what the buttons ask for and resets the scene between dives. restartGame sets the
 * flags for a new dive and then runs ManageRestart, which restores the scene's objects, empties
 * the hook and the "Content" list, hides the result panel and resets the dive's state. Objects are
 * looked up by name at each call, and one that is missing is skipped without an error, so renaming
 * an object in the scene silently drops its step.
 */
#include "GeneralScripts/GameSceneManager.h"

#include "Core/CurrentGameState.h"
#include "MonetizationScripts/AdsManager.h"
#include "engine/base/Log.h"
#include "StateNameController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

#include <vector>

using Assets::Scripts::Core::CurrentGameState;

namespace {
void SetSortingOrder(const std::string& name, int order) {
    GameObject* object = Scenes::Find(name);
    if (!object) return;
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sortingOrder = order;
}

// A null tag destroys all direct children. The forward walk relies on Destroy leaving the child
// list unchanged during the loop: were a child removed at once, the next would slide into its
// index and be skipped.
void DestroyChildren(GameObject& parent, const char* withTag) {
    Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!withTag || child.CompareTag(withTag)) Destroy(child);
    }
}
}  // namespace

void GameSceneManager::openPanel(GameObject* panel) {
    if (panel) panel->SetActive(true);
}

void GameSceneManager::closeGameObjectNonStatic(GameObject* panel) { closePanel(panel); }

void GameSceneManager::closePanel(GameObject* panel) {
    if (panel) panel->SetActive(false);
}

void GameSceneManager::changeScene(int targetScene) { Scenes::Load(targetScene); }

// The flags are set here because ManageRestart also serves the other exits from the result panel.
void GameSceneManager::restartGame(GameObject* gameOverPanel) {
    StateNameController::disableFishing = false;
    StateNameController::endGameButtonTriggered = false;
    StateNameController::gameStarted = true;
    StateNameController::x2ActualUserMoney = 0.0f;
    ManageRestart(gameOverPanel);
}

void GameSceneManager::ShowAd() {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowRewarded();
        return;
    }
    Log::Warning("AdsManager is not initialized");
}

void GameSceneManager::ManageRestart(GameObject* gameOverPanel) {
    // The waves may be hidden at this point, hence the search that includes inactive objects.
    if (GameObject* waves = SearchInactiveGameObject("BoatWaves")) waves->SetActive(true);
    SetSortingOrder("ThoughtManager", 2);
    SetSortingOrder("BoatManager", 1);
    RemoveFishesFromHook();
    if (GameObject* content = Scenes::Find("Content")) DestroyChildren(*content, nullptr);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    CurrentGameState::ResetStateValues();
}

// Only children tagged "CaughtFish" go; whatever else hangs on the hook stays.
void GameSceneManager::RemoveFishesFromHook() {
    GameObject* hook = Scenes::Find("Hook");
    if (!hook) return;
    DestroyChildren(*hook, "CaughtFish");
}

GameObject* GameSceneManager::SearchInactiveGameObject(const std::string& name) {
    for (GameObject* root : Scenes::Roots())
        if (Transform* found = SearchInChildren(root->transform(), name)) return &found->gameObject();
    return nullptr;
}

// Tests the parent itself before its children, so with several objects of one name the first in
// depth-first order wins, even over one nearer the root in a later branch.
Transform* GameSceneManager::SearchInChildren(Transform& parent, const std::string& name) {
    if (parent.gameObject().name() == name) return &parent;
    for (int i = 0; i < parent.childCount(); ++i)
        if (Transform* found = SearchInChildren(*parent.GetChild(i), name)) return found;
    return nullptr;
}
