// BoundedString<N>: a text of 0..N characters with a fixed capacity.
// Assigning or appending past the capacity keeps the first N characters;
// equality is exact (same length, same characters, case-sensitive).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
class BoundedString {
public:
    BoundedString() = default;
    BoundedString(std::string_view text) { Assign(text); }  // NOLINT: implicit like a Pascal string
    BoundedString(const char* text) : BoundedString(std::string_view(text)) {}
    template <std::size_t M>
    BoundedString(const BoundedString<M>& other) {
        Assign(other.View());
    }  // NOLINT

    void Assign(std::string_view text) {
        length = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < length; ++i) data[i] = text[i];
    }
    void Append(std::string_view text) {
        for (char c : text) {
            if (length >= N) break;
            data[length++] = c;
        }
    }
    void Append(char c) {
        if (length < N) data[length++] = c;
    }
    void RemoveLast() {
        if (length > 0) --length;
    }
    void Clear() { length = 0; }

    std::size_t Length() const { return length; }
    bool Empty() const { return length == 0; }
    char operator[](std::size_t i) const { return data[i]; }
    char& operator[](std::size_t i) { return data[i]; }
    std::string_view View() const { return std::string_view(data, length); }
    std::string Str() const { return std::string(data, length); }

    // The first `count` characters (all of them if shorter).
    BoundedString Left(std::size_t count) const { return BoundedString(View().substr(0, count)); }

    friend bool operator==(const BoundedString& a, std::string_view b) { return a.View() == b; }
    template <std::size_t M>
    friend bool operator==(const BoundedString& a, const BoundedString<M>& b) {
        return a.View() == b.View();
    }

private:
    char data[N > 0 ? N : 1] = {};
    std::size_t length = 0;
};

using Word = BoundedString<30>;         // entries of the verb and noun tables
using ScreenLine = BoundedString<100>;  // lines of the screen art and the header
using Text = BoundedString<255>;        // commands, phrases, messages, position names
