#include "customers/CustomersLine.h"

#include "checkout/CashMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {

CustomersLine::CustomersLine(Settings settings) : linePoints(std::move(settings.linePoints)) {}

void CustomersLine::OnStarted() {
    for (std::size_t index = 0; index < linePoints.size(); ++index) {
        if (CustomerLinePoint* point = linePoints[index].Get()) {
            point->SetID(static_cast<int>(index));
        }
    }
    Supermarket* store = Supermarket::Instance(GetScene());
    if (CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr) {
        const Handle<CustomersLine> line(*this);
        // A booked sale frees the register's place, and the queue moves up.
        saleBooked = register_->OnConfirmChange.Subscribe([line] {
            if (CustomersLine* live = line.Get()) {
                live->FreeFirstPoint();
                live->ShiftOrder();
            }
        });
    }
}

CustomerLinePoint* CustomersLine::FirstFreePoint() const {
    for (const Handle<CustomerLinePoint>& handle : linePoints) {
        CustomerLinePoint* point = handle.Get();
        if (point != nullptr && !point->IsOccupied()) {
            return point;
        }
    }
    return nullptr;
}

CustomerLinePoint* CustomersLine::GetLastFreePoint() const {
    CustomerLinePoint* point = FirstFreePoint();
    if (point == nullptr) {
        Log::Info("Слишком большая очередь");
    }
    return point;
}

bool CustomersLine::IsLineToLong() const {
    return FirstFreePoint() == nullptr;
}

CustomerLinePoint* CustomersLine::GetNextLinePoint(int id) const {
    const int index = id - 1;
    if (index < 0 || index >= static_cast<int>(linePoints.size())) {
        return nullptr;
    }
    return linePoints[static_cast<std::size_t>(index)].Get();
}

void CustomersLine::OccypyPoint(CustomerLinePoint& point, Customer& customer) {
    point.Occupy(customer);
}

void CustomersLine::FreePoint(CustomerLinePoint& point) {
    point.Free();
}

void CustomersLine::FreeFirstPoint() {
    if (!linePoints.empty()) {
        if (CustomerLinePoint* first = linePoints.front().Get()) {
            first->Free();
        }
    }
}

void CustomersLine::ShiftOrder() {
    MoveUpFrom(1);
}

void CustomersLine::Leave(CustomerLinePoint& point) {
    point.Free();
    MoveUpFrom(point.ID() + 1);
}

// From the front backwards each customer frees its place before the one behind claims it, so the
// queue moves up by exactly one place. A place whose customer is gone is freed rather than kept
// taken by nobody, and the customers behind it move up into it as well: each one walks on while
// the place in front of it is free, so nobody waits behind an empty place.
void CustomersLine::MoveUpFrom(int first) {
    for (const Handle<CustomerLinePoint>& handle : linePoints) {
        CustomerLinePoint* point = handle.Get();
        if (point == nullptr || point->ID() < first || !point->IsOccupied()) {
            continue;
        }
        Customer* customer = point->Customer();
        if (customer == nullptr) {
            point->Free();
            continue;
        }
        while (CustomerLinePoint* held = customer->LinePoint()) {
            const CustomerLinePoint* ahead = GetNextLinePoint(held->ID());
            if (ahead == nullptr || ahead->IsOccupied()) {
                break;
            }
            customer->ChangeOrderInLine();
            if (customer->LinePoint() == held) {
                break;
            }
        }
    }
}

}  // namespace aisle
