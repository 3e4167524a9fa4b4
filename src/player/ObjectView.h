#pragma once

#include <string>

#include "platform/core/Component.h"

namespace aisle {

class ObjectData;

// One pose of the player's hands: where a carried object of one kind sits in view.
class ObjectView : public Component {
public:
    explicit ObjectView(const ObjectData* info) : info(info) {}

    const ObjectData* Info() const { return info; }
    // The kind's name; empty for a pose without a kind.
    const std::string& UniqueName() const;
    void Show(bool show);

private:
    const ObjectData* info;  // data assets live for the run
};

}  // namespace aisle
