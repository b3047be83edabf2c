// UTF-8 sources to Windows-1250 game text, at run time (the build tools).
#pragma once

#include <string>

namespace textconv {
// False when the text holds a non-ASCII character other than the eighteen
// Polish letters, or broken UTF-8; `column` then says where (1-based, in bytes).
bool utf8_to_w1250(const std::string& in, std::string& out, std::size_t* column = nullptr);
std::string w1250_to_utf8(const std::string& in);
}  // namespace textconv
