#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;

// The box a brand-new store starts with: shown only while the save has never recorded a start,
// and the start recorded at every start.
class TempTutorial : public Component {
public:
    static constexpr const char* kFirstStartKey = "first_start";

    explicit TempTutorial(Handle<GameObject> box = {});

    GameObject* Box() const { return box.Get(); }

    void OnStarted() override;

private:
    bool isFisrtStart = false;
    Handle<GameObject> box;
};

}  // namespace aisle
