#pragma once
#include <functional>

namespace orvane {

// What an ad calls when it ends or fails; may be empty.
using AdCallback = std::function<void()>;

}  // namespace orvane
