#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Customer;
class CustomerLinePoint;

// The queue at the register: a fixed row of places, place 0 at the register. A customer claims
// the lowest free place after shopping and moves up one place at every sale ahead of it.
class CustomersLine : public Component {
public:
    struct Settings {
        std::vector<Handle<CustomerLinePoint>> linePoints;  // in queue order
    };

    CustomersLine() = default;
    explicit CustomersLine(Settings settings);

    const std::vector<Handle<CustomerLinePoint>>& LinePoints() const { return linePoints; }

    void OnStarted() override;

    // The lowest free place, or nothing when the queue is full.
    CustomerLinePoint* GetLastFreePoint() const;
    bool IsLineToLong() const;
    CustomerLinePoint* GetNextLinePoint(int id) const;
    void OccypyPoint(CustomerLinePoint& point, Customer& customer);
    void FreePoint(CustomerLinePoint& point);
    void FreeFirstPoint();
    // A sale was booked: everyone behind place 0 moves up one place.
    void ShiftOrder();
    // A customer gives up its place before reaching the register: everyone behind it moves up.
    void Leave(CustomerLinePoint& point);

private:
    // The lowest free place, or nothing, without the full-queue log line.
    CustomerLinePoint* FirstFreePoint() const;
    void MoveUpFrom(int first);

    std::vector<Handle<CustomerLinePoint>> linePoints;
    CallbackList<>::Subscription saleBooked;
};

}  // namespace aisle
