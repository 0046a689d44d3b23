#pragma once
#include <memory>
#include <string>

// An HTTP server on 127.0.0.1 at a free port, run on its own thread for the length of a test. Each path
// answers what the test set for it; unknown paths answer 404.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Holds the answer back this long (or until the server stops), to stall a client past its time-out.
        double delaySeconds = 0;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>"
    std::string base() const;
    void Set(const std::string& path, Answer answer);
    void Remove(const std::string& path);
    // Requests the server has answered (or begun to answer) on this path.
    int Hits(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
