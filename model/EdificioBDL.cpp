// The building's blocks of the building description, its reader and its database row.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

namespace {

using estadovalor::kPorDefecto;

std::string f(float v) { return numeroc::formato("%f", static_cast<double>(v)); }

bool sinLocalidad(const std::string& s) { return s.empty() || s == "Ninguna"; }

bool edicionConPeriodosResidenciales(unsigned char e) { return e == 0 || e == 4 || e == 8 || e == 9 || e == 10; }

bool idiomaRegional() { return Idioma::DameInstancia()->DameIdioma() == Idioma::Regional; }

unsigned char edicion() { return Version::DameInstancia()->DameVersion(); }

// Zone numbers of the outside certification program; 0 for a zone it does not list.
int numeroZona(const std::string& zona) {
  // The position gives the number, so the order is fixed: A3 is 1, D3 is 11, E1 is 12. The match
  // is exact, and the loop bound has to follow the table's length.
  static const char* const kZonas[] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"};
  for (int i = 0; i < 12; ++i)
    if (zona == kZonas[i]) return i + 1;
  return 0;
}

std::vector<Espacio*> espaciosDe(ObjetoBase* planta) {
  std::vector<Espacio*> lista;
  for (int i = 0; i < planta->NumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(planta->DameHijo(i))) lista.push_back(e);
  return lista;
}

}  // namespace

// ---------------------------------------------------------------- Writers

void Edificio::EscribeCabeceraParametros(std::ostream& s) {
  // Opens the block and leaves it open; the caller adds its own lines and the closing "..".
  // NOMBRE, LOCALIDAD and ZONE stand on lines that begin with $, and LeeBDL reads them back by the
  // same keys, so a key renamed here has to be renamed there.
  s << "    \"" << nombre << "\" = BUILD-PARAMETERS\n";
  s << "$          NOMBRE    = \"" << nombre << "\"\n";
  s << "           LATITUDE  = " << f(latitud) << '\n';
  s << "           ALTITUDE  = " << f(altitud) << '\n';
  s << (peninsular ? "           ISPENINSULAR  = YES\n" : "           ISPENINSULAR  = NO\n");
  s << "           AZIMUTH   = " << f(angulo) << '\n';
  s << "$          LOCALIDAD = \"" << localidad << "\"\n";
  s << "$          ZONE      = \"" << zona << "\"\n";
}

// The reference point is written only once a value was given or read.
void Edificio::EscribeReferencia(std::ostream& s) {
  // The state is tested and not the value, so a reference point given as 0 is still written.
  if (estadoXRef != kPorDefecto) s << "           X-REF     = " << f(xRef) << '\n';
  if (estadoYRef != kPorDefecto) s << "           Y-REF     = " << f(yRef) << '\n';
}

void Edificio::EscribeTiposYAislamiento(std::ostream& s) {
  s << "           TYPE-BUILD         = " << tipoEdificio << '\n';
  s << "           HR                 = " << f(renovaciones) << '\n';
  // LeeBDL sets the flag again from the presence of D-AISLAMIENTO-PERIMETRAL, so leaving the lines
  // out is how a building without this insulation is stored.
  if (aislamientoPerimetral) {
    s << "           D-AISLAMIENTO-PERIMETRAL  = " << f(anchoAislamiento) << '\n';
    s << "           RA-AISLAMIENTO-PERIMETRAL = " << f(resistenciaAislamiento) << '\n';
  }
}

void Edificio::EscribeParadaRegional(std::ostream& s) {
  Ciudad* ciudad = Ciudad::DameInstancia();
  // Selects the building's locality in the shared catalogue, where it stays selected after the
  // call; without this the meridian read next would be that of whichever city was selected before.
  ciudad->AsignaValorCadena("Ciudad", localidad);
  float longitudRef = 0.0f;
  ciudad->DameValorReal("LongitudRef", longitudRef);
  s << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n";
  // The catalogue's "no locality" marker is no meridian: the engine keeps its default.
  if (longitudRef != Ciudad::kSinLocalidad)
    s << "           LONGITUD-DE-REFERENCIA= " << f(longitudRef) << '\n';
}

void Edificio::EscribePeriodos(std::ostream& s) {
  static const char* const kTodoElAno = "(  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)";
  const unsigned char e = edicion();
  // Chosen in order: an edition outside the list, or a "Terciario" building without the regional
  // language, gets the whole year; other buildings without that language get fixed seasons; with
  // it, the months come from the catalogue.
  if (!edicionConPeriodosResidenciales(e) || (!idiomaRegional() && tipoEdificio == "Terciario")) {
    s << "           HEATING-PERIOD = " << kTodoElAno << '\n';
    s << "           COOLING-PERIOD = " << kTodoElAno << '\n';
    return;
  }
  if (!idiomaRegional()) {
    s << "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n";
    s << "           COOLING-PERIOD = (  6, 7, 8, 9)\n";
    return;
  }
  if (sinLocalidad(localidad)) return;
  Ciudad* ciudad = Ciudad::DameInstancia();
  ciudad->AsignaValorCadena("Ciudad", localidad);
  int n = 0;
  ciudad->DameValorEntero("Meses", n);
  // The count indexes valores, which has kMeses places, so a count outside 0 to kMeses is brought
  // back to the nearer end.
  if (n < 0) n = 0;
  if (n > ObjetoCiudad::kMeses) n = ObjetoCiudad::kMeses;
  std::array<float, ObjetoCiudad::kMeses> valores{};
  const auto lista = [&](const char* cabecera, const char* clave) {
    // Cleared for each list, so months of the heating list cannot remain in the cooling one.
    valores.fill(0.0f);
    ciudad->DameMeses(clave, valores);
    s << cabecera;
    bool primero = true;
    for (int i = 0; i < n; ++i) {
      // Exactly 1 marks a month. Marks in January, February and December write "(  1 , 2 , 12)".
      if (valores[static_cast<size_t>(i)] != 1.0f) continue;
      s << (primero ? " " : " , ") << (i + 1);
      primero = false;
    }
    s << ")\n";
  };
  lista("           HEATING-PERIOD = ( ", "Meses calefacción");
  lista("           COOLING-PERIOD = ( ", "Meses refrigeración");
}

// The building block is closed before the library file is appended. Comprueba comes last, so
// writing a project also renews the building's entry in the check log.
void Edificio::EscribeBDL(std::ostream& s) {
  s << "         \"Run Period 1\" = RUN-PERIOD-PD\n";
  s << "           END-MONTH = 12\n";
  s << "           END-DAY   = 31\n";
  s << "           ..\n";
  EscribeCabeceraParametros(s);
  s << "           CLASE-HIGROMETRIA  = " << claseHigrometria << '\n';
  s << "           ANGLE              = " << f(angulo) << '\n';
  s << "$          COND-OPER = \"" << condicionEspacios << "\"\n";
  s << "$          TYPE-OPER = \"" << tipoOperacion << "\"\n";
  EscribeReferencia(s);
  EscribePeriodos(s);
  s << "           INTERNAL-PARTITIONS = CUSTOM\n";
  EscribeTiposYAislamiento(s);
  // The regional language writes YES, with the reference meridian when there is one, whatever
  // pararCalculos holds; the Brimsel edition writes NO; only the remaining editions write the
  // stored choice.
  if (idiomaRegional())
    EscribeParadaRegional(s);
  else if (edicion() == Version::Brimsel)
    s << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n";
  else
    s << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"" << pararCalculos << "\"\n";
  s << "           REFCATASTRAL = " << refCatastral << '\n';
  s << "           EDIFICIONUEVO = " << edificioNuevo << '\n';
  s << "           ..\n";
  EscribeFicheroDefecto(s);
  Comprueba();
}

// Unlike EscribeBDL, this gives a number of hours instead of an end date, does not write the
// stored pararCalculos and does not append "fdefault".
void Edificio::EscribeParametrosEdificio(std::ostream& s, int horas) {
  s << "         \"Run Period 1\" = RUN-PERIOD-PD\n";
  s << "           NUM-HORAS = " << horas << '\n';
  s << "           ..\n";
  EscribeCabeceraParametros(s);
  s << "$          COND-OPER = \"" << condicionEspacios << "\"\n";
  s << "$          TYPE-OPER = \"" << tipoOperacion << "\"\n";
  EscribeReferencia(s);
  const unsigned char e = edicion();
  if (e == 0 || e == 4 || e == 9) {
    s << "           HEATING-PERIOD = (  1 , 2, 3, 4)\n";
    s << "           COOLING-PERIOD = (  5, 6, 7, 8)\n";
  }
  s << "           INTERNAL-PARTITIONS = CUSTOM\n";
  s << "           CLASE-HIGROMETRIA  = " << claseHigrometria << '\n';
  s << "           ANGLE              = " << f(angulo) << '\n';
  EscribeTiposYAislamiento(s);
  if (idiomaRegional())
    EscribeParadaRegional(s);
  else
    s << "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n";
  s << "           REFCATASTRAL = " << refCatastral << '\n';
  s << "           EDIFICIONUEVO = " << edificioNuevo << '\n';
  s << "           ..\n";
  Comprueba();
}

// Descriptions always carry a full stop, whatever the regional separator.
void Edificio::EscribeDatosViento(std::ostream& s) {
  s << "           WIND-VELOCITY    = (4)\n";
  s << "           OUTDOOR-PRESSURE = " << numeroc::formato("%.2f", static_cast<double>(presionExterior)) << '\n';
  s << "           WIND-ANGLE       = ( 0)\n";
  s << "           AMBIENT-TYPE     = " << tipoAmbiente << '\n';
}

void Edificio::EscribePD2(std::ostream& s) {
  static const char* const kFin = "           ..\n\n";
  s << "    \"Periodo Simulaci\xF3n\" = RUN-PERIOD-PD\n" << kFin;
  s << "    \"Localizaci\xF3n\" = SITE-PARAMETERS\n";
  // The locality is not selected here: the data are those of the city the catalogue has selected
  // at the time, which LeeBDL and the "Localidad" property set.
  Ciudad* ciudad = Ciudad::DameInstancia();
  int region = 0;
  ciudad->DameValorEntero("Codigo region brimsel", region);
  // A region other than 0 is written with its city code. Otherwise the climate zone goes out as a
  // number, for example 11 for D3, or 0 for a zone outside the table.
  if (region != 0) {
    int codigoCiudad = 0;
    ciudad->DameValorEntero("Codigo ciudad brimsel", codigoCiudad);
    s << "          C-REGION  = " << region << '\n';
    s << "          C-LOCATION  = " << codigoCiudad << '\n';
  } else {
    std::string zonaLocalidad;
    ciudad->DameValorCadena("Zona", zonaLocalidad);
    s << "          C-CLIMATE-REGION  = 2\n";
    s << "          C-CLIMATE-ZONE  = " << numeroZona(zonaLocalidad) << '\n';
  }
  s << kFin;
  s << "    \"Datos Edificio\" = BUILD-PARAMETERS\n";
  s << "           AZIMUTH   = " << f(0.0f) << '\n';
  EscribeReferencia(s);
  const auto periodo = [&](const char* cabecera, const char* marca) {
    // Example: "C" in places 0, 1 and 11 gives "(  1 ,2 ,12)". The heading goes out with the first
    // match, so a period with no marked month leaves no line at all.
    bool primero = true;
    for (int i = 0; i < 12; ++i) {
      if (marcasMes[static_cast<size_t>(i)] != marca) continue;
      s << (primero ? cabecera : " ,") << (i + 1);
      primero = false;
    }
    if (!primero) s << ")\n";
  };
  periodo("           HEATING-PERIOD = (  ", "C");
  periodo("           COOLING-PERIOD = (  ", "R");
  s << "           ..\n";
}

void Edificio::EscribeZonasYSistemas(std::ostream& s) {
  // Two walks, so that the SYSTEM block stands before the first ZONE block. The first ends at the
  // space whose EscribeSistema answers true; the inner break leaves one floor only, and the flag
  // ends the outer loop.
  bool conSistema = false;
  for (ObjetoBase* planta : hijos) {
    for (Espacio* e : espaciosDe(planta))
      if (e->EscribeSistema(s)) {
        conSistema = true;
        break;
      }
    if (conSistema) break;
  }
  // The message does not stop the export: the zones below are written all the same.
  if (!conSistema)
    mensajes::muestra("Al menos un espacio debe ser acondicionado", "Error al generar archivo para BRIMSEL",
                      mensajes::Icono::Ninguno, mensajes::Botones::Ok);
  for (ObjetoBase* planta : hijos)
    for (Espacio* e : espaciosDe(planta)) {
      e->EscribeZona(s);
      s << '\n';
    }
}

void Edificio::EscribeCondicionesEspacios(std::ostream& s) {
  for (ObjetoBase* planta : hijos)
    if (auto* p = dynamic_cast<Planta*>(planta)) p->EscribeCondicionesEspacios(s);
}

void Edificio::EscribeFicheroDefecto(std::ostream& s) {
  // An absent file and an unreadable one are reported with separate messages, and in both cases
  // nothing is added to the stream, so the description stays as written so far.
  Error* catalogo = Error::DameInstancia();
  const std::string ruta = buscafichero::busca(Directorios::DameInstancia()->DameRutaLibreria("fdefault"));
  if (ruta.empty()) {
    catalogo->Muestra(1, "fdefault");
    return;
  }
  std::string contenido;
  if (!ficheros::leeFichero(ruta, contenido)) {
    catalogo->Muestra(54, "fdefault");
    return;
  }
  // The stream holds "\n" line ends, like every other line of the description.
  s << texto1252::normalizaFinesDeLinea(contenido) << '\n';
}

// ---------------------------------------------------------------- Reader

void Edificio::LeeBDL(LeerBDL& l) {
  // Keys are read first and the catalogue is consulted afterwards, because it needs the locality.
  // A key missing from the block leaves its field as it was, unless a preset is set just before
  // the reading.
  estadoNombre = estadovalor::kLeido;
  std::string leido;
  if (l.LeeCadena("NOMBRE ", leido) == 0) {
    Util::QuitaComillas(leido);
    nombre = leido;
  }
  LeeReal(&l, "AZIMUTH ", angulo, estadoAngulo);
  // The options window shows the building's azimuth from the project defaults.
  Defectos::DameInstancia()->AzimutEdificio = anguloEdificio;
  LeeReal(&l, "LATITUDE ", latitud, estadoLatitud);
  LeeReal(&l, "ALTITUDE ", altitud, estadoAltitud);
  // Without the key the site is the declared default's, whatever the building held.
  std::string peninsula = declaracionesbdl::PorDefectoTexto(kParametros, "ISPENINSULAR");
  int sinEstado = kPorDefecto;
  LeeCadena(&l, "ISPENINSULAR ", peninsula, sinEstado);
  peninsular = peninsula != "NO";
  LeeCadena(&l, "COND-OPER ", condicionEspacios, estadoCondicionEspacios);
  LeeCadena(&l, "TYPE-OPER ", tipoOperacion, estadoTipoOperacion);
  LeeCadena(&l, "LOCALIDAD ", localidad, estadoLocalidad);
  LeeCadena(&l, "ZONE ", zona, estadoZona);
  LeeReal(&l, "X-REF ", xRef, estadoXRef);
  LeeReal(&l, "Y-REF ", yRef, estadoYRef);
  LeeEntero(&l, "END-MONTH ", mes, estadoMes);
  LeeEntero(&l, "END-DAY ", dia, estadoDia);

  Ciudad* ciudad = Ciudad::DameInstancia();
  // A file written before the names got their accents names the same locality.
  localidad = ciudad->NombreEnCatalogo(localidad);
  // The zone and the latitude below are read from the selected city, so the spelling is settled
  // first and the selection made before either of them.
  ciudad->AsignaValorCadena("Ciudad", localidad);
  if (!sinLocalidad(localidad)) {
    // A locality the catalogue does not know keeps the latitude read.
    float delCatalogo = Ciudad::kSinLocalidad;
    ciudad->DameValorReal("Latitud", delCatalogo);
    if (delCatalogo != Ciudad::kSinLocalidad) latitud = delCatalogo;
  }
  if (zona == "Ninguna" || zona.empty() || zona == "-- Todas --") ciudad->DameValorCadena("Zona", zona);

  // The pointer is tested too because the object is created only if the edition was Hovnar at
  // construction. It gets the building's values first and then runs its own reader.
  if (edicion() == Version::Hovnar && condicionOperacion) {
    condicionOperacion->PonPropiedad("Condicion", condicionEspacios);
    condicionOperacion->PonPropiedad("Tipo espacio", tipoOperacion);
    condicionOperacion->LeeBDL(l);
  }

  sinEstado = kPorDefecto;
  LeeEntero(&l, "CLASE-HIGROMETRIA ", claseHigrometria, sinEstado);
  LeeReal(&l, "ANGLE ", angulo, estadoAngulo);
  sinEstado = kPorDefecto;
  LeeCadena(&l, "TYPE-BUILD ", tipoEdificio, sinEstado);
  LeeReal(&l, "HR ", renovaciones, estadoRenovaciones);

  // Put back before reading, or a block without the key would inherit the state of an earlier one
  // and switch the insulation on. Example: with no D-AISLAMIENTO-PERIMETRAL in the block the state
  // stays kPorDefecto, the flag becomes false and EscribeTiposYAislamiento writes neither line.
  estadoAnchoAislamiento = kPorDefecto;
  LeeReal(&l, "D-AISLAMIENTO-PERIMETRAL ", anchoAislamiento, estadoAnchoAislamiento);
  LeeReal(&l, "RA-AISLAMIENTO-PERIMETRAL ", resistenciaAislamiento, estadoResistenciaAislamiento);
  aislamientoPerimetral = estadoAnchoAislamiento != kPorDefecto;

  sinEstado = kPorDefecto;
  LeeCadena(&l, "STOP-AFTER-MINIMUM-REQUIREMENTS ", pararCalculos, sinEstado);
  // The presets of a block without the keys.
  refCatastral = declaracionesbdl::PorDefectoTexto(kParametros, "REFCATASTRAL");
  LeeCadena(&l, "REFCATASTRAL ", refCatastral, sinEstado);
  edificioNuevo = static_cast<int>(declaracionesbdl::PorDefecto(kParametros, "EDIFICIONUEVO"));
  LeeEntero(&l, "EDIFICIONUEVO ", edificioNuevo, sinEstado);
}

// ---------------------------------------------------------------- Database row

std::int64_t Edificio::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // Column names and values are paired by position, 19 of each, so a new field has to be added at
  // the same place in both lists.
  static const std::vector<std::string> kColumnas = {
      "spaceConditions", "tipoEspacio", "tipoEdificio", "localidad", "zona", "latitud", "altitud",
      "buildingAzimuth", "xRef", "yRef", "dia", "mes", "claseHigro", "angulo", "renovaciones",
      "aislamiento", "anchoAis", "resisAis", "Peninsular"};
  const auto cinco = [](float v) { return ConfiguracionRegional::RealATextoFijo(v, 5); };
  // Flags go in as "-1" and "0", and real numbers as text with five decimals. The column
  // buildingAzimuth takes anguloEdificio, while angulo has a column of its own.
  const std::vector<std::string> valores = {
      condicionEspacios, tipoOperacion, tipoEdificio, localidad, zona, cinco(latitud), cinco(altitud),
      cinco(anguloEdificio), cinco(xRef), cinco(yRef), std::to_string(dia), std::to_string(mes),
      std::to_string(claseHigrometria), cinco(angulo), cinco(renovaciones), aislamientoPerimetral ? "-1" : "0",
      cinco(anchoAislamiento), cinco(resistenciaAislamiento), peninsular ? "-1" : "0"};
  return bd.inserta("Edificio", kColumnas, valores);
}
