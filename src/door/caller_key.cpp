// The caller's key from sshd's authentication report, and its fingerprint.
#include "door/caller_key.h"

#include "door/sha256.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Base64 without padding, as fingerprints are written.
std::string EncodeBase64(const std::uint8_t* data, std::size_t size) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // At most 4 bits are still unwritten here; older ones may fall off the top of the buffer,
        // since they are already in `out`.
        buffer = buffer << 8 | data[i];
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 63];
        }
    }
    // A SHA-256 digest has 256 bits: 42 characters take 252, and the last 4 are moved up by 2 to
    // form the 43rd.
    if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 63];
    return out;
}

// Cuts the first field off `line`, which keeps the rest. An empty result means only blanks were
// left.
std::string_view NextField(std::string_view& line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    std::size_t end = line.find_first_of(" \t", start);
    std::string_view field = line.substr(start, end == std::string_view::npos ? line.npos : end - start);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    return field;
}
}  // namespace

bool DecodeBase64(std::string_view text, std::string& bytes) {
    bytes.clear();
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // Four characters carry three bytes. Two or three left over still give one or two bytes, but a
    // single one holds 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return false;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value = ValueOf(c);
        if (value < 0) return false;
        buffer = buffer << 6 | static_cast<std::uint32_t>(value);
        bits += 6;
        // For "TQ" the values 19 and 16 make 1232 in 12 bits; dropping the low 4 gives 77, the
        // byte "M".
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return true;
}

bool CallerFromAuthReport(std::string_view report, CallerId& caller) {
    while (!report.empty()) {
        std::size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        report = end == std::string_view::npos ? std::string_view() : report.substr(end + 1);
        if (NextField(line) != "publickey") continue;
        std::string_view type = NextField(line);
        std::string_view key = NextField(line);
        std::string blob;
        // A malformed "publickey" line ends the search with false; later lines are not tried in
        // its place.
        if (type.empty() || key.empty() || !DecodeBase64(key, blob) || blob.empty()) return false;
        auto digest = Sha256(blob);
        std::string text = EncodeBase64(digest.data(), digest.size());
        caller.fingerprint = "SHA256:" + text;
        // The fingerprint already has its own copy, so only the folder name changes. A "/" left in
        // it would split the path.
        for (char& c : text) {
            if (c == '/') c = '_';
            if (c == '+') c = '-';
        }
        caller.folder = text;
        return true;
    }
    return false;
}
