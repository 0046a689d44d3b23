#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

// Limits of one request. A request that has not connected after connectTimeoutSeconds, or not finished
// after totalTimeoutSeconds, ends as a connection error; a body above maxBodyBytes ends the transfer as one.
struct WebRequestOptions {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    size_t maxBodyBytes = 8u << 20;
};

// One HTTP or HTTPS GET. Send hands it to the transfer queue that the loop polls at the start of every frame,
// so it completes on the main thread on a later frame; a routine waits for it with WaitFor(request).
// HTTPS verifies certificates; only http and https addresses (and redirects) are followed.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});

    // Starts the transfer; a second call does nothing.
    void Send();

    const std::string& url() const { return url_; }
    Result result() const { return result_; }
    // HTTP status of the answer; 0 when none arrived.
    long responseCode() const { return responseCode_; }
    // What went wrong, for the log; empty on success.
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }

    // Private to the transfer queue.
    struct Transfer;

private:
    WebRequest(std::string url, WebRequestOptions options) : url_(std::move(url)), options_(options) {}
    friend struct Transfer;
    friend class Web;

    std::string url_;
    WebRequestOptions options_;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    bool sent_ = false;
    bool bodyTooLarge_ = false;
};

// The transfer queue over libcurl's multi interface, driven from the main thread.
class Web {
public:
    // Advances every running transfer without blocking and completes the finished ones. The loop calls it at
    // the start of every frame.
    static void Poll();
    // Transfers still running.
    static size_t Pending();
};

}  // namespace engine
