// milktea-drive: the game without a window, driven by commands on standard input.

#include <iostream>

#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const app::Parsed parsed = app::ParseOptions(argc, argv, true);
    if (!parsed.options) return parsed.exitCode;
    app::GameHost host(*parsed.options, app::GameHost::Mode::Headless);
    if (!host.Start()) return 1;
    app::Driver driver(host.DriverHooks());
    const bool ok = driver.Run(std::cin, std::cout);
    host.Stop();
    return ok ? 0 : 1;
}
