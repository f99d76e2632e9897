#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include "model/Json.h"
#include "model/UserData.h"
#include "tests/support/CommaLocale.h"

namespace {

enum class Shade { Cream = 0, Matcha = 5 };
BOOST_DESCRIBE_ENUM(Shade, Cream, Matcha)

struct Cup {
    std::string name;
    int sugar = 2;
};
BOOST_DESCRIBE_STRUCT(Cup, (), (name, sugar))

struct Tagged {
    std::string tag = "base";
};
BOOST_DESCRIBE_STRUCT(Tagged, (), (tag))

struct Order : Tagged {
    int count = 3;
    float price = 1.5f;
    double ratio = 0;
    bool hot = true;
    std::int64_t stamp = 0;
    Shade shade = Shade::Cream;
    std::optional<std::string> note;
    std::vector<Cup> cups;
    std::map<std::string, int> counts;
    ServerValue extra;
    glm::vec3 position{0.0f};
};
BOOST_DESCRIBE_STRUCT(Order, (Tagged),
                      (count, price, ratio, hot, stamp, shade, note, cups, counts, extra, position))

using JsonReaderUtil::DataToJson;
using JsonReaderUtil::JsonToData;

TEST(Json, RecordsRoundTripInDeclarationOrder) {
    CommaLocale locale;  // numbers keep "." as decimal point either way
    Order order;
    order.tag = "奶茶";
    order.count = -4;
    order.price = 2.1f;
    order.ratio = 0.25;
    order.hot = false;
    order.stamp = 1700000000123;
    order.shade = Shade::Matcha;
    order.note = "less ice";
    order.cups = {{"taro", 0}, {"matcha", 3}};
    order.counts = {{"b", 2}, {"a", 1}};
    order.extra = 12.5;
    order.position = {1.5f, -2.0f, 0.1f};

    const std::string json = DataToJson(order);
    EXPECT_EQ(json,
              R"({"tag":"奶茶","count":-4,"price":2.1,"ratio":0.25,"hot":false,"stamp":1700000000123,)"
              R"("shade":5,"note":"less ice","cups":[{"name":"taro","sugar":0},{"name":"matcha","sugar":3}],)"
              R"("counts":{"a":1,"b":2},"extra":12.5,"position":[1.5,-2.0,0.1]})");

    const auto back = JsonToData<Order>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tag, "奶茶");
    EXPECT_EQ(back->price, 2.1f);
    EXPECT_EQ(back->stamp, 1700000000123);
    EXPECT_EQ(back->shade, Shade::Matcha);
    EXPECT_EQ(back->cups.at(1).name, "matcha");
    EXPECT_EQ(back->extra, ServerValue(12.5));
    EXPECT_EQ(back->position, order.position);
    EXPECT_EQ(DataToJson(*back), json);

    EXPECT_EQ(DataToJson(Order{}), R"({"tag":"base","count":3,"price":1.5,"ratio":0.0,"hot":true,"stamp":0,)"
                                   R"("shade":0,"note":null,"cups":[],"counts":{},"extra":null,)"
                                   R"("position":[0.0,0.0,0.0]})");
}

TEST(Json, ReadingIsLenient) {
    struct Case {
        const char* json;
        std::function<void(const Order&)> check;
    };
    const Order fresh;
    const Case cases[] = {
        {"{}", [&](const Order& o) { EXPECT_EQ(DataToJson(o), DataToJson(fresh)); }},
        {R"({"unknown":{"deep":[1]},"count":4})", [](const Order& o) { EXPECT_EQ(o.count, 4); }},
        {R"({"count":"4"})", [](const Order& o) { EXPECT_EQ(o.count, 3); }},
        {R"({"count":4.0})", [](const Order& o) { EXPECT_EQ(o.count, 4); }},
        {R"({"count":4.5})", [](const Order& o) { EXPECT_EQ(o.count, 3); }},
        {R"({"count":3000000000})", [](const Order& o) { EXPECT_EQ(o.count, 3); }},
        {R"({"count":null,"tag":null})",
         [](const Order& o) {
             EXPECT_EQ(o.count, 3);
             EXPECT_EQ(o.tag, "base");
         }},
        {R"({"stamp":3000000000,"ratio":7})",
         [](const Order& o) {
             EXPECT_EQ(o.stamp, 3000000000);
             EXPECT_EQ(o.ratio, 7.0);
         }},
        {R"({"price":"2.5","hot":1})",
         [](const Order& o) {
             EXPECT_EQ(o.price, 1.5f);
             EXPECT_TRUE(o.hot);
         }},
        {R"({"price":1e300})", [](const Order& o) { EXPECT_EQ(o.price, 1.5f); }},
        {R"({"note":null})", [](const Order& o) { EXPECT_FALSE(o.note); }},
        {R"({"note":5})", [](const Order& o) { EXPECT_FALSE(o.note); }},
        {R"({"shade":"Matcha"})", [](const Order& o) { EXPECT_EQ(o.shade, Shade::Matcha); }},
        {R"({"shade":"matcha"})", [](const Order& o) { EXPECT_EQ(o.shade, Shade::Cream); }},
        {R"({"cups":[{"name":"a"},7,{"sugar":1,"size":"L"}]})",
         [](const Order& o) {
             ASSERT_EQ(o.cups.size(), 3u);
             EXPECT_EQ(o.cups[0].sugar, 2);
             EXPECT_EQ(o.cups[1].name, "");
             EXPECT_EQ(o.cups[2].sugar, 1);
         }},
        {R"({"cups":{"name":"a"},"counts":[1]})",
         [](const Order& o) {
             EXPECT_TRUE(o.cups.empty());
             EXPECT_TRUE(o.counts.empty());
         }},
        {R"({"counts":{"a":1,"b":"x"}})",
         [](const Order& o) {
             EXPECT_EQ(o.counts, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
         }},
        {R"({"position":[1,2],"extra":{"k":[1,"v"]}})",
         [](const Order& o) {
             EXPECT_EQ(o.position, glm::vec3(0.0f));
             EXPECT_EQ(ExtendUtil::ToSelfString(o.extra), R"({"k":[1,"v"]})");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto order = JsonToData<Order>(c.json);
        ASSERT_TRUE(order);
        c.check(*order);
    }

    for (const char* notARecord : {"", "   ", "{", "not json", "null", "[1]", "5", R"("text")"}) {
        SCOPED_TRACE(notARecord);
        EXPECT_FALSE(JsonToData<Order>(notARecord));
    }
    EXPECT_EQ(JsonToData<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
}

TEST(Json, ServerValuesKeepWhatTheServerSent) {
    CommaLocale locale;
    const auto values = JsonToData<std::map<std::string, ServerValue>>(
        R"({"n":12,"t":"12","f":12.5,"ft":"12.5","z":null,"b":true,"o":{"x":[1,"y"],"a":0.5},)"
        R"("big":18446744073709551615,"neg":-3})");
    ASSERT_TRUE(values);
    const auto& v = *values;
    EXPECT_EQ(v.at("n").GetKind(), ServerValue::Kind::Integer);
    EXPECT_EQ(v.at("t").GetKind(), ServerValue::Kind::Text);
    EXPECT_EQ(ExtendUtil::ToInt(v.at("n")), 12);
    EXPECT_EQ(ExtendUtil::ToInt(v.at("t")), 12);
    EXPECT_EQ(ExtendUtil::ToInt(v.at("f")), 0);
    EXPECT_EQ(ExtendUtil::ToInt(v.at("ft")), 0);
    EXPECT_FLOAT_EQ(ExtendUtil::ToFloat(v.at("f")), 12.5f);
    EXPECT_FLOAT_EQ(ExtendUtil::ToFloat(v.at("ft")), 12.5f);
    EXPECT_TRUE(ExtendUtil::IsNull(v.at("z")));
    EXPECT_EQ(ExtendUtil::ToSelfString(v.at("b")), "true");
    EXPECT_EQ(ExtendUtil::ToSelfString(v.at("o")), R"({"x":[1,"y"],"a":0.5})");
    EXPECT_EQ(ExtendUtil::ToSelfString(v.at("big")), "18446744073709551615");
    EXPECT_EQ(ExtendUtil::ToInt(v.at("neg")), -3);
    // Written back, each value has the JSON form it came with.
    EXPECT_EQ(DataToJson(v), R"({"b":true,"big":18446744073709551615,"f":12.5,"ft":"12.5","n":12,"neg":-3,)"
                             R"("o":{"x":[1,"y"],"a":0.5},"t":"12","z":null})");
}

TEST(Json, ANewSaveRecordRoundTrips) {
    CUserData record;
    const std::string json = DataToJson(record);
    EXPECT_EQ(json,
              R"({"gDaySmallRed":0,"gDaySmallExp":0,"gDaySmallDiamond":0,"gSignInDay":0,"gSignInTime":"",)"
              R"("todayLogined":0,"gDailyTaskReceiveArr":{},"gDailyTaskProgressArr":{},)"
              R"("gDailyTaskProgressBtn":{},"TaskProgress":null,"gMainTaskProgress":0,"gDayVideoCount":0,)"
              R"("LoginTime":null,"quitTime":null,"GuideTaskType":-1,"hasDoneAmount":0,"CompleteAmount":0,)"
              R"("hasSpecialClick":0,"gSkipWindow":0,"gSpawnCount":0,"gSkillLevel":{},"gcharacterData":{},)"
              R"("serverCharacterID":-1})");

    record.gSkillLevel = {{"1", 2}, {"5", 5}};
    record.gcharacterData = {{"0", "customer_3"}};
    record.TaskProgress = "2.50";
    record.gMainTaskProgress = 1;
    const auto back = JsonToData<CUserData>(DataToJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gSkillLevel, record.gSkillLevel);
    EXPECT_EQ(back->gcharacterData, record.gcharacterData);
    EXPECT_EQ(back->TaskProgress, "2.50");
    EXPECT_FALSE(back->quitTime);
    EXPECT_EQ(back->serverCharacterID, -1);
    EXPECT_EQ(DataToJson(*back), DataToJson(record));
}

TEST(Json, ListAndMapWrappers) {
    const std::vector<std::string> list{"listvalue_0", "listvalue_1"};
    EXPECT_EQ(SerializeToJson::ListToJson(list), R"({"target":["listvalue_0","listvalue_1"]})");
    EXPECT_EQ(SerializeToJson::ListFromJson<std::string>(SerializeToJson::ListToJson(list)), list);
    EXPECT_TRUE(SerializeToJson::ListFromJson<int>("{}").empty());

    const std::map<std::string, std::string> map{{"key_0", "value_0"}, {"key_1", "value_1"}};
    EXPECT_EQ(SerializeToJson::DicToJson(map),
              R"({"keys":["key_0","key_1"],"values":["value_0","value_1"]})");
    EXPECT_EQ((SerializeToJson::DicFromJson<std::string, std::string>(SerializeToJson::DicToJson(map))), map);
    // Only whole pairs come back; a repeated key keeps its first value.
    EXPECT_EQ((SerializeToJson::DicFromJson<int, int>(R"({"keys":[1,2,1,3],"values":[10,20,30]})")),
              (std::map<int, int>{{1, 10}, {2, 20}}));
}

}  // namespace
