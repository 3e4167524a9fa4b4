/*
 * Each ending sets all four fields, so nothing from one outcome is left beside the other's values.
 */
#include "platform/services/HttpReply.h"

namespace aisle {

void HttpReply::Finish(int answeredStatus, std::string answeredBody) {
    done = true;
    status = answeredStatus;
    body = std::move(answeredBody);
    error.clear();
}

void HttpReply::Fail(std::string reason) {
    done = true;
    status = 0;
    body.clear();
    error = std::move(reason);
}

}  // namespace aisle
