/*
 * Checks the season schedules written for language codes 0, 1 and 2 against their full expected
 * text, a shared head plus a yearly block.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/HorariosTemporada.h"

namespace {

// Stops inside "SSHA", with no closing "..": the yearly block of each variant has to follow
// directly to complete it.
const std::string kComun =
    "\"SSHDV\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 0)\n  ..\n"
    "\"SSHDI\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 1)\n  ..\n"
    "\"SSHSV\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDV\")\n  ..\n"
    "\"SSHSI\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDI\")\n  ..\n"
    "\"SSHA\" = SCHEDULE-PD\n  TYPE  = FRACTION\n";

// Northern variant heats until 31 March and from 1 November; the regional (southern)
// one cools until 28 February and from 1 November, and heats in between.
TEST(HorariosTemporada, LasDosVariantesByteAByte) {
  struct Caso {
    unsigned char idioma;
    std::string anual;
  };
  const std::string norte =
      "  MONTH = ( 3, 10, 12)\n  DAY   = ( 31, 31, 31)\n"
      "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\", \"SSHSI\")\n  ..\n";
  // The two spaces before the 2 count, since the comparison is exact.
  const std::string sur =
      "  MONTH = (  2, 10, 12)\n  DAY   = ( 28, 31, 31)\n"
      "  WEEK-SCHEDULES = ( \"SSHSV\", \"SSHSI\", \"SSHSV\")\n  ..\n";
  for (const Caso& c : {Caso{0, norte}, Caso{1, norte}, Caso{2, sur}}) {
    std::ostringstream s;
    EscribeHorariosTemporada(s, c.idioma);
    // The cast prints the code as a number; an unsigned char would go out as a control character.
    EXPECT_EQ(s.str(), kComun + c.anual) << "idioma " << int(c.idioma);
  }
}

}  // namespace
