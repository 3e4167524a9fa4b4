#pragma once

#include <functional>
#include <memory>

#include "platform/core/Scene.h"

namespace aisle {
class Input;
}

// The store as a benchmark plays it: built headless from the shipped templates, with an input of
// its own, advanced one 1/60 s frame at a time as the frame loop advances it. A benchmark that
// draws loads the shipped data assets too, so the store shows what a player sees.
class BenchStore {
public:
    enum class Data { TemplatesOnly, Shipped };

    explicit BenchStore(Data data = Data::TemplatesOnly);
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    // One frame of play; `draw`, when given, renders it as the windowed frame loop does.
    void Frame(const std::function<void()>& draw = {});

    aisle::Scene& GetScene() { return scene; }

private:
    std::shared_ptr<aisle::Input> input;
    aisle::Scene scene;
};
