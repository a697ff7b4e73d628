#pragma once
#include "DAL/Repositories/FishRepository.h"
#include "DAL/Repositories/TreasureRepository.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"

// The book of catches: on its first frame one row per creature and per treasure, on two pages
// that the page buttons swap inside one scroll view.
class BookController : public Behaviour {
public:
    // Scene settings.
    Ref<GameObject> fishContainer;
    Ref<GameObject> treasureContainer;
    Template bookObject;
    // The page buttons; they call the Show operations, nothing here reads them.
    Ref<GameObject> fishButton;
    Ref<GameObject> treasureButton;
    Ref<ScrollView> scrollRect;

    // Set on creation.
    Assets::Scripts::DAL::Repositories::FishRepository* _fishRepository = nullptr;
    Assets::Scripts::DAL::Repositories::TreasureRepository* _treasureRepository = nullptr;

    void OnCreate() override;
    // Reads the catches as they are now: the book is built afresh each time its scene loads.
    void Start() override;

    void LoadFishes();
    void LoadTreasures();
    // Bound to the page buttons; the page put away goes back to its start.
    void ShowFishContainer();
    void ShowTreasureContainer();

private:
    // Makes `shown` the scroll view's content, and hides `hidden` scrolled back to its top.
    void ShowPage(const Ref<GameObject>& shown, const Ref<GameObject>& hidden);
};
