#include "server/SAccount.h"

#include "framework/Global.h"
#include "model/AppEnums.h"
#include "persistence/ProjectID.h"

namespace SAccount {

namespace {
std::string baseUrl;
}

std::string BaseUrl() {
    const auto& record = ProjectIDUtil::GetProjectID();
    if (record)
        baseUrl = Global::DevolopType == static_cast<int>(DevelopType::Release) ? record->ReleaseUri
                                                                                : record->DebugUri;
    return baseUrl;
}

const Endpoints& Urls() {
    static const Endpoints table = [] {
        const std::string base = BaseUrl();
        auto at = [&](std::size_t index) { return base + std::string(codes[index]) + "?verifyinfo="; };
        return Endpoints{at(0),  at(1),  at(2),  at(3),  at(4),  at(5),  at(6),  at(7),  at(8),
                         at(9),  at(10), at(11), at(12), at(13), at(14), at(15), at(16), at(17),
                         at(18), at(19), at(20), at(21), at(22), at(23), at(24), at(25), at(26)};
    }();
    return table;
}

}  // namespace SAccount
