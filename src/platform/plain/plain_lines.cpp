// PlainLineWriter, screen text as UTF-8, and typed UTF-8 as keys.
#include "platform/plain/plain_lines.h"

#include <cstdint>

#include "console/cp437.h"
#include "console/utf8.h"

std::string Cp437TextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto code = static_cast<std::uint8_t>(c);
        if (code >= 32 && code < 127) {
            out.push_back(c);
        } else {
            AppendUtf8(out, Cp437ToUnicode(code));  // never an escape byte: controls have glyphs
        }
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view line) {
    std::u32string out;
    std::size_t i = 0;
    while (i < line.size()) {
        auto lead = static_cast<std::uint8_t>(line[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // A multi-byte character: its length from the lead byte, then the
        // continuation bytes; a broken sequence is skipped byte by byte.
        int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        char32_t ch = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= line.size();
        for (int k = 1; whole && k < length; ++k) {
            auto next = static_cast<std::uint8_t>(line[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) whole = false;
            ch = (ch << 6) | (next & 0x3Fu);
        }
        if (!whole) {
            ++i;
            continue;
        }
        out.push_back(ch);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::vector<DeviceKey> TypedLineKeys(std::string_view line) {
    std::vector<DeviceKey> keys;
    for (char32_t ch : DecodeUtf8(line)) {
        if (ch < 32 || ch == 127 || (ch >= 0x80 && ch < 0xA0)) continue;
        keys.push_back(DeviceKey::Char(ch));
    }
    return keys;
}

PlainLineWriter::PlainLineWriter(std::FILE* stream, bool echo) : out(stream), echoTyped(echo) {}

PlainLineWriter::~PlainLineWriter() {
    EndOpenPrompt();
    if (owned) std::fclose(out);
}

void PlainLineWriter::EndOpenPrompt() {
    if (!promptOpen) return;
    std::fputc('\n', out);
    std::fflush(out);
    promptOpen = false;
}

void PlainLineWriter::OnLine(LineKind kind, std::string_view text) {
    const std::string utf8 = Cp437TextToUtf8(text);
    switch (kind) {
        case LineKind::Said:
        case LineKind::Status:
            EndOpenPrompt();
            std::fwrite(utf8.data(), 1, utf8.size(), out);
            std::fputc('\n', out);
            break;
        case LineKind::Prompt:
            EndOpenPrompt();
            std::fwrite(utf8.data(), 1, utf8.size(), out);
            promptOpen = true;
            break;
        case LineKind::Typed:
            if (echoTyped) {
                std::fwrite(utf8.data(), 1, utf8.size(), out);
                std::fputc('\n', out);
            }
            promptOpen = false;  // the line is ended, by us or by the terminal's own echo
            break;
    }
    std::fflush(out);
}
