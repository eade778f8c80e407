#pragma once
// The process-wide language code (0 Spanish, 1 English, 2 the regional Spanish) and the
// translation functions that take the Spanish text as key. Keys and answers are UTF-8;
// a key the table does not hold for the current code gives an empty string.
#include <string>

class Idioma {
 public:
  enum : unsigned char { Espanol = 0, Ingles = 1, Regional = 2 };

  // Created with code 0 on the first call; never null.
  static Idioma* DameInstancia();
  static void Libera();

  unsigned char DameIdioma() const { return idioma_; }
  // Only the start-up (the installation's config.ini) sets it; nothing changes it later.
  void PonIdioma(unsigned char codigo) { idioma_ = codigo; }

  std::string TraduceMenu(const std::string& clave) const;
  std::string TraduceBotones(const std::string& clave) const;
  std::string TraduceDatosGenerales(const std::string& clave) const;
  std::string TraduceCerramientos(const std::string& clave) const;
  // The wall forms; a key not in their own table goes to TraduceCerramientos.
  std::string TraduceParedTerreno(const std::string& clave) const;
  std::string TraduceParedExterior(const std::string& clave) const;
  std::string TraduceParedInterior(const std::string& clave) const;
  std::string TraduceParedTrombe(const std::string& clave) const;
  std::string TraduceValores(const std::string& clave) const;

 private:
  Idioma() = default;
  unsigned char idioma_ = Espanol;
};
