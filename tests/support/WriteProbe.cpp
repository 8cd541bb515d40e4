/*
 * Starts the probe program as a child process, feeds it the bytes through a pipe on its standard
 * input, and turns its exit status into the result. All strings and pointer arrays are built in
 * the parent, so the child only rearranges descriptors before execve.
 */
#include "tests/support/WriteProbe.h"

#include "shell/Utils/Texts.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace tindrel {

bool writeUnderFaults(const std::string& folder, const std::vector<std::string>& arguments,
                      std::string_view bytes, const Faults& faults)
{
    std::vector<std::string> environment{
        "LD_PRELOAD=" FAULTS_LIBRARY, "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
        concat("FAULTS_UNDER=", std::filesystem::path(folder).parent_path().string(), "/"), "FAULTS_ARMED=1"};
    // These entries are the child's whole environment, since execve passes on nothing else.
    for (const auto& [name, value] : faults)
        environment.push_back(concat("FAULTS_", name, "=", value));
    std::vector<std::string> line{WRITE_PROBE};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // Made before the fork: the child of a process with threads is to take no memory.
    const auto pointersTo = [](std::vector<std::string>& texts) {
        // The pointers lead into the strings, so the vector of texts must outlive them and stay
        // unchanged until execve.
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> argumentPointers = pointersTo(line);
    const std::vector<char*> environmentPointers = pointersTo(environment);

    std::array<int, 2> input{};
    if (pipe(input.data()) != 0)
        return false;
    const pid_t process = fork();
    if (process == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[0]);
        // A write end left open in the child would keep its own input from ever ending.
        close(input[1]);
        execve(WRITE_PROBE, argumentPointers.data(), environmentPointers.data());
        _exit(127);
    }
    close(input[0]);
    const bool sent = write(input[1], bytes.data(), bytes.size()) == std::ssize(bytes);
    // This must come before the wait: a child that reads to the end of its input would otherwise
    // never quit.
    close(input[1]);
    int status = 0;
    waitpid(process, &status, 0);
    return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tindrel
