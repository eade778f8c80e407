// The description blocks of an operating condition: the SPACE-CONDITIONS and
// SYSTEM-CONDITIONS pair, the commented lines of a space, their readers and the check
// that runs before writing. Line ends are "\n"; the file writer turns them into CRLF.
#include <ostream>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"

namespace {

// Turns the condition's fields into block text and block text back into fields. The library writer
// first runs the check, which logs gaps without stopping the output, then emits the space block
// and the system block, both carrying nombreV as NAME. Two readers restore the two blocks
// separately, and the state words filled while reading decide which of two alternative keywords
// was present. Occupant and equipment heat is held as convective and radiant parts but written as
// a sensible sum plus a convective split, so writer and reader must stay inverse to each other.
// The per-space variant scales absolute quantities by the area instead.
const char kNinguno[] = "Ninguno";

// Right-aligned in 14 characters with seven significant digits, so a float shows no binary tail:
// 0.1f comes out as 0.1, not 0.1000000015.
std::string g(double v) { return numeroc::formato("%14.7g", v); }
// Closes the line as well as the quotes; callers must not add another line end after it.
std::string q(const std::string& t) { return "\"" + t + "\"\n"; }

// A schedule counts as named unless it is empty, "(null)" or "Ninguno". EscribeSistema and the
// system half of Comprueba share this test, so a system schedule left out of the block is also one
// that gets logged.
bool nombrado(const std::string& horario) {
  return !horario.empty() && horario != "(null)" && horario != kNinguno;
}
// Unlike nombrado, this lets "Ninguno" through, so that text can appear in the commented lines of
// a space though the system block omits it.
bool nombradoComentado(const std::string& horario) { return !horario.empty() && horario != "(null)"; }

}  // namespace

// Without weights requested, the system block ends after OA-CONTROL; the space block carries the
// weights either way.
void CondicionOperacion::EscribeBDLLibreria(std::ostream& salida) { EscribeBDLLibreria(salida, false); }

void CondicionOperacion::EscribeBDLLibreria(std::ostream& salida, bool ponderacion) {
  Comprueba();
  EscribeEspacio(salida, ponderacion);
  EscribeSistema(salida, ponderacion);
}

// The order of conditions matters less than the pairs: for occupants, lighting, equipment and
// infiltration, one flag picks which of two keywords is written, and LeeBDLOcupacion rebuilds the
// flag from the keyword it finds. Writing both of a pair would lose that choice.
void CondicionOperacion::EscribeEspacio(std::ostream& s, bool /*ponderacion*/) {
  const float conv = convectivoOcupacion, rad = radianteOcupacion, lat = latenteOcupacion;
  const float convE = convectivoEquipo, radE = radianteEquipo, latE = latenteEquipo;
  s << "\"" << nombreEspacio << "\" = SPACE-CONDITIONS\n";
  s << "    NAME               = " << q(nombreV);
  s << "    TEMPERATURE        = 22.5\n";
  if (!horarioOcupacion.empty()) s << "    PEOPLE-SCHEDULE    = " << q(horarioOcupacion);
  s << "    PEOPLE-HG-LAT      = " << g(lat) << "\n";
  // The two sensible parts go out as a sum and a ratio. With convective 40.79 and radiant 31 the
  // block gets 71.79 here and a split of about 0.568185, and the reader multiplies them to recover
  // 40.79 and leaves 31 as the rest.
  s << "    PEOPLE-HG-SENS     = " << g(conv + rad) << "\n";
  // With no sensible heat the ratio would divide by zero, so a split of 0 is written instead.
  if (conv + rad == 0)
    s << "    PEOPLE-SPLIT-CR    = 0\n";
  else
    s << "    PEOPLE-SPLIT-CR    = " << g(conv / (conv + rad)) << "\n";
  // A description still in its default state is left out even when it has text;
  // EscribeBDLCondiciones tests for text alone.
  if (!descripcionOcupacion.empty() && estados[eDescripcionOcupacion] != estadovalor::kPorDefecto)
    s << "    PEOPLE-DESCRIPTION = " << q(descripcionOcupacion);
  if (!horarioIluminacion.empty()) s << "    LIGHTING-SCHEDULE  = " << q(horarioIluminacion);
  // valorOcupacion holds either a head count or an area per person, and persona says which. The
  // keyword is the sole trace of that meaning in the block.
  if (persona)
    s << "    NUMBER-OF-PEOPLE   = " << g(valorOcupacion) << "\n";
  else
    s << "    AREA/PERSON        = " << g(valorOcupacion) << "\n";
  // The split is derived again from the luminaire label at each write and stored in the field,
  // replacing a value read earlier. An InsertaSQL that follows therefore saves the derived split.
  splitIlu = RepartoLuminaria(tipoIluminacion);
  s << "    LIGHTING-TYPE      = " << CodigoLuminaria(tipoIluminacion) << "\n";
  if (kwIlu)
    s << "    LIGHTING-KW        = " << g(valorIluminacion) << "\n";
  else
    s << "    LIGHTING-W/AREA    = " << g(valorIluminacion) << "\n";
  s << "    LIGHTING-SPLIT-CR =  " << g(splitIlu) << "\n";
  if (!horarioEquipo.empty()) s << "    EQUIP-SCHEDULE        = " << q(horarioEquipo);
  // In percent, as the program's own reader takes it back.
  s << "    EQUIP-SENSIBLE        = " << g(convE + radE) << "\n";
  s << "    EQUIP-LATENT          = " << g(latE) << "\n";
  // No split line is written when there is no sensible heat. On reading, a sensible value of 0
  // makes both parts 0 whatever the split is.
  if (convE + radE != 0) s << "    EQUIPMENT-SPLIT-CR    = " << g(convE / (convE + radE)) << "\n";
  if (!descripcionEquipo.empty() && estados[eDescripcionEquipo] != estadovalor::kPorDefecto)
    s << "    EQUIPMENT-DESCRIPTION = " << q(descripcionEquipo);
  if (kwEqu)
    s << "    EQUIPMENT-KW          = " << g(valorEquipo) << "\n";
  else
    s << "    EQUIPMENT-W/AREA      = " << g(valorEquipo) << "\n";
  s << "    FURN-FRACTION         = " << g(mobiliario) << "\n";
  s << "    FURN-WEIGHT           = " << g(pesoMobiliario) << "\n";
  s << "    FRACCION-SOLAR-SUELO  = " << g(fraccionSolar) << "\n";
  if (!horarioInfiltracion.empty()) s << "    INF-SCHEDULE          = " << q(horarioInfiltracion);
  // Flow and air changes have separate fields, unlike the occupant value; the one not selected is
  // not written and so does not survive a round trip.
  if (caudal)
    s << "    INF-FLOW/AREA         = " << g(caudalInfiltracion) << "\n";
  else
    s << "    AIR-CHANGES/HR        = " << g(renovacion) << "\n";
  s << "    INF-METHOD            = " << CodigoMetodo(metodoInfiltracion) << "\n";
  s << "    PEAK-LOAD-TYPE        = " << cargaPunta << "\n";
  // cargaPunta holds the block code itself, not a label, so it is written unquoted and compared as
  // a code. The two temperatures accompany this one code.
  if (cargaPunta == "CONDITIONED-TI") {
    s << "    PEAK-LOAD-TEMP-S     = " << g(temperaturaVerano) << "\n";
    s << "    PEAK-LOAD-TEMP-W     = " << g(temperaturaInvierno) << "\n";
  }
  // The weights go where both readers look for them, so they reach the peak-load run
  // and come back when a project is read.
  s << "    HEATING-PONDERATION = " << g(calefaccion) << "\n";
  s << "    COOLING-PONDERATION = " << g(refrigeracion) << "\n";
  s << "    MET-LEVEL           = " << nivel << "\n";
  s << "      ..\n";
}

void CondicionOperacion::EscribeSistema(std::ostream& s, bool ponderacion) {
  s << "\"" << nombreSistema << "\" = SYSTEM-CONDITIONS\n";
  s << "    NAME               = " << q(nombreV);
  s << "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n";
  // The minimum schedule is the heating set-point and the maximum one the cooling set-point;
  // LeeBDLTemperaturas relies on the same crossing of names.
  if (nombrado(horarioMinimo)) s << "    HEAT-TEMP-SCH      = " << q(horarioMinimo);
  if (nombrado(horarioMaximo)) s << "    COOL-TEMP-SCH      = " << q(horarioMaximo);
  // A conditioned space gets rates so large that they set no practical limit, heating being
  // negative. The other two kinds get zero rates, and any unrecognised text, the empty one
  // included, falls into UNHABITED.
  if (tipoEspacio == "Acondicionado")
    s << "    TYPE               = CONDITIONED\n    MAX-HEAT-RATE      = -1e20\n    MAX-COOL-RATE      = 1e20\n";
  else if (tipoEspacio == "No acondicionado")
    s << "    TYPE               = UNCONDITIONED\n    MAX-HEAT-RATE      = 0\n    MAX-COOL-RATE      = 0\n";
  else
    s << "    TYPE               = UNHABITED\n    MAX-HEAT-RATE      = 0\n    MAX-COOL-RATE      = 0\n";
  // One operation schedule drives heating, cooling and the fan, which is why the reader can
  // restore it from HEATING-SCHEDULE alone.
  const bool funciona = nombrado(horarioFuncionamiento);
  if (funciona) {
    s << "    HEATING-SCHEDULE   = " << q(horarioFuncionamiento);
    s << "    COOLING-SCHEDULE   = " << q(horarioFuncionamiento);
  }
  s << "    FLOW/AREA          = 0\n";
  if (funciona) s << "    FAN-SCHEDULE       = " << q(horarioFuncionamiento);
  s << "    SEASON-SCH         = " << q("SSHA");
  s << "    OUTSIDE-AIR-FLOW   = 0\n"
       "    RECOV-TEMP         = 0\n"
       "    RECOV-KW           = 0\n"
       "    RECOV-EFF          = 0\n"
       "    THROTTLING-RANGE   = 0\n"
       "    OA-CONTROL         = TEMP\n";
  if (ponderacion) {
    s << "    HEATING-PONDERATION = " << g(calefaccion) << "\n";
    s << "    COOLING-PONDERATION = " << g(refrigeracion) << "\n";
  }
  s << "            ..\n";
}

// Writes a fragment with neither a heading nor a closing "..", to sit inside a block that the
// caller opens and ends. The area must be set beforehand, because totals are turned into values
// per unit of area. Lines starting with "$" are comments in the block language.
void CondicionOperacion::EscribeBDLCondiciones(std::ostream& s, unsigned char opcion) {
  const float conv = convectivoOcupacion, rad = radianteOcupacion, lat = latenteOcupacion;
  const float convE = convectivoEquipo, radE = radianteEquipo, latE = latenteEquipo;
  const float a = area;
  s << "    TEMPERATURE        = 22.5\n";
  if (!horarioOcupacion.empty()) s << "    PEOPLE-SCHEDULE    = " << q(horarioOcupacion);
  s << "$    PEOPLE-SPLIT-CR    = " << g(conv + rad == 0 ? 0.0 : conv / (conv + rad)) << "\n";
  if (!descripcionOcupacion.empty()) s << "$    PEOPLE-DESCRIPTION = " << q(descripcionOcupacion);
  if (!horarioIluminacion.empty()) s << "    LIGHTING-SCHEDULE  = " << q(horarioIluminacion);
  // A head count becomes area per person: 4 occupants in an area of 100 give 25. The test for zero
  // occupants prevents a division by zero.
  if (persona && valorOcupacion != 0) {
    s << "    AREA/PERSON   = " << g(a / valorOcupacion) << "\n";
    s << "    PEOPLE-HG-LAT      = " << g(lat) << "\n";
    s << "    PEOPLE-HG-SENS     = " << g(conv + rad) << "\n";
  } else if (persona) {
    // With zero occupants a fixed positive area per person is still written, and both heat gains
    // are set to 0 so that these nominal people add no heat.
    s << "    AREA/PERSON   = 0.093\n";
    s << "    PEOPLE-HG-LAT      = " << g(0) << "\n";
    s << "    PEOPLE-HG-SENS     = " << g(0) << "\n";
  } else {
    s << "    AREA/PERSON        = " << g(valorOcupacion) << "\n";
    s << "    PEOPLE-HG-LAT      = " << g(lat) << "\n";
    s << "    PEOPLE-HG-SENS     = " << g(conv + rad) << "\n";
  }
  s << "    LIGHTING-TYPE      = " << CodigoLuminaria(tipoIluminacion) << "\n";
  // Kilowatts become watts per unit of area: 0.5 kW over 100 gives 1000 * 0.5 / 100 = 5. An area
  // of 0 yields 0 rather than a division by zero.
  if (kwIlu && a != 0)
    s << "    LIGHTING-W/AREA        = (" << g(1000 * valorIluminacion / a) << ")\n";
  else if (kwIlu)
    s << "    LIGHTING-W/AREA        = (0)\n";
  else
    s << "    LIGHTING-W/AREA    = (" << g(valorIluminacion) << ")\n";
  if (!horarioEquipo.empty()) s << "    EQUIP-SCHEDULE        = " << q(horarioEquipo);
  // These gains are fractions here, whereas EscribeEspacio writes percent: convective 30 plus
  // radiant 60 gives 0.9 here and 90 there. Do not share the lines between the two writers.
  s << "    EQUIP-SENSIBLE        = " << g((convE + radE) * 0.01) << "\n";
  s << "    EQUIP-LATENT          = " << g(latE * 0.01) << "\n";
  s << "$    EQUIPMENT-SPLIT-CR    = " << g(convE + radE == 0 ? 0.0 : convE / (convE + radE)) << "\n";
  if (!descripcionEquipo.empty()) s << "$    EQUIPMENT-DESCRIPTION = " << q(descripcionEquipo);
  if (kwEqu && a != 0)
    s << "    EQUIPMENT-W/AREA      = " << g(1000 * valorEquipo / a) << "\n";
  else if (kwEqu)
    s << "    EQUIPMENT-W/AREA      = 0\n";
  else
    s << "    EQUIPMENT-W/AREA      = " << g(valorEquipo) << "\n";
  s << "    FURN-FRACTION         = " << g(mobiliario) << "\n";
  s << "    FURN-WEIGHT           = " << g(pesoMobiliario) << "\n";
  s << "$    FRACCION-SOLAR-SUELO  = " << g(fraccionSolar) << "\n";
  if (!horarioInfiltracion.empty()) s << "    INF-SCHEDULE          = " << q(horarioInfiltracion);
  if (caudal)
    s << "$    INF-FLOW/AREA         = " << g(caudalInfiltracion) << "\n";
  else
    s << "$    AIR-CHANGES/HR        = " << g(renovacion) << "\n";
  s << "$    INF-METHOD            = " << CodigoMetodo(metodoInfiltracion) << "\n";
  s << "$    PEAK-LOAD-TYPE        = " << cargaPunta << "\n";
  if (cargaPunta == "CONDITIONED-TI") {
    s << "$    PEAK-LOAD-TEMP-S     = " << g(temperaturaVerano) << "\n";
    s << "$    PEAK-LOAD-TEMP-W     = " << g(temperaturaInvierno) << "\n";
  }
  s << "$    MET-LEVEL           = " << nivel << "\n";
  s << "$    ZONAL-ZONE-METHOD  = FULLY-MIXED\n";
  if (nombradoComentado(horarioMinimo)) s << "$    HEAT-TEMP-SCH      = " << q(horarioMinimo);
  if (nombradoComentado(horarioMaximo)) s << "$    COOL-TEMP-SCH      = " << q(horarioMaximo);
  // Two kinds are told apart here, not three: anything other than a conditioned space is noted as
  // UNCONDITIONED.
  if (tipoEspacio == "Acondicionado")
    s << "$    TYPE               = CONDITIONED\n$    MAX-HEAT-RATE      = -1e20\n$    MAX-COOL-RATE      = 1e20\n";
  else
    s << "$    TYPE               = UNCONDITIONED\n$    MAX-HEAT-RATE      = 0\n$    MAX-COOL-RATE      = 0\n";
  const bool funciona = nombradoComentado(horarioFuncionamiento);
  if (funciona) {
    s << "$    HEATING-SCHEDULE   = " << q(horarioFuncionamiento);
    s << "$    COOLING-SCHEDULE   = " << q(horarioFuncionamiento);
  }
  s << "$    FLOW/AREA          = 0\n";
  if (funciona) s << "$    FAN-SCHEDULE       = " << q(horarioFuncionamiento);
  // opcion moves this line and changes nothing else: zero puts it here, nonzero puts it last with
  // different spacing.
  if (!opcion) s << "$    SEASON-SCH         = " << q("SSHA");
  s << "$    OUTSIDE-AIR-FLOW   = 0\n"
       "$    RECOV-TEMP         = 0\n"
       "$    RECOV-KW           = 0\n"
       "$    RECOV-EFF          = 0\n"
       "$    THROTTLING-RANGE   = 0\n"
       "$    OA-CONTROL         = TEMP\n";
  s << "$    HEATING-PONDERATION = " << g(calefaccion) << "\n";
  s << "$    COOLING-PONDERATION = " << g(refrigeracion) << "\n";
  if (opcion) s << "$    SEASON-SCH = " << q("SSHA");
}

// Reads the space block. Fields start from their current values, and a missing keyword leaves them
// so; the state word then tells whether the keyword was there.
void CondicionOperacion::LeeBDLOcupacion(LeerBDL& lector) {
  LeerBDL* b = &lector;
  estados[eNombre] = estadovalor::kLeido;
  LeeCadena(b, "NAME ", nombreV, estadoNombreV);
  nombreCompleto = nombreV;  // the secondary name: found by its visible name
  LeeCadena(b, "PEOPLE-SCHEDULE ", horarioOcupacion, estados[eHorarioOcupacion]);
  LeeReal(b, "PEOPLE-HG-LAT ", latenteOcupacion, estados[eLatenteOcupacion]);
  // Sensible heat and split have no fields of their own, so locals start from the dictionary
  // values and are resolved into convective and radiant parts below.
  float sensible = declaracionesbdl::InicialComo<float>(kEspacio, "PEOPLE-HG-SENS");
  float reparto = declaracionesbdl::InicialComo<float>(kEspacio, "PEOPLE-SPLIT-CR");
  LeeReal(b, "PEOPLE-HG-SENS ", sensible, estados[eRadianteOcupacion]);
  LeeReal(b, "PEOPLE-SPLIT-CR ", reparto, estados[eConvectivoOcupacion]);
  LeeCadena(b, "PEOPLE-DESCRIPTION ", descripcionOcupacion, estados[eDescripcionOcupacion]);
  convectivoOcupacion = reparto * sensible;
  // Taking the radiant part as the remainder keeps the two parts adding up to the sensible heat
  // that was read.
  radianteOcupacion = sensible - convectivoOcupacion;

  LeeReal(b, "NUMBER-OF-PEOPLE ", valorOcupacion, estados[eValorOcupacion]);
  // A default state means the head count was absent, so the same field is read again as area per
  // person and persona is cleared to match.
  if (estados[eValorOcupacion] == estadovalor::kPorDefecto) {
    persona = false;
    LeeReal(b, "AREA/PERSON ", valorOcupacion, estados[eValorOcupacion]);
  }

  LeeCadena(b, "LIGHTING-SCHEDULE ", horarioIluminacion, estados[eHorarioIluminacion]);
  LeeCadena(b, "LIGHTING-TYPE ", tipoIluminacion, estados[eTipoIluminacion]);
  LeeReal(b, "LIGHTING-HOURS-ON ", horasIluminacion, estadoHorasIluminacion);
  const std::string etiqueta = EtiquetaLuminaria(tipoIluminacion);
  // An unknown luminaire code has an empty label; the text read is then kept rather than erased.
  if (!etiqueta.empty()) tipoIluminacion = etiqueta;
  LeeReal(b, "LIGHTING-KW ", valorIluminacion, estados[eValorIluminacion]);
  if (estados[eValorIluminacion] == estadovalor::kPorDefecto) {
    kwIlu = false;
    LeeReal(b, "LIGHTING-W/AREA ", valorIluminacion, estados[eValorIluminacion]);
  }
  LeeReal(b, "LIGHTING-SPLIT-CR ", splitIlu, estados[eSplitIlu]);

  LeeCadena(b, "EQUIP-SCHEDULE ", horarioEquipo, estados[eHorarioEquipo]);
  LeeCadena(b, "EQUIPMENT-DESCRIPTION ", descripcionEquipo, estados[eDescripcionEquipo]);
  LeeReal(b, "EQUIP-LATENT ", latenteEquipo, estados[eLatenteEquipo]);
  // In percent, the sensible part defaults to what the latent part leaves: latent 10 gives 90
  // unless EQUIP-SENSIBLE says otherwise.
  sensible = 100 - latenteEquipo;
  LeeReal(b, "EQUIP-SENSIBLE ", sensible, estados[eRadianteEquipo]);
  LeeReal(b, "EQUIPMENT-SPLIT-CR", reparto, estados[eConvectivoEquipo]);
  radianteEquipo = (1 - reparto) * sensible;
  convectivoEquipo = reparto * sensible;
  LeeReal(b, "EQUIPMENT-KW ", valorEquipo, estados[eValorEquipo]);
  if (estados[eValorEquipo] == estadovalor::kPorDefecto) {
    kwEqu = false;
    LeeReal(b, "EQUIPMENT-W/AREA ", valorEquipo, estados[eValorEquipo]);
  }

  // Receives the states of the furniture fraction and the metabolic level, which have no word in
  // Estado.
  int sinEstado = 0;
  LeeReal(b, "FURN-FRACTION ", mobiliario, sinEstado);
  LeeReal(b, "FURN-WEIGHT ", pesoMobiliario, estados[ePesoMobiliario]);
  LeeReal(b, "FRACCION-SOLAR-SUELO ", fraccionSolar, estados[eFraccionSolar]);

  LeeCadena(b, "INF-SCHEDULE ", horarioInfiltracion, estados[eHorarioInfiltracion]);
  LeeReal(b, "INF-FLOW/AREA ", caudalInfiltracion, estados[eCaudal]);
  LeeReal(b, "AIR-CHANGES/HR ", renovacion, estados[eRenovacion]);
  // If both keywords are present the flow wins; air changes apply when no flow was read.
  caudal = estados[eCaudal] != estadovalor::kPorDefecto;
  LeeCadena(b, "INF-METHOD ", metodoInfiltracion, estados[eMetodoInfiltracion]);
  // From here the field holds a label, the form CodigoMetodo expects when writing. An empty or
  // unknown code becomes the occupancy-based method.
  metodoInfiltracion = EtiquetaMetodo(metodoInfiltracion);

  LeeCadena(b, "PEAK-LOAD-TYPE ", cargaPunta, estados[eCargaPunta]);
  LeeReal(b, "PEAK-LOAD-TEMP-S ", temperaturaVerano, estados[eTemperaturaVerano]);
  LeeReal(b, "PEAK-LOAD-TEMP-W ", temperaturaInvierno, estados[eTemperaturaInvierno]);
  LeeReal(b, "HEATING-PONDERATION ", calefaccion, estados[eCalefaccion]);
  LeeReal(b, "COOLING-PONDERATION ", refrigeracion, estados[eRefrigeracion]);
  LeeEntero(b, "MET-LEVEL ", nivel, sinEstado);
  // The schedules of the systems are the SYSTEM-CONDITIONS block's (LeeBDLTemperaturas).
}

void CondicionOperacion::LeeBDLTemperaturas(LeerBDL& lector) {
  LeerBDL* b = &lector;
  estados[eNombre] = estadovalor::kLeido;
  LeeCadena(b, "HEAT-TEMP-SCH ", horarioMinimo, estados[eHorarioMinimo]);
  LeeCadena(b, "COOL-TEMP-SCH ", horarioMaximo, estados[eHorarioMaximo]);
  LeeCadena(b, "HEATING-SCHEDULE ", horarioFuncionamiento, estados[eHorarioFuncionamiento]);
  std::string codigo;
  // Code and state go through locals so that a block without TYPE leaves the stored kind and its
  // state untouched.
  int estadoTipo = estados[eTipoEspacio];
  LeeCadena(b, "TYPE ", codigo, estadoTipo);
  // Without TYPE the space keeps its kind: a conditioned space must not come back
  // unhabited.
  if (estadoTipo != estadovalor::kLeido) return;
  estados[eTipoEspacio] = estadoTipo;
  tipoEspacio = TipoEspacioDelCodigo(codigo);
}

// Reports every gap it finds instead of stopping at the first, and returns nothing: the writer
// goes on regardless. It also refreshes the horariosAnuales pointer.
void CondicionOperacion::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  horariosAnuales = bdHorariosAnuales::DameInstancia(3);
  auto falta = [&](const char* mensaje) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + mensaje);
  };
  auto marca = [&](const std::string& horario) {
    ObjetoBase* h = horariosAnuales ? horariosAnuales->BuscaPorNombre(horario) : nullptr;
    // The search may hand back the collection itself, which is not a schedule and must not be
    // marked; a name that is not found is passed over without a log entry.
    if (h && h != horariosAnuales) h->PonPropiedad("Utilizado", true);
  };
  struct Horario {
    const std::string* nombre;
    const char* mensaje;
  };
  // The messages are Windows-1252 bytes, like the name they are appended to. A hex escape swallows
  // following hex digits, so a new message with a letter from a to f after one needs its literal
  // split.
  const Horario espacio[] = {
      {&horarioOcupacion, " no tiene definido el horario de ocupaci\xf3n."},
      {&horarioIluminacion, " no tiene definido el horario de iluminaci\xf3n."},
      {&horarioEquipo, " no tiene definido el horario de equipo."},
      {&horarioInfiltracion, " no tiene definido el horario de ventilaci\xf3n/infiltraci\xf3n."},
  };
  for (const Horario& h : espacio) {
    if (h.nombre->empty() || *h.nombre == kNinguno)
      falta(h.mensaje);
    else
      marca(*h.nombre);
  }
  if (cargaPunta.empty() || cargaPunta == kNinguno) falta(" no tiene definido el tipo de carga punta.");
  const Horario sistema[] = {
      {&horarioMinimo, " no tiene definido el horario m\xednimo."},
      {&horarioMaximo, " no tiene definido el horario m\xe1ximo."},
      {&horarioFuncionamiento, " no tiene definido el horario de funcionamiento."},
  };
  for (const Horario& h : sistema) {
    if (!nombrado(*h.nombre))
      falta(h.mensaje);
    else
      marca(*h.nombre);
  }
}
