#include "MenuScripts/MainMenuManager.h"

#include "DAL/Repositories/StatisticsRepository.h"
#include "GeneralScripts/GameSceneManager.h"
#include "StateNameController.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/Scenes.h"

using Assets::Scripts::DAL::Repositories::StatisticsRepository;

std::string MainMenuManager::MoneyText(float money) { return NumberFormat::Plain(money) + " $"; }

void MainMenuManager::ReturnToMainMenu(GameObject* mainMenuPanel) {
    if (DepthCount) DepthCount->SetActive(false);
    if (StatisticsPanel) StatisticsPanel->SetActive(false);
    GameSceneManager::ManageRestart(Scenes::Find("GameOverPanel"));
    if (mainMenuPanel) mainMenuPanel->SetActive(true);
    StateNameController::userMoney = StatisticsRepository::Instance().GetUserMoney();
    StateNameController::x2ActualUserMoney = 0.0f;
    StateNameController::playing = false;
    if (moneyText) moneyText->SetText(MoneyText(StateNameController::userMoney));
}
