#pragma once
// Base of the integrity checks: MD5 digests of whole files and of texts, and the code
// form in which a digest is stored (32 upper-case hexadecimal digits). The codes are
// plain MD5 over the data, for telling damaged files apart; they protect nothing.
#include <string>

class inspector {
 public:
  inspector();

  // MD5 of the file's bytes, read in 2 MiB blocks. Throws std::runtime_error naming the
  // file when it cannot be opened or read.
  std::string CalculaMD5Fichero(const std::string& ruta) const;
  // MD5 of the text's bytes.
  static std::string CalculaMD5Texto(const std::string& texto);
  // The code of a text of hexadecimal digits: every character becomes two characters of
  // the code alphabet, and the code is the MD5 of that intermediate text.
  std::string FormateaCodigo(const std::string& texto) const;

  // MD5 of the data section of a description file (see DatosDescripcion). A file that
  // cannot be opened counts as an empty text; empty (not a digest) when reading fails.
  std::string CalculaMD5Datos(const std::string& ruta) const;
  // A description file as the original platform's text-mode reading gave it: CR before
  // LF dropped, byte 26 ends it, bytes 255 skipped, the text ends at its first NUL.
  // False (and an empty text) when the file cannot be opened.
  static bool LeeTextoDescripcion(const std::string& ruta, std::string& texto);
  // The same reading of bytes already in memory.
  static std::string TextoDescripcion(std::string bytes);
  // The data section of such a text: from the first "$          Datos Generales" up to, not
  // including, the first "$      Fin del Fichero de Datos". Without the start banner it
  // runs from the first character through the end banner's dollar sign; without the end
  // banner, or with it before the start banner, it is empty.
  static std::string DatosDescripcion(const std::string& texto);
  // True when the text's data section can be cut: its end banner is there, after the start
  // banner when that one is there. A stamp over an uncut text covers nothing.
  static bool TieneDatosDescripcion(const std::string& texto);

  static constexpr const char* kInicioDatos = "$          Datos Generales";
  static constexpr const char* kFinDatos = "$      Fin del Fichero de Datos";

  static constexpr std::size_t kBloque = 2097152;

 protected:
  std::string alfabetoCodigo;
};
