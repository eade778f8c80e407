#pragma once
// A small INI file: [section] headers and key=value lines. It stands in for the
// Windows registry (registro.ini under the user's configuration folder) with the
// same key paths and value names; sections and keys match ignoring ASCII case,
// as registry paths do.
#include <optional>
#include <string>
#include <vector>

class FicheroIni {
 public:
  FicheroIni() = default;
  explicit FicheroIni(std::string ruta);

  // Reads the file; a missing file gives an empty set. False only on an unreadable file.
  bool carga();
  // Writes atomically (temporary file, then rename).
  bool guarda() const;

  std::optional<std::string> lee(const std::string& seccion, const std::string& clave) const;
  std::string lee(const std::string& seccion, const std::string& clave, const std::string& defecto) const;
  void escribe(const std::string& seccion, const std::string& clave, const std::string& valor);
  bool tieneSeccion(const std::string& seccion) const;
  // Every section in the order first met, as first spelt (the registry's key list).
  const std::vector<std::string>& secciones() const { return secciones_; }

  const std::string& ruta() const { return ruta_; }

  // The registry's stand-in: registro.ini in the suite's folder of the user's
  // configuration folder ($XDG_CONFIG_HOME/brimsel-qyt/, or ~/.config/brimsel-qyt/).
  static std::string rutaRegistro();
  // Where earlier versions kept it, straight in the configuration folder: read once to
  // make the new one when that is missing.
  static std::string rutaRegistroAntigua();
  // The one to read: the new one, or the old one while the new one is not there.
  static std::string rutaRegistroVigente();

 private:
  struct Entrada {
    std::string seccion, clave, valor;
  };
  std::string ruta_;
  std::vector<Entrada> entradas_;
  std::vector<std::string> secciones_;
};
