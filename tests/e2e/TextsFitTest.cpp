/*
 * Takes the main scene, the purchase dialog, the shop, the book and a deep dive through each
 * available language and checks that their texts fit. Each test prepares its screen, then hands
 * InEachLanguage a lambda that sets the values the screen needs and calls ExpectEveryTextFits.
 * That check works on the live object tree: it switches hidden UI on, lays it out, measures the
 * labels and switches the same objects off again, so it can run many times on one scene. Long
 * values belong inside the lambda, after the language change, because a label that follows the
 * language may be rewritten by it.
 */
#include "Core/Book/PopupManager.h"
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "MenuScripts/MainMenuManager.h"
#include "Scenes/MainSceneUi.h"
#include "Scenes/ShopScene.h"
#include "e2e/DiveFixture.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiLayout.h"
#include "localization/LocalizationService.h"
#include "purchasing/PurchaseService.h"
#include "support/ShopSceneFixture.h"

#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Assets::Scripts::DAL::Repositories::FishRepository;
using Assets::Scripts::DAL::Repositories::TreasureRepository;

namespace {
// More money than anyone saves up, with cents: the longest money any label shows.
constexpr float kLongestMoney = 1999999.5f;
// Every creature of a full hook at the best price, and every treasure.
constexpr int kLongestDiveMoney = 21 * 80 + 122750;

// Every label of every screen and panel, in each language, laid out with the longest values it can
// show: none may be wider than its box (or, wrapped, taller), nor drawn past the screen's edge.
class TextsFitTest : public ShopSceneFixture<DiveFixture> {
protected:
    void SetUp() override {
        ShopSceneFixture<DiveFixture>::SetUp();
        // Every creature and treasure caught many times, so the book names them all.
        SQLite::Database file(DatabaseFile(), SQLite::OPEN_READWRITE);
        // No WHERE clause, so each row counts as caught, and the counts have five digits. The file
        // is opened without the create flag: if it is missing, the constructor throws instead of
        // making an empty database.
        file.exec("UPDATE Fish SET WasCaught = 1, FishCount = 99999");
        file.exec("UPDATE Treasure SET WasCaught = 1, TreasureCount = 99999");
    }
    LocalizationService& Service() { return *app->GetSystem<LocalizationService>(); }
    // A label of what the platform shows over the game, kept across scenes.
    static std::string KeptText(const std::string& root, const std::string& label) {
        // The first kept root of that name which also has the label wins, and inactive texts count
        // too. When nothing matches, the test is marked failed but goes on with an empty string.
        for (GameObject* kept : Scenes::KeptRoots())
            if (kept->name() == root)
                if (Transform* found = kept->transform().Find(label))
                    return found->gameObject().GetComponentInChildren<Text>(true)->text();
        ADD_FAILURE() << "no " << root << "/" << label;
        return "";
    }

    // Each language in turn, with the values set again after the labels followed it.
    void InEachLanguage(const std::function<void(const std::string&)>& check) {
        // The step between the change and the check gives the labels a frame to follow the new
        // language. The last locale stays selected when the loop ends.
        for (int locale = 0; locale < static_cast<int>(Service().AvailableLocales().size()); ++locale) {
            Service().SetSelectedLocale(locale);
            Step();
            check(Service().SelectedLocale().code);
        }
    }

    // The ASSERTs return from this helper only. A missing object fails the test, yet the caller
    // carries on with its next label.
    static void SetText(const std::string& object, const std::string& text) {
        GameObject* found = Named(object);
        ASSERT_NE(found, nullptr) << object;
        Text* label = found->GetComponentInChildren<Text>(true);
        ASSERT_NE(label, nullptr) << object;
        label->SetText(text);
    }

    // Shows every hidden part of the UI, lays it all out and reports each text that does not fit.
    void ExpectEveryTextFits(const std::string& where) {
        // Holds just the objects switched on here, parents before children, so that the end of the
        // method can put back exactly those and leave alone what was already active.
        std::vector<GameObject*> shown;
        std::vector<GameObject*> all;
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            all.push_back(&o);
            // The parent is switched on before its children are walked. An inactive object without
            // a UiRect stays off, and the labels below it are skipped later by activeInHierarchy.
            if (o.GetComponent<UiRect>() && !o.activeSelf()) {
                o.SetActive(true);
                shown.push_back(&o);
            }
            for (auto& child : o.children()) walk(*child);
        };
        for (GameObject* root : Scenes::Roots()) walk(*root);
        for (GameObject* root : Scenes::KeptRoots()) walk(*root);
        // Placements are read below, so the layout has to run after the last hidden object is
        // switched on.
        UiLayout::RefreshAll();
        int checked = 0;
        for (GameObject* object : all) {
            Text* text = object->GetComponent<Text>();
            if (!text || !object->activeInHierarchy() || text->text().empty()) continue;
            // The character list and the vertices used below come from the mesh, so it is brought
            // up to date first.
            text->EnsureMesh();
            ++checked;
            const UiPlacement& place = text->placement();
            // Half a unit of slack absorbs rounding: a box 200 wide accepts text up to 200.5.
            const glm::vec2 room = place.rect.size() + glm::vec2(0.5f);
            const glm::vec2 size = text->preferredSize();
            const std::string what = where + ": \"" + text->text() + "\" in " + Path(*object);
            EXPECT_LE(size.x, room.x) << what << " is wider than its box";
            // Only wrapped text is held to the height of its box; a single line is judged by its
            // width alone.
            if (text->wrap()) {
                EXPECT_LE(size.y, room.y) << what << " is taller than its box";
            }
            // Text in a masked list may lie beyond the screen until it is scrolled into view, so
            // only the box checks above apply to it.
            if (UnderAMask(*object)) continue;
            for (const Text::CharacterInfo& c : text->characters()) {
                if (!c.isVisible) continue;
                // Each visible character owns four consecutive vertices starting at vertexIndex,
                // the corners of its quad.
                for (int k = 0; k < 4; ++k) {
                    const glm::vec3& v = text->mesh().vertices[static_cast<std::size_t>(c.vertexIndex + k)];
                    // Vertices are relative to the label, so they are converted before being
                    // compared with the 720 by 1280 canvas, again with half a unit of slack.
                    const glm::vec2 at = place.LocalToCanvas({v.x, v.y});
                    EXPECT_TRUE(at.x >= -0.5f && at.x <= 720.5f && at.y >= -0.5f && at.y <= 1280.5f)
                        << what << " runs past the screen's edge at " << at.x << ", " << at.y;
                    // One report sideways is enough for a character. The break leaves the corner
                    // loop only, so the next character is still tested.
                    if (at.x < -0.5f || at.x > 720.5f) break;
                }
            }
        }
        // Without this, a scene that failed to show its labels would pass with nothing measured;
        // at least 11 texts are required.
        EXPECT_GT(checked, 10) << where;
        // Runs backwards so that children go off before their parents, the reverse of how they
        // were switched on. The layout is then refreshed for the restored state.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(false);
        UiLayout::RefreshAll();
    }

    // The search starts at the parent, so a mask on the object itself does not count.
    static bool UnderAMask(GameObject& object) {
        for (GameObject* o = object.parentObject(); o; o = o->parentObject())
            if (o->GetComponent<RectMask>()) return true;
        return false;
    }
    // Grows from the leaf towards the root: "Text", then "Box/Text", then "Panel/Box/Text".
    static std::string Path(GameObject& object) {
        std::string path = object.name();
        for (GameObject* o = object.parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
        return path;
    }
};
}  // namespace

TEST_F(TextsFitTest, TheMainSceneItsDiveAndEveryPanel) {
    // A result panel listing a full hook and a treasure, and a treasure's own small panel.
    std::shared_ptr<FishRecord> fish;
    // Strictly greater, so among equal prices the first row stays.
    for (auto& row : FishRepository::Instance().GetFishes())
        if (!fish || row->Price > fish->Price) fish = row;
    auto treasure = TreasureRow("PoseidonsTridentName");
    // The priciest creature 21 times: one row with the longest count and price.
    for (int i = 0; i < 21; ++i) Assets::Scripts::Core::CurrentGameState::fishesCaugth.push_back(fish);
    Assets::Scripts::Core::CurrentGameState::treasuresCaugth.push_back(treasure);
    // The caught lists are filled before this call, so the panel has its rows to show. The sum
    // passed is 21 * 80 + 122750 = 124430.
    contacts->ShowGameOverPanel(static_cast<float>(kLongestDiveMoney));
    // Created once and reused for all languages; only its text is set anew in each.
    GameObject& panel = Instantiate(MainSceneUi::TreasurePanel(), &Named("TreasurePanels")->transform());
    InEachLanguage([&](const std::string& language) {
        SetText("userMoney", MainMenuManager::MoneyText(kLongestMoney));
        SetText("FishesCount", "21/21");
        SetText("DepthCount", "1500m");
        // Twice the dive's money, as after doubling: 2 * 124430 gives "+ 248860$".
        SetText("moneyText", "+ " + std::to_string(2 * kLongestDiveMoney) + "$");
        // The longest treasure name of this language over the best price.
        std::string longest;
        // The search starts from an empty string in each language, so a long name from the
        // previous one does not carry over. Length here is std::string's size, which counts bytes.
        for (auto& row : TreasureRepository::Instance().GetTreasures()) {
            const std::string name = Service().GetLocalizedString("Treasures", row->Name);
            if (name.size() > longest.size()) longest = name;
        }
        panel.transform().Find("TreasureMoney")->gameObject().GetComponent<Text>()->SetText(longest + "\n120000$");
        ExpectEveryTextFits("main scene in " + language);
        ASSERT_TRUE(Screenshot::Save("texts_main_" + language + ".png"));
        // Opened only for its picture: the check above has already measured this panel by
        // switching it on itself. It is closed again before the next language.
        Named("DonationsPanel")->SetActive(true);
        Step();
        ASSERT_TRUE(Screenshot::Save("texts_donations_" + language + ".png"));
        Named("DonationsPanel")->SetActive(false);
    });
}

TEST_F(TextsFitTest, ThePurchaseDialog) {
    // With no preset answer the service keeps asking until Answer is called, which leaves the
    // dialog open long enough to be measured.
    app->GetSystem<PurchaseService>()->options.answer.reset();
    InEachLanguage([&](const std::string& language) {
        Named("DonationsPanel")->SetActive(true);
        for (const char* product : {"donation.small", "donation.medium", "donation.large"}) {
            Named("DonationsPanel")
                ->transform()
                .Find(std::string("Panel/") + product)
                ->gameObject()
                .GetComponent<Button>()
                ->onClick.Invoke();
            Step(2);
            ASSERT_TRUE(app->GetSystem<PurchaseService>()->IsAsking()) << product;
            // The product by its name in the player's language, with its price; the dialog's own
            // words from the tables too.
            const std::string question = KeptText("PurchaseDialog", "Question");
            // Maps the product id to its key in the UI table, "donation.medium" to
            // "DonationMedium" for instance. The last branch takes whatever is left, so a new
            // product in the list above needs its own case here.
            const std::string entry = std::string(product) == "donation.small"    ? "DonationSmall"
                                      : std::string(product) == "donation.medium" ? "DonationMedium"
                                                                                  : "DonationLarge";
            EXPECT_NE(question.find(Service().GetLocalizedString("UI", entry)), std::string::npos) << question;
            EXPECT_EQ(question.find(product), std::string::npos) << "no raw product id: " << question;
            EXPECT_NE(question.find("US$"), std::string::npos) << question;
            EXPECT_EQ(KeptText("PurchaseDialog", "Title"), Service().GetLocalizedString("UI", "PurchaseConfirmTitle"));
            EXPECT_EQ(KeptText("PurchaseDialog", "Cancel"), Service().GetLocalizedString("UI", "ButtonCancel"));
            ExpectEveryTextFits(std::string("purchase dialog for ") + product + " in " + language);
            ASSERT_TRUE(Screenshot::Save("texts_purchase_" + language + ".png"));
            // Declines the purchase, so this question is over before the next product asks its own
            // and no donation is paid.
            app->GetSystem<PurchaseService>()->Answer(false);
            Step(2);
            Named("DonationsPanel")->SetActive(true);
        }
        Named("DonationsPanel")->SetActive(false);
    });
}

TEST_F(TextsFitTest, TheShopAtEveryLineLengthAndCapacityItSells) {
    OpenShop();
    SetMoney(kLongestMoney);
    InEachLanguage([&](const std::string& language) {
        shop->moneyText->SetText(ShopManager::MoneyText(kLongestMoney));
        // Lengths are stored as negative depths: step 0 gives -75 and step 15 gives -(75 + 95 *
        // 15) = -1500. Capacity runs 1, 3, 5 and so on; step 15 would make 31, so it is held at
        // kMaxHookCapacity.
        for (int step = 0; step <= 15; ++step) {
            StateNameController::lineLength = -(75.0f + 95.0f * static_cast<float>(step));
            StateNameController::hookCapacity = std::min(1 + 2 * step, ShopScene::kMaxHookCapacity);
            // The state was written directly, without a purchase, so both buttons have to be told
            // to show it.
            shop->updateLineButton();
            shop->updateHookCapacityButton();
            ExpectEveryTextFits("shop at " + std::to_string(-StateNameController::lineLength) + " m in " + language);
        }
        // Every card's button in each of its words.
        for (const std::string& word : {ShopManager::Word("ShopSelect", "Select"),
                                        ShopManager::Word("ShopSelected", "Selected"), std::string("18000")}) {
            // The word is put on the cards directly, whatever state each is in, so the narrowest
            // button meets the longest word without buying anything. "18000" takes the place of a
            // price.
            for (const char* list : {"BoatContent", "HookContent"})
                for (auto& card : Named(list)->children())
                    card->GetComponentInChildren<Button>(true)
                        ->gameObject()
                        .GetComponentInChildren<Text>(true)
                        ->SetText(word);
            ExpectEveryTextFits("shop cards reading " + word + " in " + language);
        }
        ASSERT_TRUE(Screenshot::Save("texts_shop_" + language + ".png"));
    });
}

TEST_F(TextsFitTest, TheBookAndItsPopupForEveryCreatureAndTreasure) {
    // Both refer to the main scene, which the tap below leaves for the book, so the fixture lets
    // go of them first.
    hook = nullptr;
    contacts = nullptr;
    Tap("BookButton");
    Step(2);
    ASSERT_EQ(Scenes::ActiveIndex(), SceneRegistry::kBookScene);
    InEachLanguage([&](const std::string& language) {
        ExpectEveryTextFits("book in " + language);
        // Fetched only once the book scene is active. The ASSERT returns from the lambda alone, so
        // the next language would still be tried.
        PopupManager* popup = PopupManager::Instance.Get();
        ASSERT_NE(popup, nullptr);
        for (auto& row : FishRepository::Instance().GetFishes()) {
            // One popup follows another without a close between them, each row replacing the last.
            // ClosePopup runs once, after the picture, so the next language starts with the popup
            // closed.
            popup->ShowPopup(row);
            ExpectEveryTextFits("book popup of " + row->Name + " in " + language);
        }
        for (auto& row : TreasureRepository::Instance().GetTreasures()) {
            popup->ShowPopup(row);
            ExpectEveryTextFits("book popup of " + row->Name + " in " + language);
        }
        ASSERT_TRUE(Screenshot::Save("texts_book_popup_" + language + ".png"));
        popup->ClosePopup();
    });
}

TEST_F(TextsFitTest, ADiveAtTheEndOfTheLongestLine) {
    // Line and capacity are stored before LoadScene so that the newly loaded scene starts with
    // them. The length is negative because depth runs down the y axis.
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository::Instance().UpdateLineLength(
        -ShopScene::kMaxLineLength);
    Assets::Scripts::DAL::Repositories::CurrentEquipmentRepository::Instance().UpdateHookCapacity(21);
    LoadScene();
    // The load builds the scene anew, so the camera has to be looked up again before it is moved
    // below.
    camera = Camera::main();
    // A creature or treasure met on the way down could otherwise end the dive before the depth is
    // read.
    IgnoreContacts();
    StartDive();
    input->TouchDown(1, {360.0f, 900.0f});
    Step();
    // Skips most of the descent: on a 1500 m line the hook starts at -1490 and the camera at
    // -1493, and the 90 steps below cover the last ten metres.
    hook->transform().SetPosition({0.0f, -ShopScene::kMaxLineLength + 10.0f, 0.0f});
    camera->transform().SetPosition({0.0f, -ShopScene::kMaxLineLength + 7.0f, -10.0f});
    Step(30 * 3);
    InEachLanguage([&](const std::string& language) {
        // The label must still read the full depth after each language change, which also proves
        // that the hook has reached the end of the line.
        EXPECT_EQ(Named("DepthCount")->GetComponentInChildren<Text>(true)->text(), "1500m");
        ASSERT_TRUE(Screenshot::Save("texts_dive_1500m_" + language + ".png"));
        ExpectEveryTextFits("a dive at 1500 m in " + language);
    });
    // The finger stays down through all the languages, as InEachLanguage steps a frame for each
    // and the depth must not change meanwhile.
    input->TouchUp(1, {360.0f, 900.0f});
}
