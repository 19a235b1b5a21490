// The date-time helper's forms of now and of time spans.
#include <gtest/gtest.h>

#include "rezezadovu/helpers/helper_date_time.hpp"
#include "log_fixture.hpp"

using namespace tarvelin;
using namespace tarvelin::test;
using tarvelin::rezezadovu::helpers::DateTimeHelper;

namespace {

std::string take(gchar* s) { return gobj::take_string(s); }

TEST(DateTimeHelper, TimeSpans) {
    struct Case {
        GTimeSpan span;
        const char *plain, *micro, *unit;
    } cases[] = {
        {0, "00:00:00", "00:00:00.000", "0ms"},
        {999999, "00:00:00", "00:00:00.999", "999ms"},
        {1000000, "00:00:01", "00:00:01.000", "1S 0ms"},
        {61500000, "00:01:01", "00:01:01.500", "1M 1S 500ms"},
        {3600000000, "01:00:00", "01:00:00.000", "1H 0M 0S 0ms"},
        {3723000000, "01:02:03", "01:02:03.000", "1H 2M 3S 0ms"},
        {3723456789, "01:02:03", "01:02:03.456", "1H 2M 3S 456ms"},
        {360000000000, "100:00:00", "100:00:00.000", "100H 0M 0S 0ms"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(tarvelin_rezezadovu_helpers_date_time_helper_format_time_span(c.span)), c.plain) << c.span;
        EXPECT_EQ(take(tarvelin_rezezadovu_helpers_date_time_helper_format_time_span_micro(c.span)), c.micro) << c.span;
        EXPECT_EQ(take(tarvelin_rezezadovu_helpers_date_time_helper_format_time_span_unit(c.span)), c.unit) << c.span;
    }
}

TEST(DateTimeHelper, FormsOfNow) {
    struct Case {
        gchar* (*fn)();
        const char* pattern;
    } cases[] = {
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_normal, R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"},
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_compact, R"(\d{14})"},
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_iso8601, R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)"},
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_with_ms_normal,
         R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})"},
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_with_ms_compact, R"(\d{14}\.\d{3})"},
        {tarvelin_rezezadovu_helpers_date_time_helper_datetime_with_ms_iso8601,
         R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})"},
    };
    for (const auto& c : cases) {
        std::string text = take(c.fn());
        EXPECT_TRUE(matches(text, c.pattern)) << text;
    }
    std::string t = take(tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_string_ms("%H:%M:%S", "%03lli"));
    EXPECT_TRUE(matches(t, R"(\d\d:\d\d:\d\d\.\d{3})")) << t;
    EXPECT_EQ(take(tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_string("%Y")).size(), 4u);
}

// The local zone is the process's (TZ=UTC in the tests): compared with GLib's own now.
TEST(DateTimeHelper, NowIsLocalTime) {
    GDateTime* before = g_date_time_new_now_local();
    std::string text = DateTimeHelper::datetime_as_compact();
    GDateTime* after = g_date_time_new_now_local();
    std::string low = gobj::take_string(g_date_time_format(before, "%Y%m%d%H%M%S"));
    std::string high = gobj::take_string(g_date_time_format(after, "%Y%m%d%H%M%S"));
    EXPECT_LE(low, text);
    EXPECT_LE(text, high);
    g_date_time_unref(before);
    g_date_time_unref(after);
    gint64 ms = DateTimeHelper::milliseconds();
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, 999);
}

// A stamp is made from one reading of the clock and follows a change of TZ at once,
// although jobs stamp every counted line and its second's text is kept.
TEST(DateTimeHelper, StampsWithMillisecondsFollowTheClockAndTheZone) {
    const char* saved = g_getenv("TZ");
    const std::string old_tz = saved ? saved : "";
    auto hour_of = [](const std::string& stamp) { return std::stoi(stamp.substr(11, 2)); };

    g_setenv("TZ", "UTC", TRUE);
    const std::string utc = DateTimeHelper::datetime_with_ms_normal();
    g_setenv("TZ", "UTC-05", TRUE);  // five hours ahead of UTC
    const std::string ahead = DateTimeHelper::datetime_with_ms_normal();
    g_setenv("TZ", "UTC", TRUE);
    const std::string again = DateTimeHelper::datetime_with_ms_normal();
    EXPECT_TRUE(hour_of(ahead) == (hour_of(utc) + 5) % 24 || hour_of(ahead) == (hour_of(again) + 5) % 24)
        << utc << " / " << ahead << " / " << again;

    // In one zone the normal form sorts as time does: over a change of second, no stamp
    // may come before the one made earlier.
    std::string previous = DateTimeHelper::datetime_with_ms_normal();
    const std::string first_second = previous.substr(0, 19);
    for (int changes = 0; changes < 1;) {
        std::string stamp = DateTimeHelper::datetime_with_ms_normal();
        ASSERT_LE(previous, stamp);
        ASSERT_TRUE(matches(stamp, R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})")) << stamp;
        if (stamp.substr(0, 19) != previous.substr(0, 19)) ++changes;
        previous = std::move(stamp);
    }
    EXPECT_NE(previous.substr(0, 19), first_second);
    if (saved) {
        g_setenv("TZ", old_tz.c_str(), TRUE);
    } else {
        g_unsetenv("TZ");
    }
}

TEST(DateTimeHelper, MissingFormatsAndTheFundamentalType) {
    LogRecorder recorder;
    EXPECT_EQ(tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_string(nullptr), nullptr);
    EXPECT_EQ(tarvelin_rezezadovu_helpers_date_time_helper_datetime_as_string_ms("%H", nullptr), nullptr);
    EXPECT_EQ(recorder.count(G_LOG_LEVEL_CRITICAL, "'format != NULL'"), 1);
    EXPECT_EQ(recorder.count(G_LOG_LEVEL_CRITICAL, "'ms_format != NULL'"), 1);

    auto* helper = tarvelin_rezezadovu_helpers_date_time_helper_new();
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(helper), "TarvelinRezezadovuHelpersDateTimeHelper");
    GValue v = G_VALUE_INIT;
    g_value_init(&v, TARVELIN_REZEZADOVU_HELPERS_TYPE_DATE_TIME_HELPER);
    tarvelin_rezezadovu_helpers_value_set_date_time_helper(&v, helper);
    EXPECT_EQ(tarvelin_rezezadovu_helpers_value_get_date_time_helper(&v), helper);
    EXPECT_EQ(helper->ref_count, 2);
    g_value_unset(&v);
    GParamSpec* p = tarvelin_rezezadovu_helpers_param_spec_date_time_helper(
        "helper", "helper", "helper", TARVELIN_REZEZADOVU_HELPERS_TYPE_DATE_TIME_HELPER, G_PARAM_READWRITE);
    EXPECT_STREQ(G_PARAM_SPEC_TYPE_NAME(p), "TarvelinRezezadovuHelpersParamSpecDateTimeHelper");
    g_param_spec_ref_sink(p);
    g_param_spec_unref(p);
    tarvelin_rezezadovu_helpers_date_time_helper_unref(helper);
}

}  // namespace
