// Whole-process start-up: the game's program and a bare window built as a
// program of its own (bench/bare_window.cpp), each started afresh from
// exec to its first painted frame, in turn, under the same display (run it
// under Xvfb). Prints the medians of wall time, CPU time (to the first
// frame, and of the whole process with its tear-down) and peak memory of
// both, their ratios, and the shared libraries each has mapped by its
// first frame.
//
// A third program, when given, runs in the same rounds: the table's first
// frame painted by one widget (bench/painted_table.cpp), the least any
// window showing that frame's text costs. Its ratio to the bare window is
// the part of the game's that text alone takes.
//
//   orvalle_startup_process GAME BARE [rounds [PAINTED]]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms = 0;     // exec to the first frame, wall
    double cpuMs = 0;       // user and system time of the whole process
    double frameCpuMs = 0;  // the same, up to the first frame
    long peakKb = 0;
    std::set<std::string> libs;
    bool ok = false;
};

Run start(const char* program, bool maps)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("ORVALLE_FIRST_FRAME", maps ? "maps" : "1", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<std::size_t>(n));
        if (text.find("frame\n") != std::string::npos) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            run.ok = true;
            break;
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.cpuMs = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
                + usage.ru_stime.tv_usec / 1e3;
    run.peakKb = usage.ru_maxrss;
    if (const std::size_t at = text.find("cpu "); at != std::string::npos)
        run.frameCpuMs = std::atof(text.c_str() + at + 4);
    for (std::size_t at = 0; (at = text.find("lib ", at)) != std::string::npos;) {
        const std::size_t end = text.find('\n', at);
        run.libs.insert(text.substr(at + 4, end - at - 4));
        at = end;
    }
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [rounds [PAINTED]]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 15;
    // The game, the bare window, and the painted table when given.
    std::vector<const char*> programs{argv[1], argv[2]};
    if (argc > 4)
        programs.push_back(argv[4]);
    const std::size_t n = programs.size();
    // One round of each first, not counted: it warms the page cache and
    // lists the libraries.
    std::vector<Run> mapped;
    for (const char* program : programs) {
        mapped.push_back(start(program, true));
        if (!mapped.back().ok) {
            std::fprintf(stderr, "%s showed no frame (is there a display?)\n", program);
            return 1;
        }
    }
    std::vector<std::vector<double>> ms(n), cpu(n), frameCpu(n), kb(n);
    for (int r = 0; r < rounds; ++r)
        for (std::size_t which = 0; which < n; ++which) {
            const Run run = start(programs[which], false);
            if (!run.ok)
                return 1;
            ms[which].push_back(run.ms);
            cpu[which].push_back(run.cpuMs);
            frameCpu[which].push_back(run.frameCpuMs);
            kb[which].push_back(static_cast<double>(run.peakKb));
        }
    const bool painted = n > 2;
    std::printf("medians of %d runs each   %10s %10s", rounds, "game", "bare");
    if (painted)
        std::printf(" %10s", "painted");
    std::printf(" %10s", "game/bare");
    if (painted)
        std::printf(" %13s %13s", "painted/bare", "game/painted");
    std::printf("\n");
    auto row = [&](const char* what, const std::vector<std::vector<double>>& v, double scale) {
        double m[3] = {};
        for (std::size_t i = 0; i < n; ++i)
            m[i] = median(v[i]) * scale;
        std::printf("%-28s %10.1f %10.1f", what, m[0], m[1]);
        if (painted)
            std::printf(" %10.1f", m[2]);
        std::printf(" %9.2fx", m[0] / m[1]);
        if (painted)
            std::printf(" %12.2fx %12.2fx", m[2] / m[1], m[0] / m[2]);
        std::printf("\n");
    };
    row("exec to first frame, ms", ms, 1);
    row("CPU time to first frame, ms", frameCpu, 1);
    row("CPU time, whole process, ms", cpu, 1);
    row("peak memory, MiB", kb, 1.0 / 1024);
    const Run& game = mapped[0];
    const Run& bare = mapped[1];
    std::printf("\nlibraries mapped by the first frame: game %zu, bare %zu\n", game.libs.size(), bare.libs.size());
    for (const std::string& lib : game.libs)
        if (!bare.libs.count(lib))
            std::printf("  game only: %s\n", lib.c_str());
    for (const std::string& lib : bare.libs)
        if (!game.libs.count(lib))
            std::printf("  bare only: %s\n", lib.c_str());
    return 0;
}
