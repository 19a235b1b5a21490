#include "rezezadovu/helpers/helper_date_time.hpp"

#include "providers/gobj/local_zone.hpp"

TARVELIN_LOG_TAG("helper_date_time")

namespace tarvelin::rezezadovu::helpers {

TARVELIN_FUNDAMENTAL_GTYPE(DateTimeHelper, "TarvelinRezezadovuHelpersDateTimeHelper", "TarvelinRezezadovuHelpersParamSpecDateTimeHelper")

namespace {
constexpr GTimeSpan kHour = G_TIME_SPAN_HOUR, kMinute = G_TIME_SPAN_MINUTE, kSecond = G_TIME_SPAN_SECOND;

std::string now_as(const char* pattern) { return DateTimeHelper::datetime_as_string(pattern).value_or(""); }

// The present local time in `pattern`, then "." and its milliseconds. The clock is read
// once: the second and the milliseconds read apart could pair 12:00:05 with the next
// second's 000. The second's text is made once per second and zone, since jobs stamp
// every line they count.
struct SecondText {
    gint64 second = G_MININT64;
    GTimeZone* zone = nullptr;
    std::string text;
};

std::string now_with_ms(const char* pattern, SecondText& cache) {
    const gint64 now = g_get_real_time();
    gint64 second = now / G_USEC_PER_SEC;
    if (now % G_USEC_PER_SEC < 0) --second;
    const int ms = static_cast<int>((now - second * G_USEC_PER_SEC) / 1000);
    GTimeZone* zone = gobj::local_zone();
    if (second != cache.second || zone != cache.zone) {
        GDateTime* at = gobj::date_time_from_unix_local(second);
        gchar* text = at ? g_date_time_format(at, pattern) : nullptr;
        if (at) g_date_time_unref(at);
        cache.text = gobj::take_optional(text).value_or("");
        cache.second = second;
        cache.zone = zone;
    }
    std::string out;
    out.reserve(cache.text.size() + 4);
    out += cache.text;
    const char digits[4] = {'.', static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                            static_cast<char>('0' + ms % 10)};
    out.append(digits, 4);
    return out;
}

long long ll(GTimeSpan v) { return static_cast<long long>(v); }
}  // namespace

gobj::Ref<DateTimeHelper> DateTimeHelper::create(GType type) { return gobj::create<DateTimeHelper>(type); }

gint64 DateTimeHelper::milliseconds() { return (g_get_real_time() / 1000) % 1000; }

std::optional<std::string> DateTimeHelper::datetime_as_string(const char* format) {
    g_return_val_if_fail(format != NULL, std::nullopt);
    GDateTime* now = gobj::date_time_now_local();
    gchar* text = now ? g_date_time_format(now, format) : nullptr;
    if (now) g_date_time_unref(now);
    return gobj::take_optional(text);
}

std::optional<std::string> DateTimeHelper::datetime_as_string_ms(const char* format, const char* ms_format) {
    g_return_val_if_fail(format != NULL, std::nullopt);
    g_return_val_if_fail(ms_format != NULL, std::nullopt);
    std::optional<std::string> time = datetime_as_string(format);
    if (!time) return std::nullopt;
    // The caller's millisecond format consumes one 64-bit integer.
    std::string ms = gobj::take_string(g_strdup_printf(ms_format, static_cast<long long>(milliseconds())));
    return gobj::take_string(g_strdup_printf("%s.%s", time->c_str(), ms.c_str()));
}

std::string DateTimeHelper::datetime_as_normal() { return now_as("%Y-%m-%d %H:%M:%S"); }
std::string DateTimeHelper::datetime_as_compact() { return now_as("%Y%m%d%H%M%S"); }
std::string DateTimeHelper::datetime_as_iso8601() { return now_as("%Y-%m-%dT%H:%M:%S"); }
std::string DateTimeHelper::datetime_with_ms_normal() {
    thread_local SecondText cache;
    return now_with_ms("%Y-%m-%d %H:%M:%S", cache);
}
std::string DateTimeHelper::datetime_with_ms_compact() {
    thread_local SecondText cache;
    return now_with_ms("%Y%m%d%H%M%S", cache);
}
std::string DateTimeHelper::datetime_with_ms_iso8601() {
    thread_local SecondText cache;
    return now_with_ms("%Y-%m-%dT%H:%M:%S", cache);
}

std::string DateTimeHelper::format_time_span(GTimeSpan s) {
    return gobj::take_string(
        g_strdup_printf("%02lli:%02lli:%02lli", ll(s / kHour), ll(s % kHour / kMinute), ll(s % kMinute / kSecond)));
}

std::string DateTimeHelper::format_time_span_micro(GTimeSpan s) {
    return gobj::take_string(g_strdup_printf("%02lli:%02lli:%02lli.%03lli", ll(s / kHour), ll(s % kHour / kMinute),
                                             ll(s % kMinute / kSecond), ll(s % kSecond / 1000)));
}

std::string DateTimeHelper::format_time_span_unit(GTimeSpan s) {
    const long long ms = ll(s % kSecond / 1000), seconds = ll(s % kMinute / kSecond);
    gchar* text;
    if (s >= kHour) {
        text = g_strdup_printf(_("%lliH %lliM %lliS %llims"), ll(s / kHour), ll(s % kHour / kMinute), seconds, ms);
    } else if (s >= kMinute) {
        text = g_strdup_printf(_("%lliM %lliS %llims"), ll(s / kMinute), seconds, ms);
    } else if (s < kSecond) {
        text = g_strdup_printf(_("%llims"), ll(s / 1000));
    } else {
        text = g_strdup_printf(_("%lliS %llims"), ll(s / kSecond), ms);
    }
    return gobj::take_string(text);
}

}  // namespace tarvelin::rezezadovu::helpers
