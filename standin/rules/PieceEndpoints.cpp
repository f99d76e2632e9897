/*
 * Keeps one stored row per player and bucket category, and renews expired buckets whenever an
 * answer is built, with no timer. `VideoReward` calls `SpinWheel` first, so that a prize's pieces
 * can reach `PieceAnswer` as its grant, and raises `DailyVideoCount` only afterwards, because that
 * count chooses the bucket.
 */
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <string>

#include "standin/rules/Endpoints.h"

namespace standin::endpoints {

namespace {

std::int64_t LocalDayStart(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Lets `mktime` work out daylight saving for midnight itself, which can differ from the given
    // moment on a day the clocks change.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace

json Pieces(Call& call) {
    return PieceAnswer(call, false);
}

json PieceAnswer(Call& call, bool video, int grant) {
    json pieceData = json::array(), updates = json::array();
    const json& buckets = call.profile["pieces"]["buckets"];
    const bool shown = Number(call.profile["user"], "checkJbpTjhcShowUser") == 1;
    // Pieces of a video go to the buckets in turn, so that each prize grows.
    const std::size_t target =
        buckets.empty() ? 0 : static_cast<std::size_t>(call.Get("DailyVideoCount")) % buckets.size();
    for (std::size_t index = 0; index < buckets.size(); ++index) {
        const json& bucket = buckets[index];
        const std::string category = bucket.value("category", "");
        const std::int64_t days = Number(bucket, "days", 1);
        const auto rows = call.store.Query("SELECT state FROM pieces WHERE user_id = ? AND category = ?",
                                           {call.player->id, category});
        // A new category starts with `ends` 0, so the branch below gives it its first deadline
        // without counting a renewal.
        json piece = rows.empty() ? json{{"renewals", 0}, {"ends", 0}, {"pieces", 0}}
                                  : json::parse(Store::Text(rows[0][0]));
        bool updated = false;
        if (Number(piece, "ends") <= call.now) {  // the bucket's time is up: a new prize
            updated = !rows.empty();
            piece["renewals"] = Number(piece, "renewals") + (rows.empty() ? 0 : 1);
            piece["pieces"] = 0;
            // Counted from local midnight, not from now: a one-day bucket renewed at 15:00
            // normally has nine hours left. `days` must be at least 1, or the bucket is up again
            // at the next call.
            piece["ends"] = LocalDayStart(call.now) + days * secondsPerDay;
        }
        const std::int64_t piecesMax = Number(bucket, "piecesMax", 10);
        // With four buckets and a `DailyVideoCount` of 5, the target is index 1.
        const bool granted = shown && grant > 0 && index == target;
        // Read after a renewal, so pieces of the expired prize don't count.
        const std::int64_t held = Number(piece, "pieces");
        // With 8 held, a maximum of 10 and a grant of 5, the bucket stops at 10 and `won` is 2.
        if (granted) piece["pieces"] = std::min(piecesMax, held + grant);
        const std::int64_t won = Number(piece, "pieces") - held;
        // Stored before the `continue` below, so that a bucket the video doesn't list still keeps
        // its renewal.
        call.store.Execute("INSERT OR REPLACE INTO pieces (user_id, category, state) VALUES (?, ?, ?)",
                           {call.player->id, category, piece.dump()});
        // Index 2 after four renewals gives 3005. A renewal changes the id, and ids of different
        // buckets stay apart while renewals are below 1000.
        const std::int64_t id = static_cast<std::int64_t>(index + 1) * 1000 + Number(piece, "renewals") + 1;
        updates.push_back({{"PieceDataUpdated", updated ? 1 : 0}, {"category", category}});
        if (video && (!granted || won <= 0)) continue;  // a video lists only the prize it added to
        pieceData.push_back({{"id", id},
                             {"restTime", Number(piece, "ends") - call.now},
                             {"timeLimit", days * secondsPerDay},
                             {"category", category},
                             {"url", call.baseUrl + "prize/" + std::to_string(id) + ".png"},
                             {"content", call.profile["pieces"].value("content", "")},
                             {"title", bucket.value("title", "模拟奖品")},
                             {"pieces", video ? won : Number(piece, "pieces")},
                             {"piecesMax", piecesMax},
                             {"PieceDataUpdated", updated ? 1 : 0},
                             {"amount", Number(bucket, "amount")}});
    }
    return json{{"PieceData", pieceData}, {"UpdatePiece", updates}};
}

void SpinWheel(Call& call, json& grant) {
    if (call.Get("LuckyWheelCount") <= 0) Refuse(exhausted, "今日转盘次数已用完");
    call.Add("LuckyWheelCount", -1);
    const json& prizes = call.profile["wheelPrizes"];
    // The prize replaces only the members it names; the others keep the video's own values.
    // Without prizes the spin is still used up and `grant` stays as it was.
    if (prizes.is_array() && !prizes.empty()) grant.update(prizes[call.random() % prizes.size()]);
}

}  // namespace standin::endpoints
