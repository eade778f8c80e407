#pragma once
// The building's own linear thermal bridges: for each of nine junction kinds the library
// bridge chosen for it, its psi and fRsi with the defaults they fall back to, a length and
// a flag that says whether the values differ from the chosen bridge's. Written into every
// building description as THERMAL-BRIDGE objects carrying, per kind, psi, fRsi and the
// rule by which the engine finds and measures those junctions in the geometry.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class Directorios;
class Error;

// One junction kind of the set.
struct DatosPuente {
  std::string puente;  // chosen library bridge (BRIDGE-NAME)
  int estadoPuente = estadovalor::kPorDefecto;
  float longitud = -1.0f;  // metres; -1: none given
  float trans = 0.0f;      // psi, W/(m K) (TTL)
  int estadoTrans = estadovalor::kPorDefecto;
  float efe = 0.0f;  // fRsi (FRSI)
  int estadoEfe = estadovalor::kPorDefecto;
  bool modificado = false;
  std::string puenteDefecto;
  float transDefecto = 0.0f;
  float efeDefecto = 0.0f;
};

class PuentesTermicos : public ObjetoBase {
 public:
  static constexpr int kTipos = 9;
  // The kind that is read, defaulted and edited but never written.
  static constexpr int kUnionVertical = 7;

  // Engine keyword, property prefix, flag name and the two labels of a kind.
  struct Tipo {
    const char* palabra;
    const char* prefijo;
    const char* bandera;
    const char* etiqueta;
    const char* etiquetaModificado;  // null: never listed as modified
  };
  static const std::array<Tipo, kTipos>& Tipos();

  explicit PuentesTermicos(std::string nombre);
  ~PuentesTermicos() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::ImprimeElementoPDF;
  using ObjetoBase::PonPropiedad;
  // "<prefix> puente", "<prefix> trans", "<prefix> longitud", "<prefix> efe"; a value
  // still at its default state is first taken from the kind's default.
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  // The stored psi, length or fRsi, without fallback.
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  // Name, psi (-2 to 2) and fRsi (0 to 1) from text; a length is not accepted.
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  // psi or fRsi as the kind's value and default at once; no state changes.
  void PonPropiedad(const std::string& propiedad, float valor) override;
  // A flag name marks its kind modified, whatever the value.
  void PonPropiedad(const std::string& propiedad, bool valor) override;

  // Every THERMAL-BRIDGE object of a description; the later of two of one kind wins.
  void LeeBDL(LeerBDL& lector) override;
  // The eight written kinds' THERMAL-BRIDGE objects.
  void EscribeBDL(std::ostream& salida) override;
  // The labels of the modified kinds.
  void ImprimeElementoPDF(ListaCadenas& lista) override;

  // The default bridge names of the library directory's "Defectos.inp".
  void LeeDefectos();
  void InicializaLongitudes();
  void InicializaNombresTipo();
  void LeePuente(LeerBDL& bloque, const std::string& nombre);
  void LeePuenteDefecto(LeerBDL& bloque, const std::string& nombre);
  void PonModificados(bool valor);

  // The standard bridge of that name in the library; null when none.
  static ObjetoBase* PuenteDeLibreria(const std::string& nombre);
  // The library group of each kind.
  static const char* Grupo(int tipo);
  // The names of the standard bridges of the kind's group whose zone occurs in the zone.
  static std::vector<std::string> ListaTipo(int tipo, const std::string& zona);
  // Position of a stored name in a list (the entry that equals it); -1 when none.
  static int Posicion(const std::vector<std::string>& lista, const std::string& nombre);
  // The set back to its default bridges with their library values for the climate zone.
  void Rellena(const std::string& zona);
  // The set's modified flags, from a comparison of its texts with the chosen bridges'.
  void Aplica();

  const DatosPuente& Dato(int tipo) const { return tipos[static_cast<size_t>(tipo)]; }

  Directorios* directorios;
  Error* error;
  std::array<std::string, kTipos> nombresTipo;
  std::array<DatosPuente, kTipos> tipos;

 private:
  enum class Clave { Puente, Trans, Longitud, Efe };
  // The kind and word of a property key; false for any other key.
  static bool Analiza(const std::string& propiedad, int& tipo, Clave& clave);
  static int TipoDePalabra(const std::string& nombre);
  // Each object of the keyword, its own block (the one at the walk's place) to the reader.
  template <class Lector>
  static void RecorreObjetos(LeerBDL& lector, Lector leePuente);
};
