#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace aisle {

// The developer keys, on in every build: 1 on the main row adds 100 to the store's money, C
// brings one test customer (C also crouches the player).
class CheatCode : public Component {
public:
    static constexpr std::int64_t kMoney = 10000;  // cents

    void OnUpdate() override;
};

}  // namespace aisle
