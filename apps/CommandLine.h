// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace apps {

// One program's own part of its command line; --help and --version are common to all.
struct ProgramUsage
{
    std::string name;        // as the user types it: "tracelia"
    std::string synopsis;    // what follows the name in the usage line
    std::string description; // lines shown under the usage line, each ending with a line end
    int maxOperands = 0;     // file arguments accepted
};

// What the command line asks for: run with the operands, or end at once with the status.
struct CommandLine
{
    bool run = true;
    int exitStatus = 0;
    std::vector<std::string> operands;
};

inline constexpr int usageErrorStatus = 2;

// Read before Qt starts, so that --help, --version and a wrong argument need no
// display: the usage and the version go to `out` with status 0, a wrong argument
// is said on `err` with status 2. Options may come anywhere; "--" ends them.
CommandLine readCommandLine(const std::vector<std::string> &arguments, const ProgramUsage &program,
                            std::ostream &out, std::ostream &err);
// The same on the process's arguments (argv[0] left out), standard output and error.
CommandLine readCommandLine(int argc, char *argv[], const ProgramUsage &program);

// The version of the project, as CMake knows it.
const char *programVersion();

} // namespace apps
