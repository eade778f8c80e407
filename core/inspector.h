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

  static constexpr std::size_t kBloque = 2097152;

 protected:
  std::string alfabetoCodigo;
};
