#include "screens/GameViewHooks.h"

namespace GameViewHooksUtil {

GameViewHooks& Hooks() {
    static GameViewHooks hooks;
    return hooks;
}

}  // namespace GameViewHooksUtil
