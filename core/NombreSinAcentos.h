#pragma once
// Names compared as a reader compares them: accents, "ñ" and letter case do not count, so
// a file written before a catalogue name got its accents ("Avila", "Hormigon armado")
// still finds "Ávila" or "Hormigón armado". Texts may be Windows-1252 (the model's files)
// or UTF-8 (the user interface, a command line); both fold alike.
#include <string>
#include <string_view>

namespace nombresinacentos {

// The key two names share when they differ only in accents, "ñ"/"ç" or letter case:
// lower-case ASCII letters without their marks; every other character as it stands.
std::string Clave(std::string_view texto);

bool Iguales(std::string_view a, std::string_view b);

// The text in Windows-1252 with its accented letters, "ñ" and "ç" as their plain letters,
// letter case kept: the name a library element had before names took accents.
std::string SinAcentos(std::string_view texto);

// Two names alike but for accents, "ñ"/"ç" (letter case counts).
bool IgualesSinAcentos(std::string_view a, std::string_view b);

}  // namespace nombresinacentos
