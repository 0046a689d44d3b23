/*
 * Routes log lines through one process-wide sink, which writes to standard error until SetSink
 * replaces it. Info, Warning and Error all go through Write. LogCapture swaps in a sink that
 * stores lines and puts the earlier one back in its destructor, so nested captures must end in
 * reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Info      ? "[info] "
                         : level == LogLevel::Warning ? "[warning] "
                                                      : "[error] ";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    // The old sink is moved out first because the next line overwrites it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int count = 0;
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
