/*
 * Serves canned answers to GET requests while a test runs. Handlers work beside the test's thread
 * and share the answers, hit counts and stop flag with it, all guarded by one mutex. A handler
 * copies its answer under the lock, so a later Set or Remove cannot alter a reply already under
 * way.
 */
#include "LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    // The heap keeps Impl at a fixed address, so the handler and thread may refer to it until the
    // destructor has joined.
    Impl& impl = *impl_;
    impl.server.Get(R"(.*)", [&impl](const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        bool known = false;
        {
            std::lock_guard lock(impl.mutex);
            // Counted before the lookup, so paths that answer 404 have hits too.
            ++impl.hits[request.path];
            if (auto it = impl.answers.find(request.path); it != impl.answers.end()) {
                answer = it->second;
                known = true;
            }
        }
        if (answer.delaySeconds > 0) {
            // Waiting releases the mutex, so a stalled request does not block Set or Hits.
            std::unique_lock lock(impl.mutex);
            impl.stopping.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                                   [&impl] { return impl.stopped; });
        }
        if (!known) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    impl.server.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the port known as soon as the constructor
    // returns.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) return;  // no port: every request then fails to connect, which the test sees
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Set under the mutex so that a handler about to wait cannot miss the wake-up; without it,
        // joining could last the whole delay.
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int LocalHttpServer::port() const {
    return impl_->port;
}

std::string LocalHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void LocalHttpServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->answers[path] = std::move(answer);
}

void LocalHttpServer::Remove(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    // The hit count stays; only the answer goes.
    impl_->answers.erase(path);
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->hits.find(path);
    // Uses find so that asking about a path adds no entry.
    return it == impl_->hits.end() ? 0 : it->second;
}
