/*
 * Writes the schedules from the bottom up: two days, one of zeros and one of ones, then two weeks
 * naming one day each, then the year naming the weeks. The names are fixed literals, so a change
 * to one must be made wherever it is quoted.
 */
#include "app/HorariosTemporada.h"

#include <ostream>

#include "core/Idioma.h"

namespace {

void dia(std::ostream& s, const char* nombre, const char* valor) {
  s << '"' << nombre << "\" = DAY-SCHEDULE-PD\n"
    << "  TYPE  = FRACTION\n"
    << "  VALUES  = ( " << valor << ")\n"
    << "  ..\n";
}

void semana(std::ostream& s, const char* nombre, const char* diario) {
  s << '"' << nombre << "\" = WEEK-SCHEDULE-PD\n"
    << "  TYPE  = FRACTION\n"
    << "  DAY-SCHEDULES = ( \"" << diario << "\")\n"
    << "  ..\n";
}

}  // namespace

void EscribeHorariosTemporada(std::ostream& salida, unsigned char idioma) {
  dia(salida, "SSHDV", "0");
  dia(salida, "SSHDI", "1");
  semana(salida, "SSHSV", "SSHDV");
  semana(salida, "SSHSI", "SSHDI");
  // Each MONTH and DAY pair is the last day of a period, matched by position with a week. Outside
  // the regional case "SSHSI" (value 1) runs to 31 March, "SSHSV" (value 0) to 31 October and
  // "SSHSI" again to 31 December.
  const bool sur = idioma == Idioma::Regional;
  salida << "\"SSHA\" = SCHEDULE-PD\n"
         << "  TYPE  = FRACTION\n"
         << (sur ? "  MONTH = (  2, 10, 12)\n" : "  MONTH = ( 3, 10, 12)\n")
         << (sur ? "  DAY   = ( 28, 31, 31)\n" : "  DAY   = ( 31, 31, 31)\n")
         << (sur ? "  WEEK-SCHEDULES = ( \"SSHSV\", \"SSHSI\", \"SSHSV\")\n"
                 : "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\", \"SSHSI\")\n")
         << "  ..\n";
}

void EscribeHorariosTemporada(std::ostream& salida) {
  EscribeHorariosTemporada(salida, Idioma::DameInstancia()->DameIdioma());
}
