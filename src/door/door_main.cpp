// tarven-door: the game for callers over ssh. sshd runs it as the
// ForceCommand of the board's account, once per connection. It names the
// caller by the key they logged in with, takes a node of the board (or
// says the board is busy), and runs the installed game in the caller's
// own folder, confined to it, until the game ends, the caller goes or
// stays idle too long; then it logs the call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "door/board_nodes.h"
#include "door/call_log.h"
#include "door/call_relay.h"
#include "door/caller_key.h"
#include "door/caller_request.h"
#include "door/confinement.h"
#include "door/door_settings.h"
#include "door/door_texts.h"
#include "lang/catalogue.h"

namespace {
constexpr std::size_t kLongestAuthReport = 65536;

// The installed game: by the path from the door's own folder to the
// game's that the build knows, else Debian's place for it.
std::string DefaultGame() {
#ifdef TARVEN_DOOR_TO_GAME
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string path(self, static_cast<std::size_t>(n));
        return path.substr(0, path.rfind('/') + 1) + TARVEN_DOOR_TO_GAME;
    }
#endif
    return "/usr/games/tarven";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// One line to the caller (sshd passes the standard error along).
void Say(const char* text) {
    std::string line = std::string(text) + "\n";
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

[[noreturn]] void Refuse(const char* text, const std::string& caller, const std::string& from, const std::string& why) {
    Say(text);
    LogLine("caller=" + (caller.empty() ? std::string("-") : caller) + " from=" + (from.empty() ? "-" : from) +
            " refused=" + why);
    std::exit(1);
}

// sshd's report of how the caller logged in: a file of its own, which it
// removes when the session ends.
bool ReadAuthReport(std::string& report) {
    std::string path = Variable("SSH_USER_AUTH");
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    ssize_t n;
    while (report.size() < kLongestAuthReport && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return true;
}

// The caller's folder under the callers' folder, made 0700 at the first
// call; a descriptor of it, or -1 when it is not a folder of this account.
int OpenCallerFolder(const DoorSettings& settings, const std::string& name) {
    std::string callers = CallersFolder(settings);
    ::mkdir(callers.c_str(), 0700);
    int parent = ::open(callers.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (parent < 0) return -1;
    ::mkdirat(parent, name.c_str(), 0700);
    int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(parent);
    struct stat info {};
    if (folder < 0 || ::fstat(folder, &info) != 0 || info.st_uid != ::geteuid()) {
        if (folder >= 0) ::close(folder);
        return -1;
    }
    if ((info.st_mode & 0777) != 0700) ::fchmod(folder, 0700);
    return folder;
}

// The caller's terminal type, when it is a name terminfo could hold.
std::string TerminalType() {
    std::string term = Variable("TERM");
    if (term.empty() || term.size() > 64) return "dumb";
    for (char c : term)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._+-", c) != nullptr)) return "dumb";
    return term;
}
}  // namespace

int main(int argc, char** argv) {
    ::umask(077);
    DoorSettings settings;
    settings.game = DefaultGame();
    std::string error;
    const std::string command = Variable("SSH_ORIGINAL_COMMAND");
    const std::string language = RefusalLanguage(command);
    if (!language.empty()) SetLanguage(language);
    const std::string from = Variable("SSH_CONNECTION").substr(0, Variable("SSH_CONNECTION").find(' '));

    if (!ParseDoorSettings(argc, argv, settings, error)) {
        OpenCallLog("");
        LogLine("bad settings: " + error);
        Refuse(OutOfOrderText(), "", from, "settings");
    }
    OpenCallLog(settings.logFile);

    std::string report;
    CallerId caller;
    if (!ReadAuthReport(report) || !CallerFromAuthReport(report, caller)) Refuse(NoKeyText(), "", from, "no key");
    CallerRequest request;
    if (!ParseCallerRequest(command, request)) Refuse(RefusedCommandText(), caller.fingerprint, from, "command");
    if (ConfinementVersion() < 1) Refuse(OutOfOrderText(), caller.fingerprint, from, "no Landlock in this kernel");

    ::mkdir(settings.stateFolder.c_str(), 0755);  // the package makes it; the demo may not have
    int node = TakeNode(BoardFolder(settings), settings.maxCallers);
    if (node == -1) Refuse(BusyText(), caller.fingerprint, from, "busy");
    if (node < 0) Refuse(OutOfOrderText(), caller.fingerprint, from, "board folder unusable");
    GameStart start;
    start.callerFolder = OpenCallerFolder(settings, caller.folder);
    if (start.callerFolder < 0) Refuse(OutOfOrderText(), caller.fingerprint, from, "caller folder unusable");

    if (!request.language.empty()) {
        start.arguments.push_back("--lang");
        start.arguments.push_back(request.language);
    }
    if (request.soundOff) start.arguments.push_back("/bz");
    if (::isatty(0) != 1) start.arguments.push_back("--plain");
    start.environment = {"TERM=" + TerminalType(), "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                         "HOME=" + CallersFolder(settings) + "/" + caller.folder};

    std::time_t began = std::time(nullptr);
    CallResult result = RunCall(settings, start);
    LogCall(caller.fingerprint, from, began, std::time(nullptr), DescribeEnd(result));
    if (result.how == CallEnd::Idle) Say(IdleText());
    if (result.how == CallEnd::StartFailed) Say(OutOfOrderText());
    if (result.how == CallEnd::Quit || result.how == CallEnd::GameError) return result.code;
    return 1;
}
