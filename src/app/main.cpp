// milktea: the milk-tea shop in a window.

#include "app/GameHost.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const app::Parsed parsed = app::ParseOptions(argc, argv, false);
    // Options are absent after --help or --version, with code 0, and after bad arguments, with
    // code 2.
    if (!parsed.options) return parsed.exitCode;
    app::GameHost host(*parsed.options, app::GameHost::Mode::Windowed);
    if (!host.Start()) return 1;
    host.RunWindow();
    host.Stop();
    return 0;
}
