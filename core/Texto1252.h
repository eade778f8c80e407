#pragma once
// Windows-1252 <-> UTF-8. Files are Windows-1252 on disk, strings in memory are UTF-8
// only where they meet the user interface; the description readers stay byte-oriented.
#include <string>
#include <string_view>

namespace texto1252 {

// Every byte of a Windows-1252 text as UTF-8. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
std::string aUtf8(std::string_view cp1252);

// A UTF-8 text as Windows-1252. Characters the code page cannot hold become '?';
// malformed UTF-8 sequences are taken byte by byte as Latin-1.
std::string desdeUtf8(std::string_view utf8);

// Text-mode reading as the original platform did it: CR before LF dropped,
// byte 26 (Ctrl-Z) ends the text.
std::string normalizaFinesDeLinea(std::string_view bytes);

// The stricter text-mode reading of the character sums: every CR is skipped wherever it
// stands, byte 26 ends the text.
std::string sinRetornosModoTexto(std::string_view bytes);

// LF -> CRLF for writers of text files (a CR already before LF is kept single).
std::string aCrLf(std::string_view texto);

}  // namespace texto1252
