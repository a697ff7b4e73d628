#pragma once
#include "DAL/Models/IMapable.h"

#include <cstdint>

namespace Assets::Scripts::DAL::Models {

// A row of table Statistics: the player's progress and settings. Held in std::shared_ptr and told apart by identity.
class Statistics : public IMapable {
public:
    std::int32_t Id = 0;
    float UserMoney = 0.0f;
    std::int32_t TotalFish = 0;
    std::int32_t CurrentTutorialStep = 0;
    bool Completed = false;
    bool ComicCompleted = false;
    bool IsMusicMuted = false;
    bool IsSoundEffectsMuted = false;
    std::int32_t PreferredLanguage = 0;

    void Map(const SqlRowReader& reader) override;
};

}  // namespace Assets::Scripts::DAL::Models
