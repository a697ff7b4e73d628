#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <vector>

// The intro comic's pages, one at a time: a tap turns the page, the last one offers Continue.
class ComicPages : public Behaviour {
public:
    std::vector<Ref<GameObject>> pages;
    Ref<GameObject> continueButton;
    Ref<GameObject> tapHint;

    void OnEnable() override { Show(0); }
    void Next() { Show(current_ + 1); }
    int current() const { return current_; }

private:
    void Show(int page);
    int current_ = 0;
};
