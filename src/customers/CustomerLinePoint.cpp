#include "customers/CustomerLinePoint.h"

#include "customers/Customer.h"

namespace aisle {

void CustomerLinePoint::Occupy(aisle::Customer& claimant) {
    isOccupied = true;
    customer = Handle<aisle::Customer>(claimant);
}

void CustomerLinePoint::OnOverlay() {
    // The editor's drawing of the queue comes with the editor's debug drawing.
}

}  // namespace aisle
