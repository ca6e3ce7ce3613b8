#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "platform/prefs/prefs.h"
#include "services_fixture.h"

using namespace sb;

namespace {

constexpr int kKeys = 12;

// Write number i goes to key i % kKeys; its type follows the key, its value follows i.
std::string Key(long i) {
    return "key" + std::to_string(i % kKeys);
}
std::string Text(long i) {
    return "v" + std::to_string(i) + std::string(static_cast<size_t>(i % 61), 'x');
}

void Write(long i) {
    switch (i % kKeys % 3) {
        case 0:
            Prefs::SetInt(Key(i), static_cast<int>(i));
            break;
        case 1:
            Prefs::SetFloat(Key(i), static_cast<float>(i) + 0.5f);
            break;
        default:
            Prefs::SetString(Key(i), Text(i));
            break;
    }
}

// Whether the store holds write i for its key.
bool Holds(long i) {
    switch (i % kKeys % 3) {
        case 0:
            return Prefs::GetInt(Key(i), -1) == i;
        case 1:
            return Prefs::GetFloat(Key(i), -1) == static_cast<float>(i) + 0.5f;
        default:
            return Prefs::GetString(Key(i)) == Text(i);
    }
}

// The child: writes from `first` on and reports each write once its setter returned.
[[noreturn]] void Writer(const std::string& dir, long first, int ackFd) {
    log::SetQuiet(true);
    Prefs::Open(dir);
    for (long i = first;; ++i) {
        Write(i);
        if (i % 97 == 0) Prefs::Save();
        char line[32];
        int n = std::snprintf(line, sizeof line, "%ld\n", i);
        if (::write(ackFd, line, static_cast<size_t>(n)) != n) _exit(3);
    }
}

}  // namespace

class PrefsKillTest : public ServicesTest {};

TEST_F(PrefsKillTest, AKilledWriterLosesNoAcknowledgedWrite) {
    std::mt19937 rng(20261226);
    std::map<int, long> last;  // key number -> the write it must hold
    long next = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Writer(dir, next, fds[1]);
        }
        ::close(fds[1]);

        // Kill at a random moment: some rounds while the store is still opening, most amid writes.
        long target = round % 5 == 0 ? 0 : static_cast<long>(rng() % 1000);
        long acked = next - 1;
        std::string buf;
        char chunk[4096];
        while (acked - next + 1 < target) {
            ssize_t n = ::read(fds[0], chunk, sizeof chunk);
            if (n <= 0) break;
            buf.append(chunk, static_cast<size_t>(n));
            size_t nl;
            while ((nl = buf.find('\n')) != std::string::npos) {
                acked = std::stol(buf.substr(0, nl));
                buf.erase(0, nl + 1);
            }
        }
        ::usleep(static_cast<useconds_t>(rng() % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself";
        ssize_t n;
        while ((n = ::read(fds[0], chunk, sizeof chunk)) > 0)
            buf.append(chunk, static_cast<size_t>(n));
        ::close(fds[0]);
        size_t nl;
        while ((nl = buf.find('\n')) != std::string::npos) {
            acked = std::stol(buf.substr(0, nl));
            buf.erase(0, nl + 1);
        }
        for (long i = next; i <= acked; ++i) last[static_cast<int>(i % kKeys)] = i;

        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_TRUE(Prefs::IntegrityCheck());
        // The write after the last acknowledged one may or may not have landed; nothing else may
        // differ from what was acknowledged.
        long inFlight = acked + 1;
        if (Holds(inFlight)) last[static_cast<int>(inFlight % kKeys)] = inFlight;
        for (const auto& [key, i] : last)
            EXPECT_TRUE(Holds(i)) << "key" << key << " lost write " << i;
        Prefs::Close();
        next = inFlight + 1;
    }
    EXPECT_GT(next, 500);  // the writers did get going
}
