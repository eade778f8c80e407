// The check of a project just read: what its walls, windows, spaces and library elements
// name is there, and what they carry is possible. A project that fails it is refused
// before anything is written or calculated.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/ComprobacionGeometria.h"
#include "app/FicheroProyecto.h"
#include "app/AperturaProyecto.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/DeclaracionesBDL.h"
#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/CompruebaLibreria.h"
#include "library/bdAcristalamientos.h"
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
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "systems/CompruebaSistemas.h"

namespace {

// Limits the failures written out in the returned message; the others are just counted. With 42
// failures the message holds 30 lines and a last one that says 12 more.
constexpr size_t kFallosMostrados = 30;
// The program's list of operating conditions and of annual schedules.
constexpr unsigned char kCondicionesPrograma = 3;
const char* const kEnProyecto = "en el proyecto";
const char* const kEnLibrerias = "ni en el proyecto ni en el catálogo de la instalación";

// Tells a real reference from no choice: an empty name and Ninguno both mean that nothing was
// picked, so the checks do not report them as missing.
bool nombraAlgo(const std::string& n) { return !n.empty() && n != "Ninguno"; }

// Looks a name up and takes an answer equal to the list itself as not found, since the container
// is not one of its own elements. A null list finds nothing, so a name checked against it is
// reported.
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

// Holds the checks that walk the model or reread the project's text, each adding its failures to
// the caller's list. One call to CompruebaEspacio covers a space with its walls and their windows.
// The sources and the failure list are held by reference and must outlive the object.
class ComprobacionModelo {
 public:
  ComprobacionModelo(const std::vector<compruebalibreria::Fuente>& f, std::vector<std::string>& v)
      : fuentes(f), fallos(v) {}

  // Builds the failure from the place that Lugar gives, the key with the name it carries, and
  // where that name was looked for. For key GAP and name H1 in the project, the place is followed
  // by: GAP = "H1": no hay ningún hueco (GAP) con ese nombre en el proyecto.
  void Falta(const std::string& nombre, const char* palabra, const std::string& clave, const std::string& nombrado,
             const std::string& queEs, const std::string& donde) {
    fallos.push_back(compruebalibreria::Lugar(fuentes, nombre, palabra, clave) + clave + " = \"" + nombrado +
                     "\": no hay " + queEs + " con ese nombre " + donde);
  }

  void Rango(const std::string& nombre, const char* palabra, const std::string& clave, double v, double minimo,
             double maximo, const std::string& que) {
    // Both limits are allowed, so 0 and 1 pass in a range of 0 to 1. Because the test states what
    // is accepted, a NaN fails both comparisons and is reported.
    if (v >= minimo && v <= maximo) return;
    fallos.push_back(compruebalibreria::Lugar(fuentes, nombre, palabra, clave) +
                     compruebalibreria::FueraDeRango(clave, v, que));
  }

  void CompruebaVentana(Ventana& v) {
    const std::string hueco = textoDe(&v, "Hueco");
    // Otro passes without a lookup, as an empty gap does. Any other name must be in the project's
    // own list, because the catalogue is not consulted for gaps.
    if (nombraAlgo(hueco) && hueco != "Otro" && !elementoDe(bdHuecos::Registrada(bdLibreria::Programa), hueco))
      Falta(v.DameNombre(), "WINDOW", "GAP", hueco, "ningún hueco (GAP)", kEnProyecto);
  }

  void CompruebaMuro(Muro& m) {
    const int tipo = m.DameTipo();
    const char* palabra = palabraMuro(tipo);
    const std::string construccion = textoDe(&m, "Construcción");
    if (nombraAlgo(construccion) &&
        !elementoDe(bdCerramientos::Registrada(bdLibreria::Programa), construccion))
      Falta(m.DameNombre(), palabra, "CONSTRUCTION", construccion,
            "ninguna composición de cerramiento (LAYERS)", kEnProyecto);
    // Brought from the catalogue on opening when only the catalogue had it.
    if (auto* trombe = dynamic_cast<ParedTrombe*>(&m);
        trombe && nombraAlgo(trombe->acristalamiento) &&
        !ParedTrombe::BuscaAcristalamiento(bdAcristalamientos::Registrada(bdLibreria::Programa), trombe->acristalamiento))
      Falta(m.DameNombre(), palabra, "GLASS-TYPE", trombe->acristalamiento, "ningún vidrio (GLASS-TYPE)",
            kEnLibrerias);
    if (tipo == ParedExterior::kTipo || tipo == ParedTrombe::kTipo)
      Rango(m.DameNombre(), palabra, "ABSORPTANCE", realDe(&m, "Absortividad"), 0.0, 1.0,
            "la absortividad va de 0 a 1");
    // The windows come before the early return below, so they are checked in every edition, also
    // in those without special elements.
    for (int i = 0; i < m.NumeroHijos(); ++i)
      if (auto* v = dynamic_cast<Ventana*>(m.DameHijo(i))) CompruebaVentana(*v);
    // A null pointer means that the edition reads no special elements: there is no list to look
    // in, and the remaining checks would dereference it.
    if (!especiales) return;
    ListaCadenas ventilacion;
    m.DameLista("Ventilacion", ventilacion);
    // In this list Ninguna also stands for no choice, besides the Ninguno that nombraAlgo already
    // discards.
    for (const std::string& n : ventilacion)
      if (nombraAlgo(n) && n != "Ninguna" && !elementoDe(especiales->DameVentilacion(), n))
        Falta(m.DameNombre(), palabra, "VENTILATION-ELEMENT", n,
              "ningún elemento de ventilación (VENTILATION-ELEMENT)", kEnProyecto);
    // The wall's capacities are generated from its special wall, found by the wall's name.
    const std::string tipoEspecial = textoDe(&m, "TipoElementoCA");
    // The special wall is looked up under the wall's name with 111 added, so wall M1 needs one
    // called M1111. A type that reads (null) counts as no type, just like an empty one.
    if (generaCapacidades && !tipoEspecial.empty() && tipoEspecial != "(null)" &&
        !especiales->TieneMuroEspecial(m.DameNombre() + "111"))
      fallos.push_back(compruebalibreria::Lugar(fuentes, m.DameNombre(), palabra, "TIPOELEMENTO_CA") +
                       "TIPOELEMENTO_CA = \"" + tipoEspecial +
                       "\": no hay ningún muro especial (DESCRIP_CAPACIDAD_ADICIONAL) \"" + m.DameNombre() +
                       "111\" " + kEnProyecto);
  }

  // The space's operating condition is one of the installation's, in the editions that
  // take it from there.
  void CompruebaEspacio(Espacio& e) {
    espacios.insert(e.DameNombre());
    // Two spellings count as conditioned. Any other text, an empty one included, puts the space in
    // noAcondicionados.
    if (e.tipoEspacio != "Acondicionado" && e.tipoEspacio != "CONDITIONED") noAcondicionados.insert(e.DameNombre());
    const std::string condicion = textoDe(&e, "CondicionesOperacionales");
    if (condicionesInstalacion && nombraAlgo(condicion)) {
      ListaCadenas nombres;
      condicionesInstalacion->DameNombreV(nombres);
      // With no names in the list there is nothing to compare against, so the check is skipped;
      // otherwise an empty library would make every space that names a condition fail.
      if (!nombres.empty() && std::find(nombres.begin(), nombres.end(), condicion) == nombres.end())
        Falta(e.DameNombre(), "SPACE", "SPACE-TYPE", condicion, "ninguna condición operacional",
              "en las condiciones de la instalación");
    }
    for (int i = 0; i < e.NumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e.DameHijo(i))) CompruebaMuro(*m);
  }

  // The project's thermal bridges: the library bridge each names, and its fRsi.
  void CompruebaPuentes(const std::string& texto) {
    // The bridges are taken from the project's text and not from the model, through a separate
    // reader whose position can move without disturbing any other.
    LeerBDL l = LeerBDL::DesdeTexto(texto);
    const int n = l.CuentaObjetos("THERMAL-BRIDGE");
    l.Rebobina();
    for (int i = 0; i < n; ++i) {
      std::string nombre;
      if (!l.LeeSiguienteObjeto("THERMAL-BRIDGE", nombre)) break;
      bool ok = false;
      const LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(l, "THERMAL-BRIDGE", "\"" + nombre + "\"", ok);
      if (!ok) continue;
      std::string puente;
      // The reader answers 0 when it has found the value, so a bridge without BRIDGE-NAME is not
      // reported; FRSI below works the same way.
      if (b.LeeCadena("BRIDGE-NAME", puente) == 0) {
        Util::QuitaComillas(puente);
        // A bridge may come from the standard library or from the project's own, and it fails only
        // when neither has it.
        if (nombraAlgo(puente) && !elementoDe(bdPuentesTermicos::Registrada(bdLibreria::Estandar), puente) &&
            !elementoDe(bdPuentesTermicos::Registrada(bdLibreria::Programa), puente))
          Falta(nombre, "THERMAL-BRIDGE", "BRIDGE-NAME", puente, "ningún puente térmico (BRIDGE)",
                kEnLibrerias);
      }
      double frsi = 0;
      if (b.LeeReal("FRSI", frsi) == 0) Rango(nombre, "THERMAL-BRIDGE", "FRSI", frsi, 0.0, 1.0, "el factor fRsi va de 0 a 1");
    }
  }

  // The project's own operating conditions (the demand and peak-load edition): the
  // schedules and internal-gain descriptions each names.
  void CompruebaCondiciones(Contenedor& condiciones, Contenedor* horarios, Contenedor* descripciones) {
    // Each pair joins the property that holds the name in the model with the key that the file
    // uses: the value is read by the first and reported under the second.
    static const std::pair<const char*, const char*> kHorarios[] = {{"Horario Ocupación", "PEOPLE-SCHEDULE"},
                                                                    {"Horario Iluminación", "LIGHTING-SCHEDULE"},
                                                                    {"Horario Equipo", "EQUIP-SCHEDULE"},
                                                                    {"Horario Infiltración", "INF-SCHEDULE"}};
    static const std::pair<const char*, const char*> kDescripciones[] = {
        {"Descripción Ocupación", "PEOPLE-DESCRIPTION"}, {"Descripción Equipo", "EQUIPMENT-DESCRIPTION"}};
    for (int i = 0; i < condiciones.NumeroHijos(); ++i) {
      ObjetoBase* c = condiciones.DameHijo(i);
      for (const auto& [propiedad, clave] : kHorarios) {
        const std::string h = textoDe(c, propiedad);
        if (nombraAlgo(h) && !elementoDe(horarios, h))
          Falta(c->DameNombre(), "SPACE-CONDITIONS", clave, h, "ningún horario anual (SCHEDULE)", kEnProyecto);
      }
      for (const auto& [propiedad, clave] : kDescripciones) {
        // A condition's own values, given without a description, say so.
        const std::string d = textoDe(c, propiedad);
        if (nombraAlgo(d) && d != "Definido por usuario" && !elementoDe(descripciones, d))
          Falta(c->DameNombre(), "SPACE-CONDITIONS", clave, d,
                "ninguna descripción de ganancias internas (DESCRIPTION-CONDICTION)", kEnLibrerias);
      }
    }
  }

  // The special walls' absorptances and solar factors as the file gives them: their
  // reader puts a default in place of a value out of range.
  void CompruebaMurosEspeciales(const std::string& fichero) {
    // This check goes back to the file because a value such as 1.4 may already have been replaced
    // by a default in the model, where it would pass unnoticed.
    const char* palabra = "DESCRIP_CAPACIDAD_ADICIONAL";
    const std::string cabecera = std::string(palabra) + " ";
    static const std::pair<const char*, const char*> kFracciones[] = {
        {"ABS_E_EXT", "la absortividad va de 0 a 1"},        {"ABS_E_INT", "la absortividad va de 0 a 1"},
        {"FS_E_EXT", "el factor solar va de 0 a 1"},          {"FS_VERANO", "el factor solar va de 0 a 1"},
        {"ABS_EXTERIOR_GAL", "la absortividad va de 0 a 1"}, {"ABS_SUELO_GAL", "la absortividad va de 0 a 1"},
        {"ABS_TECHO_GAL", "la absortividad va de 0 a 1"},    {"ABS_INTERIOR_GAL", "la absortividad va de 0 a 1"},
        {"G_SEMITRANSP_GAL", "el factor solar va de 0 a 1"}, {"FS_GAL", "el factor solar va de 0 a 1"}};
    // Read as the special walls' loader reads the file.
    LeerBDL l(fichero);
    const int n = l.CuentaObjetos(cabecera);
    l.Rebobina();
    for (int i = 0; i < n; ++i) {
      std::string nombre;
      if (!l.LeeSiguienteObjeto(cabecera, nombre)) break;
      bool ok = false;
      const LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(l, cabecera, "\"" + nombre + "\"", ok);
      if (!ok) continue;
      // The values come after the quoted descriptions, whose text may hold anything.
      const std::string& t = b.Texto();
      size_t desde = t.find("INFO-DETALLADA ");
      // The first turn stops at the opening quote and the second at the closing one. In
      // INFO-DETALLADA "FS_GAL 7" FS_GAL = 0.5 the search for values therefore starts after the
      // second quote, and the FS_GAL inside the description is not taken for the key.
      for (int comillas = 0; desde != std::string::npos && comillas < 2; ++comillas) desde = t.find('"', desde + 1);
      // When INFO-DETALLADA or either of its quotes is absent, the whole block is searched
      // instead.
      const LeerBDL valores = LeerBDL::DesdeTexto(desde == std::string::npos ? t : t.substr(desde + 1));
      for (const auto& [clave, que] : kFracciones) {
        double v = 0;
        if (valores.LeeReal(std::string(clave) + " ", v) == 0) Rango(nombre, palabra, clave, v, 0.0, 1.0, que);
      }
    }
  }

  const std::vector<compruebalibreria::Fuente>& fuentes;
  // This is the report's own list, so what these checks add follows the failures that the library
  // check left in it.
  std::vector<std::string>& fallos;
  // While this is null, CompruebaEspacio does not check the operating conditions.
  bdCondicionOperacion* condicionesInstalacion = nullptr;
  std::set<std::string> espacios, noAcondicionados;
  // The special elements, in the editions that read them with the project.
  ListasCapacidades* especiales = nullptr;
  bool generaCapacidades = false;
};

}  // namespace

// Runs every check on the project just read and returns the text that refuses it, or an empty
// string when nothing failed. The model must already be filled in, since the walls and spaces are
// taken from it; without a building those walks are skipped. It also leaves in the session the
// rejected systems file, the differing conditions and the defects found. Failures refuse the
// project, while defects and differing conditions do not.
std::string AperturaProyecto::CompruebaDatosLeidos(const std::string& fichero) {
  s_.sistemasRechazados.clear();
  // The project must stay the first source: the comparison of conditions and the check of thermal
  // bridges both read fuentes[0]. The catalogue is added second, and only if it is found.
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
  const unsigned char e = s_.version->DameVersion();
  if (e == 0 || e == Version::Brimsel || e == 8 || e == 9 || e == 10) {
    // List 0 holds the installation's conditions, while kCondicionesPrograma selects the project's
    // own.
    modelo.condicionesInstalacion = bdCondicionOperacion::DameInstancia(0);
    // These editions calculate the library's conditions and schedules: where the
    // project's own copy differs, the calculation will say so.
    std::string libreria;
    const std::string ruta = RutaLibreriaCondiciones();
    // The path is empty in a language that has no condition library. In that case, or when the
    // library cannot be read, no differences are noted and the project is not refused for it.
    if (!ruta.empty() && ficheros::leeFichero(buscafichero::busca(ruta), libreria))
      s_.condicionesDistintas = declaracionesbdl::Distintas(
          fuentes[0].texto, libreria,
          {"SPACE-CONDITIONS", "SYSTEM-CONDITIONS", "SCHEDULE-PD", "WEEK-SCHEDULE-PD", "DAY-SCHEDULE-PD"});
  }
  const bool conSistemas = e == Version::Brimsel || e == Version::CapacidadesAdicionales || e == Version::Preprocesador;
  if (conSistemas) {
    modelo.especiales = subsistemas::DameListasCapacidades();
    // Brimsel reads the special elements too, but there a wall whose special wall is missing is
    // not a failure.
    modelo.generaCapacidades = e != Version::Brimsel;
  }
  // This walk also fills the two sets of space names that the systems check receives further down,
  // so it has to come first.
  if (s_.edificio)
    for (int i = 0; i < s_.edificio->NumeroHijos(); ++i)
      if (auto* planta = dynamic_cast<Planta*>(s_.edificio->DameHijo(i)))
        for (int j = 0; j < planta->NumeroHijos(); ++j)
          if (auto* espacio = dynamic_cast<Espacio*>(planta->DameHijo(j))) modelo.CompruebaEspacio(*espacio);

  if (s_.edificio) comprobaciongeometria::Comprueba(*s_.edificio, fuentes, informe.fallos);
  modelo.CompruebaPuentes(fuentes[0].texto);
  if (e == Version::Hovnar)
    modelo.CompruebaCondiciones(*bdCondicionOperacion::DameInstancia(kCondicionesPrograma),
                                bdHorariosAnuales::DameInstancia(kCondicionesPrograma), bdDescripcionCondicion::DameInstancia());
  if (modelo.especiales) {
    modelo.CompruebaMurosEspeciales(fichero);
    for (const auto& f : modelo.especiales->CompruebaEspeciales())
      informe.fallos.push_back(compruebalibreria::Lugar(fuentes, f.nombre, f.palabra, f.clave) + f.que);
  }

  // The editions that calculate the systems read the project's systems file at the open:
  // what it names must be there before the simulator is ever started on it.
  if (conSistemas) {
    // A systems file already set in the session takes precedence. Otherwise it is the one beside
    // the project with the same name, so obra/casa.abc gives obra/casa.xml.
    std::string sistemas = s_.sistemasAComprobar;
    if (sistemas.empty()) sistemas = std::filesystem::path(fichero).replace_extension(".xml").string();
    std::string texto;
    std::error_code ec;
    if (const std::string previo = ficheroproyecto::RechazoSinLeer(sistemas, "fichero de sistemas"); !previo.empty()) {
      // The last character is dropped before the text is kept and reported. previo is not empty
      // here, so size() - 1 cannot wrap round.
      s_.sistemasRechazados = previo.substr(0, previo.size() - 1);
      informe.fallos.push_back(s_.sistemasRechazados);
    }
    else if (std::filesystem::is_regular_file(sistemas, ec) && ficheros::leeFichero(sistemas, texto)) {
      // Only a regular file that could be read gets this far; a project with no systems file adds
      // no failure here.
      compruebasistemas::Contexto contexto;
      // The preprocessor's editions calculate a project with the systems of its base.
      if (e == Version::Brimsel) contexto.edificio = std::filesystem::path(fichero).stem().string();
      contexto.espacios = modelo.espacios;
      contexto.noAcondicionados = modelo.noAcondicionados;
      std::string libreria;
      // If this library cannot be read, the energy types keep their initial value and the systems
      // are still checked.
      if (ficheros::leeFichero(s_.directorios->DameRutaLibreria("BDTablasyEquipos.xml"), libreria))
        contexto.tiposEnergia = compruebasistemas::TiposEnergia(libreria);
      for (std::string& f : compruebasistemas::Comprueba(sistemas, texto, contexto)) informe.fallos.push_back(std::move(f));
    }
  }

  FicheroLog* log = FicheroLog::DameInstancia();
  // Defects are logged and kept in the session, but only the failures decide what is returned
  // below.
  for (const auto& [tipo, texto] : informe.defectos) log->AnadeError(tipo, texto);
  s_.defectosLeidos = informe.defectos;
  if (informe.fallos.empty()) return {};
  std::string m = "El proyecto " + fichero +
                  " no se puede calcular: nombra elementos que no existen o lleva valores imposibles.\n";
  // The full stop and line break are added here, so the failures gathered above should come
  // without them.
  for (size_t i = 0; i < informe.fallos.size() && i < kFallosMostrados; ++i) m += informe.fallos[i] + ".\n";
  if (informe.fallos.size() > kFallosMostrados)
    m += "… y " + std::to_string(informe.fallos.size() - kFallosMostrados) + " más.\n";
  return m;
}
