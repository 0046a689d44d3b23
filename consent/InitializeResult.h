#pragma once

namespace Zel_Usercentrics {

// Outcome of the consent platform's start-up.
enum class InitializeResult { None = 0, Error = 1, Success = 2 };

}  // namespace Zel_Usercentrics
