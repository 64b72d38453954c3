// kolvanti-laske: the calculators from the command line, for scripting and checking answers.
#include <QLocale>
#include <iostream>

#include "app/cli.h"
#include "core/settings_store.h"

int main(int argc, char** argv)
{
    // Only the C++ streams are used: a long --batch sheet need not go through stdio.
    std::ios::sync_with_stdio(false);
    kolvanti::CliDefaults defaults;
    defaults.format.decimalSign = QLocale::system().decimalPoint().toStdString();
    // A bad stored value falls back to degrees, as the windows do.
    defaults.angleUnit = kolvanti::SettingsStore().load().settings.angleUnit;
    return kolvanti::RunCli(std::vector<std::string>(argv + 1, argv + argc), defaults, std::cin, std::cout, std::cerr);
}
