// SPDX-License-Identifier: GPL-3.0-or-later
// Changes the password of tracelia's route library. The new password is read
// twice without echo and only its salted hash is stored in the settings.
#include "apps/CommandLine.h"
#include "core/QSettingsStore.h"
#include "core/Settings.h"
#include "library/Password.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

const apps::ProgramUsage usage{
    "tracelia-motdepasse", "[OPTION]",
    "Demande deux fois le nouveau mot de passe de la bibliothèque de tracelia (sans l'afficher)\n"
    "et n'en garde qu'une empreinte salée dans les réglages.\n",
    0};

// One line from standard input, without echo when it is a terminal.
std::optional<QString> readHidden(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = bool(std::getline(std::cin, line));
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (!read)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

int main(int argc, char *argv[])
{
    const apps::CommandLine command = apps::readCommandLine(argc, argv, usage);
    if (!command.run)
        return command.exitStatus;
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);

    const std::optional<QString> first = readHidden("Nouveau mot de passe : ");
    if (!first)
        return 1;
    const std::optional<QString> second = readHidden("Encore une fois : ");
    if (!second)
        return 1;
    if (*first != *second) {
        std::fputs("Les deux mots de passe diffèrent : rien n'a été changé.\n", stderr);
        return 1;
    }
    // An empty password would open the library to a cancelled password box.
    if (first->isEmpty()) {
        std::fputs("Un mot de passe vide n'est pas accepté : rien n'a été changé.\n", stderr);
        return 1;
    }

    core::QSettingsStore settings;
    if (!library::storePassword(settings, *first)) {
        std::fprintf(stderr, "%s Rien n'a été changé.\n", qPrintable(library::passwordHashingProblem()));
        return 1;
    }
    if (!library::checkPassword(settings, *first)) {
        std::fputs("Le réglage n'a pas pu être enregistré.\n", stderr);
        return 1;
    }
    std::fputs("Le mot de passe de la bibliothèque a été changé.\n", stderr);
    return 0;
}
