/*
 * Simulates a review request and launch with operations that finish on a later frame. Each call
 * returns a shared operation at once, and posted work later fills in its error and marks it done;
 * the posted lambda shares ownership, so the caller may drop its pointer. The state is common to
 * all ReviewService objects, and an error set for the next call is used up by that call.
 */
#include "sdk/review/ReviewService.h"

#include "engine/core/Log.h"
#include "sdk/LaterFrames.h"

namespace sdk {

namespace {

struct State {
    ReviewService::ErrorCode nextRequestError = ReviewService::ErrorCode::NoError;
    ReviewService::ErrorCode nextLaunchError = ReviewService::ErrorCode::NoError;
    // Starts at 1, which leaves 0 to stand for a launch without information in the call record.
    int nextInfoId = 1;
    RecentCalls<std::string> calls;
};
State& S() {
    static State state;
    return state;
}

}  // namespace

const char* ReviewService::ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoError:
            return "NoError";
        case ErrorCode::NoReviewInfo:
            return "NoReviewInfo";
        case ErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

std::shared_ptr<ReviewService::RequestOperation> ReviewService::RequestReviewFlow() {
    auto operation = std::make_shared<RequestOperation>();
    S().calls.Add("Request");
    engine::Log::Info("[Review service] review flow requested");
    // The error is taken and cleared at the call, not on completion, so of two requests made in
    // one frame only the first fails.
    const ErrorCode error = S().nextRequestError;
    S().nextRequestError = ErrorCode::NoError;
    // A failing request uses up a number too: if the first request fails, the second one hands
    // over id 2.
    const int id = S().nextInfoId++;
    LaterFrames::Post([operation, error, id] {
        operation->error = error;
        if (error == ErrorCode::NoError) operation->info = std::make_shared<ReviewInfo>(ReviewInfo{id});
        // The result is written before isDone, so code that sees isDone set can read error and
        // info.
        operation->progress = 1;
        operation->isDone = true;
    });
    return operation;
}

std::shared_ptr<ReviewService::LaunchOperation> ReviewService::LaunchReviewFlow(
    std::shared_ptr<ReviewInfo> info) {
    auto operation = std::make_shared<LaunchOperation>();
    S().calls.Add("Launch " + std::to_string(info ? info->id : 0));
    engine::Log::Info("[Review service] review flow launched");
    // Missing information takes precedence over a prepared launch error, which the next line
    // clears all the same.
    ErrorCode error = info ? S().nextLaunchError : ErrorCode::NoReviewInfo;
    S().nextLaunchError = ErrorCode::NoError;
    LaterFrames::Post([operation, error] {
        operation->error = error;
        operation->progress = 1;
        operation->isDone = true;
    });
    return operation;
}

const RecentCalls<std::string>& ReviewService::Calls() {
    return S().calls;
}

void ReviewService::FailNextRequest(ErrorCode code) {
    S().nextRequestError = code;
}

void ReviewService::FailNextLaunch(ErrorCode code) {
    S().nextLaunchError = code;
}

void ReviewService::Reset() {
    S() = {};
}

}  // namespace sdk
