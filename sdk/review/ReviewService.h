#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/RecentCalls.h"

namespace sdk {

// Stand-in for the store's in-app review: request a review flow, then launch it with the information the
// request returned. Both complete on a later frame. The store decides whether a dialog shows; the game
// learns nothing of the player's answer.
class ReviewService {
public:
    enum class ErrorCode {
        NoError,
        NoReviewInfo,
        PlayStoreNotFound,
        ErrorRequestingFlow,
        ErrorLaunchingFlow
    };

    // The review information a successful request hands over.
    struct ReviewInfo {
        int id = 0;
    };
    struct RequestOperation : engine::AsyncOperation {
        ErrorCode error = ErrorCode::NoError;
        std::shared_ptr<ReviewInfo> info;
    };
    struct LaunchOperation : engine::AsyncOperation {
        ErrorCode error = ErrorCode::NoError;
    };

    std::shared_ptr<RequestOperation> RequestReviewFlow();
    std::shared_ptr<LaunchOperation> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info);

    static const char* ErrorName(ErrorCode code);
    // Requests and launches so far: "Request", "Launch <id>".
    static const RecentCalls<std::string>& Calls();
    // The error the next request or launch ends with (tests); NoError by default.
    static void FailNextRequest(ErrorCode code);
    static void FailNextLaunch(ErrorCode code);
    static void Reset();
};

}  // namespace sdk
