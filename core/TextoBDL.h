#pragma once
// What the readers of keyword files (descriptions, limit tables, defaults) share: where
// an object ends, and whether a file can be a keyword file at all.
#include <string>
#include <string_view>

namespace textobdl {

// The first ".." at or after desde that is not inside a quoted value; npos when none.
// A quote never runs past its line, so one stray quote cannot hide the rest of a file.
size_t finObjeto(std::string_view texto, size_t desde);

// What is wrong with the bytes of a keyword file, in UTF-8 ("" when nothing is): empty,
// not text (UTF-16, NUL or control bytes), an object header without its closing "..",
// or, when banner is given, the file's closing banner missing.
std::string defecto(std::string_view bytes, std::string_view banner = {});

// Whether the text holds at least one "KEY = value" line outside comments (a defaults
// file without one would let every default fall back to the built-in value).
bool tieneValores(std::string_view bytes);

// Whether a text about to be written holds a non-finite number ("nan", "inf", as
// printf writes them, signs included) outside quoted values.
bool tieneNoFinito(std::string_view texto);

// The closing banner every building description is written with.
inline constexpr std::string_view kBannerFinal = "$      Fin del Fichero de Datos";

}  // namespace textobdl
