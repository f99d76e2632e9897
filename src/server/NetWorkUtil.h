#pragma once
// Whether the machine can reach a network, as the phone's layer reports it. A missing network only
// shows a tip; requests are still sent and their failures handled by the repeats.

namespace NetWorkUtil {

/// 0 none, 1 mobile data, 2 local network (the default when nothing reports otherwise).
int GetNetType();
/// Shows "请检查您的设备是否链接网络" for 2.5 s when there is no network.
void CheckNet();
bool IsNotNetwork();

}  // namespace NetWorkUtil
