// SHA-256 of a block of bytes: what names a caller by the key they called
// with, as ssh-keygen -l prints it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
