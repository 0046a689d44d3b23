/*
 * Runs HTTP GETs over one process-wide curl multi handle. Send sets up an easy handle and queues
 * it in a Transfer, and Poll drives the queue, during which curl hands body data to
 * Transfer::Write. Once curl reports a transfer as done, Poll turns the curl code and HTTP status
 * into the request's result and sets isDone. No lock guards the queue, so Send, Poll and Pending
 * belong on one thread.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {

// The shared pointer keeps the request alive while the transfer runs, even if the caller drops its
// own. That keeps the raw request pointer given to curl valid. Transfers are heap-allocated, so
// errorBuffer keeps its address when the vector grows.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Called by curl for each piece of the body. The check precedes the append, so body_ never
    // exceeds the limit, while a body of exactly maxBodyBytes passes. With a limit of 1000 and 900
    // bytes held, a piece of 101 is refused. This also covers answers that do not declare their
    // length.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<WebRequest*>(user);
        const size_t bytes = size * count;
        if (self->body_.size() + bytes > self->options_.maxBodyBytes) {
            self->bodyTooLarge_ = true;
            return 0;  // ends the transfer with a write error
        }
        self->body_.append(data, bytes);
        return bytes;
    }
};

namespace {

// The one multi handle of the process with its running transfers.
struct Queue {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<WebRequest::Transfer>> transfers;

    Queue() {
        // curl's global setup has to precede its other calls. Send asks for the queue before it
        // makes an easy handle, which keeps that order.
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    // Easy handles are detached and freed before the multi handle. Requests still queued at this
    // point never get isDone set.
    ~Queue() {
        for (auto& transfer : transfers) {
            curl_multi_remove_handle(multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi);
    }
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

long Milliseconds(double seconds) {
    return seconds <= 0 ? 0 : static_cast<long>(std::min(seconds, 86400.0) * 1000.0 + 0.5);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), options));
}

void WebRequest::Send() {
    if (sent_) return;
    // Set before the setup, so a request whose setup fails cannot be sent again.
    sent_ = true;
    Queue& queue = TheQueue();
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    // Needs the request to be owned by a shared_ptr. The private constructor and Get see to that.
    transfer->request = shared_from_this();
    CURL* easy = transfer->easy;
    if (!easy || !queue.multi || !transfer->request) {
        result_ = Result::ConnectionError;
        error_ = "the web transfer could not be set up";
        if (easy) curl_easy_cleanup(easy);
        // Setup failures complete the request inside Send, without waiting for a Poll.
        isDone = true;
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options_.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options_.totalTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    if (curl_multi_add_handle(queue.multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        result_ = Result::ConnectionError;
        error_ = "the web transfer could not be queued";
        isDone = true;
        return;
    }
    queue.transfers.push_back(std::move(transfer));
}

void Web::Poll() {
    Queue& queue = TheQueue();
    if (queue.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(queue.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(queue.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(queue.transfers.begin(), queue.transfers.end(),
                               [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
        if (it == queue.transfers.end()) continue;
        WebRequest::Transfer& transfer = **it;
        WebRequest& request = *transfer.request;
        const CURLcode code = message->data.result;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.responseCode_);
        // Tested first because a refused piece also reaches this point as a curl write error,
        // which would otherwise hide the size message.
        if (request.bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            request.result_ = WebRequest::Result::ConnectionError;
            request.error_ =
                "the answer is larger than " + std::to_string(request.options_.maxBodyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            request.result_ = WebRequest::Result::ConnectionError;
            request.error_ = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        } else if (request.responseCode_ >= 400) {
            request.result_ = WebRequest::Result::ProtocolError;
            request.error_ = "HTTP/1.1 " + std::to_string(request.responseCode_);
        } else {
            request.result_ = WebRequest::Result::Success;
        }
        // Drops partial bodies and the content of HTTP error pages alike, so body() holds data
        // only after a success.
        if (request.result_ != WebRequest::Result::Success) request.body_.clear();
        request.progress = 1;
        request.isDone = true;
        // Removing the handle invalidates message, whose code was copied above. The erase then
        // drops the queue's hold on the request, so neither transfer nor request may be used after
        // it.
        curl_multi_remove_handle(queue.multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        queue.transfers.erase(it);
    }
}

size_t Web::Pending() {
    return TheQueue().transfers.size();
}

}  // namespace engine
