// Who is calling: the public key the caller logged in with, as sshd tells
// it with ExposeAuthInfo (the file SSH_USER_AUTH names), and the name of
// the caller's folder made from that key's SHA256 fingerprint.
#pragma once

#include <string>
#include <string_view>

struct CallerId {
    std::string fingerprint;  // "SHA256:..." as ssh-keygen -l prints it
    std::string folder;       // the same digest in base64 safe for a file name
};

// The caller named by the first "publickey TYPE BASE64" line of sshd's
// authentication report. False when no line names a public key (the
// caller logged in some other way) or its key is not valid base64.
bool CallerFromAuthReport(std::string_view report, CallerId& caller);

// Standard base64 (with or without padding); false for anything else.
bool DecodeBase64(std::string_view text, std::string& bytes);
