// The lobby's local date and time texts under fixed time zones (POSIX rules, so no zone files are
// needed), and the injectable "now".

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "table/UIMFTable.h"

namespace {

// The zone is process-wide state, as is the static NowSource, so the fixture puts both back after
// a test; otherwise later tests would run under the last zone used here.
class LocalTime : public ::testing::Test {
protected:
  // tzset makes the C library take up the new value. In these rules the offset counts westwards,
  // so EST5 is five hours behind UTC and CET-1 one hour ahead.
  void Zone(const char *rules) {
    setenv("TZ", rules, 1);
    tzset();
  }
  ~LocalTime() override {
    // A variable that was not set before is removed again, since an empty TZ is not the same as
    // none.
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    UIMFTable::NowSource = nullptr;
  }

private:
  // Read while the fixture is being constructed, before a test can call Zone, and copied into a
  // string because setenv may invalidate the pointer getenv returned.
  std::optional<std::string> saved_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// The same 21:05 is five hours from UTC in January and four in July, so a fixed offset would fail
// one of the rows. In the last row 00:30 local is 23:30 UTC on the day before.
TEST_F(LocalTime, ALocalDateAndTimeGoesToUnixSecondsAndBack) {
  struct Case {
    const char *zone;
    int y, mo, d, h, mi;
    long long unix;
    const char *date;
    const char *hour;
  };
  const Case cases[] = {
      {"UTC0", 2026, 3, 1, 21, 5, 1772399100, "2026-03-01", "21:05 local"},
      // Winter and summer time of the same zone.
      {"EST5EDT,M3.2.0,M11.1.0", 2026, 1, 15, 21, 5, 1768529100, "2026-01-15", "21:05 local"},
      {"EST5EDT,M3.2.0,M11.1.0", 2026, 7, 15, 21, 5, 1784163900, "2026-07-15", "21:05 local"},
      // East of Greenwich the local date runs ahead of the UTC one.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 1, 1, 0, 30, 1767223800, "2026-01-01", "00:30 local"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date);
    Zone(c.zone);
    EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime(c.y, c.mo, c.d, c.h, c.mi), c.unix);
    EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_Date(c.unix), c.date);
    EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_Hour(c.unix), c.hour);
    // Goes through the broken-down date and back, which must lose nothing.
    EXPECT_EQ(UIMFTable::UnixSecondsOf(UIMFTable::ConvertUnixTimestampToLocalTime_ActualDate(c.unix)),
              c.unix);
    EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_HourINT(c.unix),
              UIMFTable::ConvertUnixTimestampToLocalTime_ActualDate(c.unix));
  }
}

// 32 January reads as 1 February with the time of day kept, and 32 December also moves the year
// on.
TEST_F(LocalTime, DaysPastAMonthsEndCarryIntoTheNextMonth) {
  Zone("EST5EDT,M3.2.0,M11.1.0");
  const long long next = UIMFTable::ConvertUnixTimestampToLocalTime(2026, 1, 32, 0, 30);
  EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_Date(next), "2026-02-01");
  EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_Hour(next), "00:30 local");
  EXPECT_EQ(UIMFTable::ConvertUnixTimestampToLocalTime_Date(
                UIMFTable::ConvertUnixTimestampToLocalTime(2026, 12, 32, 0, 0)),
            "2027-01-01");
}

TEST_F(LocalTime, NowIsTheTestsWhenItSetsOne) {
  const long long real = UIMFTable::NowUnixSeconds();
  // Without a source the real clock is used; two seconds of slack cover the gap between the two
  // readings.
  EXPECT_NEAR(static_cast<double>(real), static_cast<double>(std::time(nullptr)), 2);
  UIMFTable::NowSource = [] { return 1767223800LL; };
  EXPECT_EQ(UIMFTable::NowUnixSeconds(), 1767223800LL);
}

} // namespace
