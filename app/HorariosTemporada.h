#pragma once
// The five season schedules every description of the main program carries: the day,
// week and annual schedules that tell the heating season from the cooling season. The
// system conditions name the annual one, "SSHA", in their SEASON-SCH line. They belong
// to no library: every write produces them afresh and the reader skips "SSHA".
#include <iosfwd>

// Writes the five objects with "\n" line ends (the file writer makes them CRLF).
// Language code 2 (southern hemisphere) starts in the cooling season and heats from
// March to October; every other code heats from November to March.
void EscribeHorariosTemporada(std::ostream& salida, unsigned char idioma);
// The same with the process-wide language code.
void EscribeHorariosTemporada(std::ostream& salida);
