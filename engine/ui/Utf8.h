#pragma once
#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, so text never loses its length silently.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::ui
