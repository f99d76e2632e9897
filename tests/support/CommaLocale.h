#pragma once
// Puts the process into a locale whose decimal point is a comma, for tests of code that must read and
// write numbers the same way whatever the player's locale. Uses an installed German locale, or
// compiles one into a temporary folder; failing both, it sets at least the C++ global locale to one
// with a comma.

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

#include <fmt/format.h>

#include "tests/support/TempFolder.h"

class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (Use(name)) return;
        const std::string command = fmt::format("localedef -i de_DE -f UTF-8 '{}' >/dev/null 2>&1",
                                                (folder / "de_DE.UTF-8").string());
        if (std::system(command.c_str()) == 0) {
            ::setenv("LOCPATH", folder.Path().c_str(), 1);
            if (Use("de_DE.UTF-8")) return;
        }
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }

    /// Whether the C library prints and reads numbers with a comma too (not only the C++ streams).
    bool WholeProcess() const { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    static bool Use(const char* name) {
        if (!std::setlocale(LC_ALL, name)) return false;
        std::locale::global(std::locale(name));
        return std::string(std::localeconv()->decimal_point) == ",";
    }

    TempFolder folder;
};
