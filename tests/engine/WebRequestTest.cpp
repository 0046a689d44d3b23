/*
 * Runs web requests against a local HTTP server and checks how they end. The first test drives
 * requests by hand: Send starts one, then repeated Web::Poll calls carry it to isDone, after which
 * result, status, body and error text are compared with a table. The second starts a routine on a
 * component and only steps the loop, so the wait inside the routine has to be resumed from there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../support/LocalHttpServer.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"

using namespace engine;

namespace {

// Polls as the loop does until the request is done (or a generous wall-clock limit passes).
void Finish(WebRequest& request) {
    // Reaching the limit is not reported here, so callers check isDone themselves afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.isDone && std::chrono::steady_clock::now() < until) {
        Web::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Fetches one address in a routine, as the services library does.
class Fetcher : public Component {
public:
    std::string got;
    // The address is taken by value because the routine outlives the call: a reference to the
    // caller's temporary string would dangle once the routine suspends.
    Routine Fetch(std::string url) {
        auto request = WebRequest::Get(url);
        request->Send();
        co_await WaitFor(request);
        got = request->body();
    }
};

}  // namespace

TEST(WebRequest, AnswersOfEveryKind) {
    LocalHttpServer server;
    server.Set("/ok", {200, "hello", "text/plain"});
    server.Set("/fail", {503, "busy", "text/plain"});
    // The one 5000-byte body serves both cap cases: a cap of 4096 rejects it, a cap of 5000 still
    // lets it through, so the limit is inclusive.
    server.Set("/big", {200, std::string(5000, 'x'), "text/plain"});
    server.Set("/slow", {200, "late", "text/plain", 30});
    const struct {
        const char* name;
        std::string url;
        WebRequestOptions options;
        WebRequest::Result result;
        // 0 leaves the status unchecked. Over the cap it is still 200, although the result is
        // ConnectionError.
        long status;
        // Null leaves the body unchecked, while "" requires it to be empty.
        const char* body;
        const char* error;  // a fragment of the error text
    } cases[] = {
        {"success", server.base() + "/ok", {}, WebRequest::Result::Success, 200, "hello", ""},
        {"HTTP error", server.base() + "/fail", {}, WebRequest::Result::ProtocolError, 503, "", "503"},
        {"not found", server.base() + "/none", {}, WebRequest::Result::ProtocolError, 404, "", "404"},
        {"over the body cap",
         server.base() + "/big",
         {5, 10, 4096},
         WebRequest::Result::ConnectionError,
         200,
         "",
         "larger than 4096 bytes"},
        {"at the body cap",
         server.base() + "/big",
         {5, 10, 5000},
         WebRequest::Result::Success,
         200,
         nullptr,
         ""},
        {"stalled past the time-out",
         server.base() + "/slow",
         {5, 0.3, 1024},
         WebRequest::Result::ConnectionError,
         0,
         "",
         "imed out"},
        {"nobody listening", "http://127.0.0.1:1/", {}, WebRequest::Result::ConnectionError, 0, "", ""},
        {"another scheme", "file:///etc/passwd", {}, WebRequest::Result::ConnectionError, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url, c.options);
        request->Send();
        EXPECT_FALSE(request->isDone);  // completion comes from a later poll, never from Send
        Finish(*request);
        ASSERT_TRUE(request->isDone);
        EXPECT_EQ(request->result(), c.result);
        if (c.status) {
            EXPECT_EQ(request->responseCode(), c.status);
        }
        if (c.body) {
            EXPECT_EQ(request->body(), c.body);
        }
        // An empty fragment is found in any text, so for those rows only the next check says
        // whether an error text must exist.
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_EQ(request->error().empty(), c.result == WebRequest::Result::Success);
    }
    EXPECT_EQ(Web::Pending(), 0u);
}

TEST(WebRequest, ARoutineWaitsForItOnTheLoop) {
    LocalHttpServer server;
    server.Set("/ok", {200, "body", "text/plain"});
    Loop loop;
    auto* fetcher = loop.scene().CreateGameObject("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.base() + "/ok"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // An empty string means the routine has not finished, so the served body must not be empty.
    while (fetcher->got.empty() && std::chrono::steady_clock::now() < until) {
        loop.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher->got, "body");
}
