// Start-up of the manager against a plain Qt Widgets program that shows the
// same form (SameFormWidgets), the floor the toolkit sets for this window:
// both are started offscreen, show their window and leave at once; the
// figures are the wall time until the process has ended and its peak
// resident memory.
// Usage: StartupBench [manager-path same-form-path [runs]]
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

struct Program {
    const char* title;
    std::vector<std::string> argv;
    std::vector<Run> runs;
};

// The child gets a home of its own, so no real preferences are read or written.
Run Start(const Program& program, const std::string& home, const std::string& logPath)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& arg : program.argv)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("%s did not end cleanly (status 0x%x); its output is in %s\n", program.title, status,
                    logPath.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

template <class Get>
double Median(const std::vector<Run>& runs, Get get)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(get(run));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string managerPath = argc > 2 ? argv[1] : KUVOT_MANAGER_PATH;
    const std::string sameFormPath = argc > 2 ? argv[2] : KUVOT_SAME_FORM_PATH;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

    char pattern[] = "/tmp/kuvot-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string home = pattern;
    std::filesystem::create_directories(home + "/config");

    Program manager{"manager", {managerPath, "--simulator", "--quit-when-shown"}, {}};
    Program sameForm{"same-form Qt Widgets program", {sameFormPath}, {}};

    // One unmeasured start each, so both find the libraries in the page cache.
    Start(manager, home, home + "/manager.log");
    Start(sameForm, home, home + "/same-form.log");
    for (int i = 0; i < runs; ++i) {
        // Alternating, so a change in the machine's load hits both alike.
        Program& first = i % 2 ? sameForm : manager;
        Program& second = i % 2 ? manager : sameForm;
        first.runs.push_back(Start(first, home, home + "/run.log"));
        second.runs.push_back(Start(second, home, home + "/run.log"));
    }

    for (const Program* program : {&manager, &sameForm}) {
        std::printf("%s:", program->title);
        for (const Run& run : program->runs)
            std::printf(" %.1f ms/%ld KiB", run.seconds * 1e3, run.peakKiB);
        std::printf("\n");
    }
    const auto seconds = [](const Run& run) { return run.seconds; };
    const auto peak = [](const Run& run) { return static_cast<double>(run.peakKiB); };
    const double managerTime = Median(manager.runs, seconds);
    const double sameFormTime = Median(sameForm.runs, seconds);
    const double managerPeak = Median(manager.runs, peak);
    const double sameFormPeak = Median(sameForm.runs, peak);
    std::printf("median start-up to exit (%d runs each): manager %.1f ms, same form %.1f ms, ratio %.3f (goal <= 1.1)\n",
                runs, managerTime * 1e3, sameFormTime * 1e3, managerTime / sameFormTime);
    std::printf("median peak resident memory: manager %.0f KiB, same form %.0f KiB, ratio %.3f (goal <= 1.1)\n",
                managerPeak, sameFormPeak, managerPeak / sameFormPeak);

    std::filesystem::remove_all(home);
    return 0;
}
