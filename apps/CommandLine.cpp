// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/CommandLine.h"

#include <cstddef>
#include <iostream>

namespace apps {

namespace {

// Turns a program's arguments into a CommandLine that says either to run with the operands or to
// end at once with a status. The argc/argv overload drops the program name and hands the rest to
// the overload with streams, which sorts the arguments one by one. Help and version texts leave
// through answer, wrong arguments through refuse, and both build their result with endWith, so a
// caller has only to test run and return exitStatus.
std::string usageText(const ProgramUsage &program)
{
    return "Usage : " + program.name + " " + program.synopsis + "\n" + program.description +
           "\n"
           "Options :\n"
           "  -h, --help     affiche cette aide et quitte\n"
           "      --version  affiche la version et quitte\n"
           "\n"
           "Le manuel : man " +
           program.name + "\n";
}

std::string versionText(const ProgramUsage &program)
{
    return program.name + " " + programVersion() +
           "\n"
           "Copyright © " TRACELIA_COPYRIGHT "\n"
           "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
           "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
           "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";
}

CommandLine endWith(int status)
{
    return CommandLine{false, status, {}};
}

// A reply on standard output that could not be written is a failure, not a success.
CommandLine answer(const std::string &text, const ProgramUsage &program, std::ostream &out, std::ostream &err)
{
    // The flush makes a failed write show in the stream's state here; text left in the buffer
    // would pass for a success.
    out << text << std::flush;
    if (out)
        return endWith(0);
    err << program.name << " : la sortie standard n'a pas pu être écrite.\n";
    return endWith(1);
}

CommandLine refuse(const std::string &what, const std::string &argument, const ProgramUsage &program,
                   std::ostream &err)
{
    err << program.name << " : " << what << " « " << argument << " »\n"
        << "Essayez « " << program.name << " --help » pour en savoir plus.\n";
    return endWith(usageErrorStatus);
}

} // namespace

// The first argument that is help, version or unknown ends the reading: "--help --bad" gives the
// help with status 0, "--bad --help" an error with status 2. Operands are counted only after the
// loop, so "a b c --help" still helps.
CommandLine readCommandLine(const std::vector<std::string> &arguments, const ProgramUsage &program,
                            std::ostream &out, std::ostream &err)
{
    // Options first, wherever they stand, then the operands: "tracelia a.gpx --help" helps.
    CommandLine command;
    bool optionsEnded = false;
    for (const std::string &argument : arguments) {
        // A lone "-" is an operand, as in every command-line tool.
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        // After "--" everything is an operand, even "-h" or a second "--". An empty argument is
        // one too.
        if (!option)
            command.operands.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "-h" || argument == "--help")
            return answer(usageText(program), program, out, err);
        else if (argument == "--version")
            return answer(versionText(program), program, out, err);
        else
            return refuse("option inconnue", argument, program, err);
    }
    // The operand named is the first beyond the limit: with maxOperands 1 and "a.gpx b.gpx", 2 > 1
    // and operands[1] is "b.gpx".
    if (int(command.operands.size()) > program.maxOperands)
        return refuse("argument en trop", command.operands[std::size_t(program.maxOperands)], program, err);
    return command;
}

CommandLine readCommandLine(int argc, char *argv[], const ProgramUsage &program)
{
    // With argc 0 there is no name to skip: starting at argv + 1 would put the start after the
    // end.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return readCommandLine(arguments, program, std::cout, std::cerr);
}

const char *programVersion()
{
    return TRACELIA_VERSION;
}

} // namespace apps
