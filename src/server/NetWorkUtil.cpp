/*
 * Reads the network type from the server hooks and treats 0 alone as no network.
 */
#include "server/NetWorkUtil.h"

#include "server/ServerHooks.h"

namespace NetWorkUtil {

int GetNetType() {
    return ServerHooksUtil::Hooks().netType();
}

void CheckNet() {
    if (IsNotNetwork()) ServerHooksUtil::ShowTip("请检查您的设备是否链接网络", 2.5f);
}

bool IsNotNetwork() {
    return GetNetType() == 0;
}

}  // namespace NetWorkUtil
