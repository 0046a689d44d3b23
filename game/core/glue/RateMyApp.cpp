/*
 * Decides whether a review prompt is due and runs the store's review flow as a routine.
 * ShowRateApp checks running time and the ask count and day number in DataSaver, then starts
 * requireRate; ShowRating starts the same routine directly.
 */
#include "core/glue/RateMyApp.h"

#include "ExecutionOrder.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/review/ReviewService.h"

namespace {
const auto reg = engine::RegisterComponent<RateMyApp>("RateMyApp").Order(ExecutionOrder::RateMyApp);
}

void RateMyApp::ShowRateApp() {
    engine::Log::Info("Check Showing review request");
    auto* saver = DataSaver::Instance.get();
    if (!saver) {
        engine::Log::Error("RateMyApp: no save system; no review is asked");
        return;
    }
    if (engine::Time::unscaledTime() <= kMinSecondsSinceStart || saver->GetReviewAsks() >= kMaxAsks) return;
    const int asks = saver->GetReviewAsks();
    const int day = saver->GetDayNumber();
    // Each earlier ask costs two days: the first prompt needs day 1, the second day 3 and the
    // third day 5. With one ask on day 2, 2 >= 2 stops it.
    if (2 * asks >= day) return;
    engine::Log::Info("Check Showing review request");
    // Counted before the flow runs: a failed prompt still uses one of the three.
    saver->IncreaseReviewAsks();
    StartRoutine(requireRate());
}

void RateMyApp::ShowRating() {
    StartRoutine(requireRate());
}

engine::Routine RateMyApp::requireRate() {
    sdk::ReviewService review;
    const auto request = review.RequestReviewFlow();
    co_await engine::WaitFor(request);
    if (request->error != sdk::ReviewService::ErrorCode::NoError) {
        engine::Log::Error(std::string("Rate APP error: ") + sdk::ReviewService::ErrorName(request->error));
        co_return;
    }
    // The launch needs the info delivered by the finished request, so the two steps cannot
    // overlap.
    const auto launch = review.LaunchReviewFlow(request->info);
    co_await engine::WaitFor(launch);
    if (launch->error != sdk::ReviewService::ErrorCode::NoError)
        engine::Log::Error(std::string("Rate APP error 2: ") + sdk::ReviewService::ErrorName(launch->error));
}
