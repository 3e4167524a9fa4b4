#pragma once

#include <cstdint>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

namespace aisle {

// The developer keys, on in every build: 1 on the main row adds 100 to the store's money, C
// brings one test customer (C also crouches the player). The keys only tell; the store's content
// wires them to the money and the spawner.
class CheatCode : public Component {
public:
    static constexpr std::int64_t kMoney = 10000;  // cents

    // In that order when both keys go down in one frame.
    CallbackList<> OnAddMoney;
    CallbackList<> OnTestCustomer;

    void OnUpdate() override;
};

}  // namespace aisle
