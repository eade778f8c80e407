// The check of a project just read: what its walls, windows, spaces and library elements
// name is there, and what they carry is possible. A project that fails it is refused
// before anything is written or calculated.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ProgramaPrincipal.h"
#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/CompruebaLibreria.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdLibreria.h"
#include "library/bdPuentesTermicos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/PropiedadesDe.h"
#include "model/Ventana.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "schedules/bdCondicionOperacion.h"

namespace {

// The cap shortens only the message; faults past it stay in the list and are counted in its last
// line.
constexpr size_t kFallosMostrados = 30;
const char* const kEnProyecto = "en el proyecto";
// Accented letters are UTF-8 bytes in hex escapes. An escape swallows any hex digit after it, so a
// word with a-f or 0-9 in that place needs its literal split.
const char* const kEnLibrerias = "ni en el proyecto ni en el cat\xC3\xA1logo de la instalaci\xC3\xB3n";

// An empty name and "Ninguno" both stand for no element, so neither is looked up.
bool nombraAlgo(const std::string& n) { return !n.empty() && n != "Ninguno"; }

// The search may answer with the list itself, which is no element and counts as not found. A null
// list also gives null, so the name is then reported as missing.
ObjetoBase* elementoDe(Contenedor* lista, const std::string& n) {
  ObjetoBase* o = lista ? lista->BuscaPorNombre(n) : nullptr;
  return o == lista ? nullptr : o;
}

// The keyword a wall of that kind is written under.
const char* palabraMuro(int tipo) {
  switch (tipo) {
    case ParedExterior::kTipo: return "EXTERIOR-WALL";
    case ParedTrombe::kTipo: return "TROMBE-WALL";
    case ParedInterior::kTipo: return "INTERIOR-WALL";
    case ParedContactoTerreno::kTipo: return "UNDERGROUND-WALL";
    case MuroCubierta::kTipo: return "ROOF";
    default: return "";
  }
}

// Gathers the faults of the model in one pass: a space checks its walls and a wall its windows,
// while the bridges are read from the project's text. A fault is appended and the walk goes on, so
// the user gets them together. Both constructor arguments are held by reference and must outlive
// the object.
class ComprobacionModelo {
 public:
  ComprobacionModelo(const std::vector<compruebalibreria::Fuente>& f, std::vector<std::string>& v)
      : fuentes(f), fallos(v) {}

  // The pieces join into one sentence after the place, such as GAP = "X": no hay ningún hueco
  // (GAP) con ese nombre en el proyecto. Hence queEs brings its own "ningún" or "ninguna", and the
  // full stop is left to the caller.
  void Falta(const std::string& nombre, const char* palabra, const std::string& clave, const std::string& nombrado,
             const std::string& queEs, const std::string& donde) {
    fallos.push_back(compruebalibreria::Lugar(fuentes, nombre, palabra, clave) + clave + " = \"" + nombrado +
                     "\": no hay " + queEs + " con ese nombre " + donde);
  }

  void Rango(const std::string& nombre, const char* palabra, const std::string& clave, double v, double minimo,
             double maximo, const std::string& que) {
    // Both ends are allowed: with 0 to 1, 1.0 passes and 1.01 is reported. A NaN fails both
    // comparisons, so it is reported too.
    if (v >= minimo && v <= maximo) return;
    fallos.push_back(compruebalibreria::Lugar(fuentes, nombre, palabra, clave) +
                     compruebalibreria::FueraDeRango(clave, v, que));
  }

  void CompruebaVentana(Ventana& v) {
    const std::string hueco = textoDe(&v, "Hueco");
    // "Otro" is accepted without a library element behind it.
    if (nombraAlgo(hueco) && hueco != "Otro" && !elementoDe(bdHuecos::Registrada(bdLibreria::Programa), hueco))
      Falta(v.DameNombre(), "WINDOW", "GAP", hueco, "ning\xC3\xBAn hueco (GAP)", kEnProyecto);
  }

  void CompruebaMuro(Muro& m) {
    const int tipo = m.DameTipo();
    const char* palabra = palabraMuro(tipo);
    const std::string construccion = textoDe(&m, "Construcci\xC3\xB3n");
    if (nombraAlgo(construccion) &&
        !elementoDe(bdCerramientos::Registrada(bdLibreria::Programa), construccion))
      Falta(m.DameNombre(), palabra, "CONSTRUCTION", construccion,
            "ninguna composici\xC3\xB3n de cerramiento (LAYERS)", kEnProyecto);
    if (tipo == ParedExterior::kTipo || tipo == ParedTrombe::kTipo)
      Rango(m.DameNombre(), palabra, "ABSORPTANCE", realDe(&m, "Absortividad"), 0.0, 1.0,
            "la absortividad va de 0 a 1");
    // Children of other types are skipped by the cast; a window is reached only through its wall.
    for (int i = 0; i < m.NumeroHijos(); ++i)
      if (auto* v = dynamic_cast<Ventana*>(m.DameHijo(i))) CompruebaVentana(*v);
  }

  // The space's operating condition is one of the installation's, in the editions that
  // take it from there.
  void CompruebaEspacio(Espacio& e) {
    const std::string condicion = textoDe(&e, "CondicionesOperacionales");
    if (condicionesInstalacion && nombraAlgo(condicion)) {
      ListaCadenas nombres;
      condicionesInstalacion->DameNombreV(nombres);
      // With no names to compare against, the check is skipped; otherwise every space naming a
      // condition would be refused. The match is exact, capitals included.
      if (!nombres.empty() && std::find(nombres.begin(), nombres.end(), condicion) == nombres.end())
        Falta(e.DameNombre(), "SPACE", "SPACE-TYPE", condicion, "ninguna condici\xC3\xB3n operacional",
              "en las condiciones de la instalaci\xC3\xB3n");
    }
    for (int i = 0; i < e.NumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e.DameHijo(i))) CompruebaMuro(*m);
  }

  // The project's thermal bridges: the library bridge each names, and its fRsi.
  void CompruebaPuentes(const std::string& texto) {
    LeerBDL l = LeerBDL::DesdeTexto(texto);
    const int n = l.CuentaObjetos("THERMAL-BRIDGE");
    // The reading loop has to start at the first bridge, wherever the count left the reader.
    l.Rebobina();
    for (int i = 0; i < n; ++i) {
      std::string nombre;
      if (!l.LeeSiguienteObjeto("THERMAL-BRIDGE", nombre)) break;
      bool ok = false;
      const LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(l, "THERMAL-BRIDGE", "\"" + nombre + "\"", ok);
      if (!ok) continue;
      std::string puente;
      // Zero means the value was read; a bridge without this keyword is not a fault here.
      if (b.LeeCadena("BRIDGE-NAME", puente) == 0) {
        Util::QuitaComillas(puente);
        // The name is missing only when neither library has it, which is what kEnLibrerias tells
        // the user.
        if (nombraAlgo(puente) && !elementoDe(bdPuentesTermicos::Registrada(bdLibreria::Estandar), puente) &&
            !elementoDe(bdPuentesTermicos::Registrada(bdLibreria::Programa), puente))
          Falta(nombre, "THERMAL-BRIDGE", "BRIDGE-NAME", puente, "ning\xC3\xBAn puente t\xC3\xA9rmico (BRIDGE)",
                kEnLibrerias);
      }
      double frsi = 0;
      // The range is judged only when FRSI was read, so the initial 0 is never taken for a project
      // value.
      if (b.LeeReal("FRSI", frsi) == 0) Rango(nombre, "THERMAL-BRIDGE", "FRSI", frsi, 0.0, 1.0, "el factor fRsi va de 0 a 1");
    }
  }

  const std::vector<compruebalibreria::Fuente>& fuentes;
  std::vector<std::string>& fallos;
  // Null leaves the operating conditions of the spaces unchecked.
  bdCondicionOperacion* condicionesInstalacion = nullptr;
};

}  // namespace

// An empty answer means the project passes; otherwise it is the message to show. The library check
// runs first, so its faults head the list and those of the model follow.
std::string ProgramaPrincipal::CompruebaDatosLeidos(const std::string& fichero) {
  // The project stays at index 0, where the bridge check takes its text; the catalogue, if found,
  // comes after it.
  std::vector<compruebalibreria::Fuente> fuentes(1);
  fuentes[0].fichero = fichero;
  ficheros::leeFichero(fichero, fuentes[0].texto);
  const std::string catalogo =
      buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("BDCatalogo.BDC"));
  if (!catalogo.empty()) {
    fuentes.push_back({catalogo, {}});
    ficheros::leeFichero(catalogo, fuentes.back().texto);
  }

  compruebalibreria::Informe informe;
  compruebalibreria::Comprueba(bdLibreria::Programa, fuentes, kEnLibrerias, informe);
  ComprobacionModelo modelo(fuentes, informe.fallos);
  const unsigned char e = version->DameVersion();
  if (e == 0 || e == Version::Brimsel || e == 8 || e == 9 || e == 10)
    modelo.condicionesInstalacion = bdCondicionOperacion::DameInstancia(0);
  // Without a building only this walk is skipped; the library and bridge checks still count.
  if (edificio)
    for (int i = 0; i < edificio->NumeroHijos(); ++i)
      if (auto* planta = dynamic_cast<Planta*>(edificio->DameHijo(i)))
        for (int j = 0; j < planta->NumeroHijos(); ++j)
          if (auto* espacio = dynamic_cast<Espacio*>(planta->DameHijo(j))) modelo.CompruebaEspacio(*espacio);

  modelo.CompruebaPuentes(fuentes[0].texto);

  FicheroLog* log = FicheroLog::DameInstancia();
  // Defects are logged and kept even when the project passes; only the faults refuse it.
  for (const auto& [tipo, texto] : informe.defectos) log->AnadeError(tipo, texto);
  defectosLeidos_ = informe.defectos;
  if (informe.fallos.empty()) return {};
  std::string m = "El proyecto " + fichero +
                  " no se puede calcular: nombra elementos que no existen o lleva valores imposibles.\n";
  for (size_t i = 0; i < informe.fallos.size() && i < kFallosMostrados; ++i) m += informe.fallos[i] + ".\n";
  // With 34 faults, 30 are listed and this line says 4 more; with exactly 30 it is left out.
  if (informe.fallos.size() > kFallosMostrados)
    m += "… y " + std::to_string(informe.fallos.size() - kFallosMostrados) + " m\xC3\xA1s.\n";
  return m;
}
