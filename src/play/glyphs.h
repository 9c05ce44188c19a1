// The code page 437 characters the game draws with, by name.
#pragma once

namespace Glyph {
// Gives names to the single-byte box and block characters that the logos and the status header are
// built from and compared with. The values exceed 127, so where char is signed they become
// negative (219 is -37); compare them with char, not with the plain number.
constexpr char FullBlock = static_cast<char>(219);          // █
constexpr char LowerHalf = static_cast<char>(220);          // ▄
constexpr char UpperHalf = static_cast<char>(223);          // ▀
constexpr char LeftHalf = static_cast<char>(221);           // ▌
constexpr char RightHalf = static_cast<char>(222);          // ▐
constexpr char MediumShade = static_cast<char>(177);        // ▒
constexpr char SingleLine = static_cast<char>(196);         // ─
constexpr char DoubleLine = static_cast<char>(205);         // ═
constexpr char DoubleVertical = static_cast<char>(186);     // ║
constexpr char DoubleTopLeft = static_cast<char>(201);      // ╔
constexpr char DoubleTopRight = static_cast<char>(187);     // ╗
constexpr char DoubleBottomLeft = static_cast<char>(200);   // ╚
constexpr char DoubleBottomRight = static_cast<char>(188);  // ╝
}  // namespace Glyph
