#pragma once

#include "runtime/files/Files.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tindrel {

/// Faults that the fault library deals the program, by the names of its settings without "FAULTS_":
/// "KILL_AT", "FAIL", "ALLOCATION_AT", "LOG". The library counts only calls on the files of the data folder,
/// and only from `startCounting` on.
using Faults = std::map<std::string, std::string>;

/// tindrel-sim in a process of its own, on a data folder of the test's, with the fault library preloaded
/// when there are faults to deal.
class SimulatorRun {
public:
    /// How long a command may take before the simulator counts as hung.
    static constexpr std::chrono::seconds patience{20};

    explicit SimulatorRun(const std::string& data, const Faults& faults = {});
    SimulatorRun(const SimulatorRun&) = delete;
    SimulatorRun& operator=(const SimulatorRun&) = delete;
    /// Kills what is still running.
    ~SimulatorRun();

    /// The answer to the command: nothing when the simulator has ended or hangs.
    std::optional<std::string> command(std::string_view line);
    /// Runs one command a line, and tells whether each was answered, the answer "ok" or not.
    bool commands(std::string_view script);

    /// From here on the fault library counts the calls and allocations.
    void startCounting();
    /// Writes what the library has counted into the file `COUNTS` of its faults.
    void tellCounts();
    /// From here on the library counts nothing and fails nothing, as a disk that has room again.
    void stopCounting();
    /// From here on the library fails nothing, and goes on counting and recording: the disk works again.
    void endFailures();

    struct Ending {
        bool hung = false;
        /// The signal that ended the simulator, if one did.
        int signal = 0;
        int exitCode = 0;
        /// It quit before its input ended, by a signal or of its own accord, as the system's loader does
        /// where it finds no memory for a thread.
        bool died = false;
    };
    /// Ends the input and waits for the simulator to quit: killing it, and saying so, when it hangs.
    Ending end();

    [[nodiscard]] bool hung() const { return hung_; }
    /// What the simulator wrote to its standard error.
    [[nodiscard]] std::string errors() const;

private:
    pid_t process_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::string errorFile_;
    bool hung_ = false;
    bool quit_ = false;
    std::optional<Ending> ending_;
};

/// Copies a data folder, as a starting point for one run.
void copyData(const std::string& from, const std::string& to);

/// What a data folder holds of a dimensioning project: its row and its files.
struct StoredProject {
    /// The row's elements; none where there is no row.
    std::optional<std::string> elements;
    /// The pictures in the folder "dimensions", by name.
    std::map<std::string, Bytes> pictures;
    /// Every other file in that folder and in the app's folder among the documents, bar the photo on its
    /// way in, which may outlive an import that did not end.
    std::vector<std::string> strays;
    bool databaseIntact = true;

    friend bool operator==(const StoredProject&, const StoredProject&) = default;
};

StoredProject storedProject(const std::string& data, int id = 1);

} // namespace tindrel
