#include "hotupdate/HotEnvironment.h"

#include "engine/platform/Prefs.h"

namespace HotEnvironment {

bool bUsingLocalCDN() {
    return engine::Prefs::HasKey("USE_LOCAL_CDN") && engine::Prefs::Get<int>("USE_LOCAL_CDN", 0) == 1;
}

}  // namespace HotEnvironment
