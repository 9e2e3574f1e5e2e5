#include "foundation/extensions/date_time_extensions.h"

namespace rm {

int DateTimeExtensions::GetIso8601WeekOfYear(DateTime date) {
    using namespace std::chrono;
    // An ISO week belongs to the year of its Thursday.
    const sys_days day = floor<days>(date);
    const sys_days thursday = day + days(4 - static_cast<int>(weekday(day).iso_encoding()));
    const sys_days firstOfYear = year_month_day(thursday).year() / January / 1;
    return static_cast<int>((thursday - firstOfYear).count() / 7) + 1;
}

}  // namespace rm
