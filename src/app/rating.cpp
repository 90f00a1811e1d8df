/*
 * Stores the date of the first start and later compares today's date with it to decide whether the
 * rating prompt is due. The two functions share the stored settings, and rememberFirstStart has to
 * run first, since the comparison reads what it writes.
 */
#include "app/rating.h"

#include "app/ad_helper.h"
#include "engine/settings.h"

namespace lf {
namespace {

constexpr const char* kStartedBefore = "IsOneTime";
constexpr const char* kFirstYear = "FirstHour";  // years since 1900, whatever the key says
constexpr const char* kFirstDay = "FirstDate";   // the day of the year, from 0
constexpr const char* kAsked = "FirstMail";
constexpr int kQuietDays = 6;

std::tm today() {
  const std::time_t now = wallClock();
  std::tm date{};
  localtime_r(&now, &date);
  return date;
}

}  // namespace

void rememberFirstStart() {
  if (settings().getBool(kStartedBefore)) return;
  const std::tm date = today();
  settings().setBool(kStartedBefore, true);
  settings().setInt(kFirstYear, date.tm_year);
  settings().setInt(kFirstDay, date.tm_yday);
  settings().setInt(kAsked, 0);
  settings().flush();
}

void requestReviewIfDue() {
  const std::tm date = today();
  // After a first start on day 100, day 106 gives 100 > 100 and is too early, while day 107 is
  // due. A later year is enough by itself.
  const bool due = date.tm_year > settings().getInt(kFirstYear) ||
                   date.tm_yday - kQuietDays > settings().getInt(kFirstDay);
  if (!due || settings().getInt(kAsked) != 0) return;
  // Stored before asking, so that a process that ends during the prompt does not ask again.
  settings().setInt(kAsked, 1);
  settings().flush();
  AdHelper::requestReview();
}

}  // namespace lf
