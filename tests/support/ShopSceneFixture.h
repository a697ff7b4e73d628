#pragma once
#include "DAL/Models/HookInfo.h"
#include "DAL/Models/ShipInfo.h"
#include "DAL/Repositories/StatisticsRepository.h"
#include "StateNameController.h"
#include "MenuScripts/ShopScripts/ShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MainSceneFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <string>

// The real shop as a player reaches it: the main scene's menu reads the save on its first frame,
// then its Shop button loads the shop, whose first frame builds the cards.
template <typename Base = MainSceneFixture>
class ShopSceneFixture : public Base {
protected:
    // The menu's Shop button, then the shop's first frame and the cards' own.
    void OpenShop() {
        GameObject* button = Scenes::Find("ShopButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->Press();
        this->Step(3);
        ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kShopScene);
        shop = Scenes::FindObjectOfType<ShopManager>();
        ASSERT_TRUE(shop);
    }

    // A card of the list under "BoatContent" or "HookContent", by its row's id.
    static GameObject* Card(const std::string& content, int id) {
        GameObject* list = Scenes::Find(content);
        if (!list) return nullptr;
        for (auto& child : list->children()) {
            if (auto* ship = child->GetComponent<ShipInfo>(); ship && ship->Id() == id) return child.get();
            if (auto* hook = child->GetComponent<HookInfo>(); hook && hook->Id() == id) return child.get();
        }
        return nullptr;
    }
    static GameObject* ShipCard(int id) { return Card("BoatContent", id); }
    static GameObject* HookCard(int id) { return Card("HookContent", id); }
    static Button& ButtonOf(GameObject* card) { return *card->GetComponentInChildren<Button>(true); }
    static std::string LabelOf(GameObject* card) {
        return ButtonOf(card).gameObject().GetComponentInChildren<Text>(true)->text();
    }
    static Color ColorOf(GameObject* card) { return ButtonOf(card).gameObject().GetComponent<Image>()->color; }
    static std::string TextOf(const Ref<Text>& label) { return label ? label->text() : "<none>"; }
    // The same money in memory and in the save, as the menu leaves them.
    static void SetMoney(float money) {
        auto& statistics = Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance();
        statistics.UpdateUserMoney(money - statistics.GetUserMoney());
        StateNameController::userMoney = money;
    }
    static float StoredMoney() {
        return Assets::Scripts::DAL::Repositories::StatisticsRepository::Instance().GetUserMoney();
    }
    // The item's bought flag as the file holds it.
    static bool Owned(const std::string& table, int id) {
        SQLite::Database file(Base::DatabaseFile(), SQLite::OPEN_READONLY);
        SQLite::Statement query(file, "SELECT IsBought FROM " + table + " WHERE Id = @id");
        query.bind("@id", id);
        return query.executeStep() && query.getColumn(0).getInt() == 1;
    }
    static bool PopUpShown() {
        GameObject* popup = MainSceneFixture::Named("NoMoneyPopUp");
        return popup && popup->activeInHierarchy();
    }

    Ref<ShopManager> shop;
};
