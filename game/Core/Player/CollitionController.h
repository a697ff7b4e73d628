#pragma once
#include "DAL/Models/Trap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <memory>

class BoxCollider;
class MainMenuManager;
class TrapController;

// On the hook: decides what a touch with a creature, a trap or a treasure does, reads the keys that
// end a dive or start trap effects, and ends the dive: payment, haul-up and the result panel.
class CollitionController : public Behaviour {
public:
    // Taken on the first frame.
    Ref<TrapController> trapController;
    Ref<MainMenuManager> mainMenuManager;

    // Scene settings: the result panel and what it hides.
    Ref<GameObject> gameOverPanel;
    Ref<GameObject> statisticsPanel;
    Ref<GameObject> boatWaves;
    Ref<GameObject> thougthsManager;
    Ref<GameObject> boatManager;
    Ref<Text> coinText;
    // Shown in place of the total when the dive's catch could not be saved, and the offer to
    // double the dive's money, hidden then: a dive that was not paid is not paid twice either.
    Ref<GameObject> saveFailedNotice;
    Ref<GameObject> doubleMoneyButton;
    // One result row: child 0 carries an image, child 1 a text.
    Template ObjectOnGameOverPanel;
    // The small panel of a collected treasure, with a "TreasureMoney" child that holds its text.
    Template treasureInfoPrefabPanel;
    // The UI parent of the treasure panels.
    Ref<GameObject> canvasParent;
    // Between treasure panels shown at the same time, in canvas units.
    static constexpr float yOffsetStep = -150.0f;
    int activeTreasurePanels = 0;
    Ref<GameObject> MainMenuPanel;
    Ref<GameObject> EndGamePanel;
    std::shared_ptr<AudioClip> BubbleSound;
    std::shared_ptr<AudioClip> BrokenToolSound;
    std::shared_ptr<AudioClip> CoinSound;
    std::shared_ptr<AudioClip> FishLineSoundExtended;
    // Taken on the first frame.
    Ref<AudioSource> audioController;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(BoxCollider& other) override;

    // Bound to the end button of the dive.
    void InvokeFinishGame();
    void SimulateTrapByKey(int effectId);
    void ManageFishTriggered(BoxCollider& other);
    void ManageTrapTriggered(BoxCollider& other);
    void ManageTreasureTriggered(BoxCollider& other);
    // Creatures hanging on the hook.
    int FishCount() const;
    Routine DestroyPanelAfterSeconds(Ref<GameObject> panel, float seconds);

    // Ends the running dive once; nothing while no dive runs.
    void FinishGame();
    Routine MoveHookGradually(float targetYPosition, float duration, float money);
    void ShowGameOverPanel(float money);
    Routine ShowEndGameWithDelay();

private:
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    bool HookIsFull() const;
    // The effect a trap names, with its bookkeeping and the pile-up test; false when its rows are missing.
    bool StartTrapEffect(const std::shared_ptr<Assets::Scripts::DAL::Models::Trap>& record, bool simulated);
    void ShowTreasurePanel(const std::string& name, float price);
    void AddResultRow(GameObject& content, const std::string& imagePath, int count, float price);
    // The last dive's end could not be saved: nothing of it was paid.
    bool catchUnsaved_ = false;
};
