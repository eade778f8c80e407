/*
 * Holds a space's data behind string-keyed getters and setters, and derives from it the effective
 * condition, the check log entry and report cells. Many values carry a state word that tells a
 * default from a typed value, and some getters answer differently by it. Copia fills one space
 * from another through those same getters. Areas come from the outline in coordenadas, so they
 * follow its last rebuild. Removing a child also settles the fate of its plan polygon, which lives
 * in the shared bdPoligonos list.
 */
#include "core/DeclaracionesBDL.h"
#include "model/Espacio.h"

#include <cstdlib>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/NumeroC.h"
#include "core/Unicodigo.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/DefectoPoligono.h"
#include "model/Edificio.h"
#include "model/EscenaEdificio.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Poligono.h"
#include "model/TextoReal.h"
#include "model/bdPoligonos.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kPorDefecto;

// Stands for "no value" where a position or angle is still in its default state. The placement
// routines read -1e10 as "use the side's own start or direction"; zero could not serve, being a
// real offset.
constexpr float kAusente = -1e10f;

// The comma expression runs Registra while statics are initialised and gives the constant its
// bool, so linking this unit in is enough to register the creators.
const bool kRegistrado = (Espacio::Registra(), true);

std::string general(float v) { return TextoRealGeneral(v); }

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

bool sinCondicion(const std::string& s) { return s.empty() || s == "Ninguno"; }

// Appends the text when it names something and is not in the list yet.
void anadeDistinto(ListaCadenas& lista, const std::string& texto) {
  if (sinCondicion(texto)) return;
  for (const std::string& s : lista)
    if (s == texto) return;
  lista.push_back(texto);
}

}  // namespace

// The outline object exists from construction on, which lets the point and area getters
// dereference it without a test.
Espacio::Espacio(std::string n) : Contenedor(std::move(n)), coordenadas(std::make_unique<Coordenadas>()) {
  tipo = kTipo;
  identificador3D = DameCodigoUnico();
}

// No event pumping here: a re-entrant event could reach a half-destroyed model.
Espacio::~Espacio() = default;

void Espacio::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Espacio>(n); });
  ParedExterior::Registra();
  ParedInterior::Registra();
  ParedContactoTerreno::Registra();
  ParedTrombe::Registra();
  MuroCubierta::Registra();
}

ObjetoBase* Espacio::DamePlanta() const { return padre; }

// Goes up two levels. The result is null with no floor, with a floor that has no parent, or with a
// parent that is no Edificio, so callers test it.
Edificio* Espacio::DameEdificio() const {
  return padre ? dynamic_cast<Edificio*>(padre->DamePadre()) : nullptr;
}

int Espacio::DameNumeroPuntos() const { return coordenadas->DameNumeroPuntos(); }

void Espacio::DamePunto(int i, float& px, float& py, float& pz) const { coordenadas->DamePunto(i, px, py, pz); }

// Measures the 3D outline; the field area, set through "Area", plays no part.
double Espacio::DameSuperficie() { return coordenadas->DameArea(); }

std::string Espacio::DameEtiqueta() { return poligono; }

// ---------------------------------------------------------------- Hygrometry and condition

bool Espacio::HigrometriaPorDefecto() const {
  return estadoClaseHigrometria == kPorDefecto && estadoRitmo == kPorDefecto && estadoHumedad == kPorDefecto;
}

void Espacio::HeredaClaseHigrometria() {
  // Overwrites the stored class with the building's, but only while estadoClaseHigrometria,
  // estadoRitmo and estadoHumedad are all at default; one typed value among the three stops it.
  // The state stays at default, so a later read follows the building again.
  if (!HigrometriaPorDefecto()) return;
  if (Edificio* edificio = DameEdificio()) edificio->DamePropiedad("Clase higrometría", claseHigrometria);
}

// Own condition, else the floor's, else the building's.
std::string Espacio::CondicionEfectiva() {
  if (!sinCondicion(condicion)) return condicion;
  // Each level answers to a different property name, and "Ninguno" counts as no answer. With
  // "Ninguno" here and on the floor, the building's text is returned.
  const std::string dePlanta = textoDe(DamePlanta(), "Condición operación");
  if (!sinCondicion(dePlanta)) return dePlanta;
  const std::string deEdificio = textoDe(DameEdificio(), "SpaceCondition");
  if (!sinCondicion(deEdificio)) return deEdificio;
  return "";
}

// ---------------------------------------------------------------- Getters

void Espacio::DamePropiedad(const std::string& p, std::string& v) {
  // An unknown name leaves v as the caller set it. Names are compared byte for byte, accents
  // included, so these literals and the callers' must share one encoding.
  if (p == "Nombre") v = nombre;
  else if (p == "Poligono") v = poligono;
  else if (p == "Pdec") v = pdec;
  else if (p == "TipoEspacio") v = tipoEspacio;
  else if (p == "Origen") v = origen;
  else if (p == "SistemaCondiciones") v = sistemaCondiciones;
  else if (p == "SpaceCondiciones") v = spaceCondiciones;
  else if (p == "Carga punta") v = cargaPunta;
  else if (p == "Radiación") v = radiacion;
  else if (p == "Altura") v = general(altura);
  else if (p == "PlantaPesada") v = general(plantaPesada);
  else if (p == "AlturaEsp") {
    // Height left after the slab. With slabs counted, the first thickness entry is divided by
    // their number: altura 3 with 0.6 over 2 slabs gives 3 - 0.3 = 2.7. With none, 0.25 is taken
    // off instead, giving 2.75, and a division by zero is avoided.
    const float libre = numeroForjados > 0 ? altura - espesorForjados[0] / static_cast<float>(numeroForjados)
                                           : altura - 0.25f;
    v = general(libre);
  } else if (p == "Repetidor") v = std::to_string(repetidor);
  else if (p == "Pilares") v = std::to_string(pilares);
  else if (p == "X") v = general(estadoX == kPorDefecto ? kAusente : x);
  else if (p == "Y") v = general(estadoY == kPorDefecto ? kAusente : y);
  else if (p == "Azimuth") v = general(estadoAzimut == kPorDefecto ? kAusente : azimut);
  else if (p == "CondicionesOperacionales") v = CondicionEfectiva();
  else if (p == "Temperatura verano") v = fijo(temperaturaVerano, 2);
  else if (p == "Temperatura invierno") v = fijo(temperaturaInvierno, 2);
  else if (p == "Ritmo") v = fijo(ritmo, 2);
  else if (p == "Tasa") v = fijo(tasa, 2);
  else if (p == "Potencia iluminación") v = fijo(potenciaIluminacion, 2);
  else if (p == "Clase higrometría") {
    // Has to run before the conversion, as it may change claseHigrometria; reading this property
    // can therefore alter the space.
    HeredaClaseHigrometria();
    v = std::to_string(claseHigrometria);
  } else if (p == "Humedad") v = std::to_string(humedad);
  else if (p == "VEEI Obj") v = fijo(veeiObj, 1);
  else if (p == "VEEI Ref") v = fijo(veeiRef, 1);
  else if (p == "Renovaciones") v = fijo(renovaciones, 1);
}

void Espacio::DamePropiedad(const std::string& p, float& v) {
  // Unlike the text getter, this one gives X and Y as stored even in their default state; only
  // Azimuth turns into kAusente. DameColor tells whether a position was set.
  if (p == "Altura") v = altura;
  else if (p == "Repetidor") v = static_cast<float>(repetidor);
  else if (p == "Pilares") v = static_cast<float>(pilares);
  else if (p == "PlantaPesada") v = plantaPesada;
  else if (p == "X") v = x;
  else if (p == "Y") v = y;
  else if (p == "Z") v = z;
  else if (p == "Azimuth") v = estadoAzimut == kPorDefecto ? kAusente : azimut;
  else if (p == "Área") v = static_cast<float>(coordenadas->DameArea());
  else if (p == "Temperatura verano") v = temperaturaVerano;
  else if (p == "Temperatura invierno") v = temperaturaInvierno;
  else if (p == "Ritmo") v = ritmo;
  else if (p == "Tasa") v = tasa;
  else if (p == "Potencia iluminación") v = potenciaIluminacion;
  else if (p == "VEEI Obj") v = veeiObj;
  else if (p == "VEEI Ref") v = veeiRef;
  else if (p == "Renovaciones") v = renovaciones;
  else if (p == "Volumen") v = volumen;
}

void Espacio::DamePropiedad(const std::string& p, int& v) {
  if (p == "Clase higrometría") {
    HeredaClaseHigrometria();
    v = claseHigrometria;
  } else if (p == "Humedad") v = humedad;
  else if (p == "Opción") {
    // The first flag set wins, in the order class, Ritmo, Humedad; with none set v keeps the
    // caller's value.
    if (opcionClase) v = 1;
    else if (opcionRitmo) v = 2;
    else if (opcionHumedad) v = 3;
  } else if (p == "Multiplicado") v = multiplicado;
  else if (p == "Repetidor") v = repetidor;
  else if (p == "Pilares") v = pilares;
}

void Espacio::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Clase higrometría") v = opcionClase;
  else if (p == "Ritmo") v = opcionRitmo;
  else if (p == "Humedad") v = opcionHumedad;
}

// Gives the state word, not the value. Ritmo and Tasa answer with the same one because a single
// option governs both.
void Espacio::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = estadoNombre;
  else if (p == "Altura") e = estadoAltura;
  else if (p == "Pdec") e = estadoPdec;
  else if (p == "Poligono") e = estadoPoligono;
  else if (p == "Repetidor") e = estadoRepetidor;
  else if (p == "PlantaPesada") e = estadoPlantaPesada;
  else if (p == "X") e = estadoX;
  else if (p == "Y") e = estadoY;
  else if (p == "Azimuth") e = estadoAzimut;
  else if (p == "Z") e = estadoZ;
  else if (p == "Carga punta") e = estadoCargaPunta;
  else if (p == "Temperatura verano") e = estadoTemperaturaVerano;
  else if (p == "Temperatura invierno") e = estadoTemperaturaInvierno;
  else if (p == "Radiacion") e = estadoRadiacion;
  else if (p == "CondicionesOperacionales") e = estadoCondicion;
  else if (p == "Ritmo" || p == "Tasa") e = estadoRitmo;
  else if (p == "Humedad") e = estadoHumedad;
  else if (p == "Potencia iluminación") e = estadoPotenciaIluminacion;
  else if (p == "VEEI Obj") e = estadoVeeiObj;
  else if (p == "VEEI Ref") e = estadoVeeiRef;
  else if (p == "Renovaciones") e = estadoRenovaciones;
  else if (p == "Clase higrometría") e = estadoClaseHigrometria;
  else if (p == "Volumen") e = estadoVolumen;
}

void Espacio::DameLista(const std::string& p, ListaCadenas& lista) {
  if (p == "Cerramientos") {
    for (ObjetoBase* hijo : hijos) anadeDistinto(lista, textoDe(hijo, "Construcción"));
  } else if (p == "Huecos") {
    for (ObjetoBase* hijo : hijos) {
      // Opening names are gathered only from children of type 3 that are containers; other
      // children are passed over.
      if (hijo->DameTipo() != 3) continue;
      auto* muro = dynamic_cast<Contenedor*>(hijo);
      if (!muro) continue;
      for (int i = 0; i < muro->NumeroHijos(); ++i) anadeDistinto(lista, textoDe(muro->DameHijo(i), "Hueco"));
    }
  } else if (p == "Ventilacion") {
    lista.insert(lista.end(), elementosVentilacion.begin(), elementosVentilacion.end());
  }
}

// ---------------------------------------------------------------- Setters

void Espacio::PonPropiedad(const std::string& p, const std::string& v) {
  int sinEstado = kPorDefecto;  // for the values whose state the hygrometry option decides
  if (p == "Nombre") nombre = v;
  else if (p == "Poligono") AsignaCadena(poligono, estadoPoligono, v, "Ninguno");
  else if (p == "Pdec") AsignaCadena(pdec, estadoPdec, v, "Ninguno");
  else if (p == "Origen") AsignaCadena(origen, estadoOrigen, v, "Ninguno");
  else if (p == "Radiación") AsignaCadena(radiacion, estadoRadiacion, v, "FIXED");
  else if (p == "Altura") AsignaDeclarado(altura, estadoAltura, v, "SPACE", "HEIGHT", 3.0f);
  else if (p == "Repetidor") {
    const auto& m = declaracionesbdl::Declarada("SPACE", "MULTIPLIER");
    AsignaEntero(repetidor, estadoRepetidor, v, int(m.minimo), int(m.maximo), 1);
  }
  else if (p == "PlantaPesada") AsignaDeclarado(plantaPesada, estadoPlantaPesada, v, "SPACE", "FLOOR-WEIGHT", 0.0f);
  else if (p == "X") AsignaDeclarado(x, estadoX, v, "SPACE", "X", 0.0f);
  else if (p == "Y") AsignaDeclarado(y, estadoY, v, "SPACE", "Y", 0.0f);
  else if (p == "Z") AsignaDeclarado(z, estadoZ, v, "SPACE", "Z", 0.0f);
  else if (p == "Azimuth") AsignaDeclarado(azimut, estadoAzimut, v, "SPACE", "AZIMUTH", 0.0f);
  else if (p == "Pilares") AsignaEntero(pilares, estadoPilares, v, 0, 1000, 0);
  else if (p == "Area") AsignaDeclarado(area, estadoArea, v, "SPACE", "AREA", 0.0f);
  else if (p == "Volumen") AsignaDeclarado(volumen, estadoVolumen, v, "SPACE", "VOLUME", 0.0f);
  else if (p == "Potencia iluminación")
    AsignaDeclarado(potenciaIluminacion, estadoPotenciaIluminacion, v, "SPACE", "POWER", 65.0f);
  else if (p == "VEEI Obj") AsignaDeclarado(veeiObj, estadoVeeiObj, v, "SPACE", "VEEI-OBJ", 10.0f);
  else if (p == "VEEI Ref") AsignaDeclarado(veeiRef, estadoVeeiRef, v, "SPACE", "VEEI-REF", 10.0f);
  else if (p == "Renovaciones") {
    AsignaDeclarado(renovaciones, estadoRenovaciones, v, "SPACE", "AIR-CHANGES/HR", 4.0f);
  }
  else if (p == "Ritmo") AsignaReal(ritmo, sinEstado, v, 0.0f, 1000.0f, 10.0f);
  else if (p == "Tasa") AsignaReal(tasa, sinEstado, v, 0.0f, 1000.0f, 2.0f);
  else if (p == "Humedad") AsignaEntero(humedad, sinEstado, v, 0, 100, 65);
  else if (p == "SistemaCondiciones") sistemaCondiciones = v;
  else if (p == "TipoEspacio") tipoEspacio = v;
  else if (p == "Condicion") {
    // Only the listed versions take a condition this way; in any other the call leaves all three
    // fields untouched.
    switch (Version::DameInstancia()->DameVersion()) {
      case 0: case 1: case 4: case 8: case 9: case 10:
        AsignaCadena(condicion, estadoCondicion, v, "Ninguno");
        // Copied from condicion and not from v, so the three fields agree on whatever AsignaCadena
        // stored.
        sistemaCondiciones = condicion;
        spaceCondiciones = condicion;
        break;
      default:
        break;
    }
  }
}

void Espacio::PonPropiedad(const std::string& p, int v) {
  if (p == "Contorno") contorno = v;
  else if (p == "Clase higrometría")
    AsignaEntero(claseHigrometria, estadoClaseHigrometria, std::to_string(v), 3, 5, 3);
  else if (p == "Multiplicado") multiplicado = v;
}

void Espacio::PonPropiedad(const std::string& p, bool v) {
  if (p == "Clase higrometría") {
    // Picks which hygrometry datum counts as typed. The states follow the last call even when v is
    // false, and the other two flags are not cleared, so a caller switching options passes false
    // for the old one first and true for the new one last. Otherwise "Opción" may still report the
    // earlier flag.
    opcionClase = v;
    estadoClaseHigrometria = estadovalor::kTecleado;
    estadoRitmo = kPorDefecto;
    estadoHumedad = kPorDefecto;
  } else if (p == "Ritmo") {
    opcionRitmo = v;
    estadoClaseHigrometria = kPorDefecto;
    estadoRitmo = estadovalor::kTecleado;
    estadoHumedad = kPorDefecto;
  } else if (p == "Humedad") {
    opcionHumedad = v;
    estadoClaseHigrometria = kPorDefecto;
    estadoRitmo = kPorDefecto;
    estadoHumedad = estadovalor::kTecleado;
  }
}

void Espacio::PonLista(const std::string& p, const ListaCadenas& lista) {
  if (p != "Ventilacion") return;
  elementosVentilacion.clear();
  for (const std::string& s : lista)
    if (!s.empty()) elementosVentilacion.push_back(s);
}

// ---------------------------------------------------------------- Copy

void Espacio::Copia(ObjetoBase* o) {
  // The self test matters for the ventilation list, which would otherwise be inserted into itself.
  if (!o || o == this) return;
  // The getters write straight into the fields, bypassing the setters' limits and states. Of the
  // states only those of the hygrometry class and of Renovaciones follow, and the name and 3D code
  // stay this space's own.
  o->DamePropiedad("Poligono", poligono);
  o->DamePropiedad("TipoEspacio", tipoEspacio);
  o->DamePropiedad("Altura", altura);
  o->DamePropiedad("Repetidor", repetidor);
  o->DamePropiedad("PlantaPesada", plantaPesada);
  o->DamePropiedad("Origen", origen);
  o->DamePropiedad("X", x);
  o->DamePropiedad("Y", y);
  o->DamePropiedad("Azimuth", azimut);
  // This getter returns the effective condition, so one the source merely inherits from its floor
  // or building becomes this space's own.
  o->DamePropiedad("CondicionesOperacionales", condicion);
  o->DamePropiedad("SistemaCondiciones", sistemaCondiciones);
  o->DamePropiedad("SpaceCondiciones", spaceCondiciones);
  o->DamePropiedad("Pilares", pilares);
  o->DamePropiedad("Clase higrometría", claseHigrometria);
  o->DamePropiedad("Clase higrometría", opcionClase);
  o->DameColor("Clase higrometría", estadoClaseHigrometria);
  o->DamePropiedad("Carga punta", cargaPunta);
  o->DamePropiedad("Temperatura verano", temperaturaVerano);
  o->DamePropiedad("Temperatura invierno", temperaturaInvierno);
  o->DamePropiedad("Ritmo", ritmo);
  o->DamePropiedad("Radiación", radiacion);
  o->DamePropiedad("Tasa", tasa);
  // The overload picks the datum: a bool receives the option flag, while the same name with a
  // float above received the number.
  o->DamePropiedad("Ritmo", opcionRitmo);
  o->DamePropiedad("Humedad", opcionHumedad);
  o->DamePropiedad("Humedad", humedad);
  o->DamePropiedad("Potencia iluminación", potenciaIluminacion);
  o->DamePropiedad("VEEI Obj", veeiObj);
  o->DamePropiedad("VEEI Ref", veeiRef);
  o->DamePropiedad("Renovaciones", renovaciones);
  o->DameColor("Renovaciones", estadoRenovaciones);
  o->DamePropiedad("Multiplicado", multiplicado);
  o->DameLista("Ventilacion", elementosVentilacion);
}

// ---------------------------------------------------------------- Children and scene

int Espacio::CuentaUsosPoligono(const std::string& nombrePoligono) {
  // Example: a space drawn on "P1" with two walls naming "P1" returns 3.
  int usos = poligono == nombrePoligono ? 1 : 0;
  for (ObjetoBase* hijo : hijos)
    if (textoDe(hijo, "Poligono") == nombrePoligono) ++usos;
  return usos;
}

void Espacio::QuitaHijo(ObjetoBase* hijo) {
  // Only a child of this space may be destroyed here.
  if (!hijo || hijo->padre != this) return;
  const std::string nombrePoligono = textoDe(hijo, "Poligono");
  if (!sinCondicion(nombrePoligono)) {
    Edificio* edificio = DameEdificio();
    // The count runs while hijo is still attached, so 1 means hijo is the sole user and 2 means
    // something else needs the polygon too. The building is asked first because other spaces may
    // name it; without a building only this space is counted.
    const int usos = edificio ? edificio->CuentaUsosPoligono(nombrePoligono) : CuentaUsosPoligono(nombrePoligono);
    if (usos < 2) {
      bdPoligonos* lista = bdPoligonos::DameInstancia();
      ObjetoBase* p = lista->BuscaPorNombre(nombrePoligono);
      // The second test keeps the shared list from being deleted should the search answer with the
      // list itself.
      if (p && p != lista) {
        // Cleared before the delete, since the pointer does not own the polygon and would dangle.
        if (p == poligonoActual) poligonoActual = nullptr;
        lista->QuitaHijo(p);
        delete p;
      }
    }
  }
  // Detached first and deleted after, so the container keeps no pointer to freed memory. Any
  // pointer the caller holds to hijo is dead after this.
  Contenedor::QuitaHijo(hijo);
  delete hijo;
}

void Espacio::Borra3D() {
  EscenaEdificio::DameInstancia()->EliminaElemento(identificador3D);
  QuitaDeEscena();
  pendienteEscena = true;
}

// ---------------------------------------------------------------- Check log and reports

void Espacio::Comprueba() {
  FicheroLog* log = FicheroLog::DameInstancia();
  // An outline the engine cannot take is named here rather than failing the calculation
  // with no word on which space it was.
  if (const std::string defecto = DefectoPoligono(poligono); !defecto.empty()) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + defecto);
    return;
  }
  // A multiplied space passes without a look at its walls or condition.
  if (multiplicado != 0) {
    log->PonEstado(kTipo, "bien");
    return;
  }
  // The type "No habitable" may lack elements but still needs a condition. What is tested is
  // condicion itself, so one inherited from floor or building counts only once stored in the
  // space.
  if (hijos.empty() && tipoEspacio != "No habitable") {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + ": no tiene definido los muros.");
  } else if (sinCondicion(condicion)) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + " " + condicion);
  } else {
    log->PonEstado(kTipo, "bien");
  }
  if (nombreBrimsel.empty())
    nombreBrimsel = nombre.size() <= 32 ? nombre : nombre.substr(nombre.size() - 33, 32);
}

void Espacio::ImprimeElementoPDF(ListaCadenas& celdas) {
  celdas.push_back(nombre);
  celdas.push_back(padre ? padre->DameNombre() : std::string());
  // An unheated space's condition is its air-tightness level, which is no use.
  if (condicion.find("Nivel de estanqueidad") != std::string::npos)
    celdas.push_back("Espacio no habitable");
  else
    celdas.push_back(condicion);
  // A dash marks a space not described by class, so the column keeps its place. The stored class
  // is printed without first taking the building's.
  celdas.push_back(opcionClase ? fijo(claseHigrometria, 0) : "-");
  celdas.push_back(fijo(coordenadas->DameArea(), 2));
  celdas.push_back(fijo(altura, 2));
}

void Espacio::DameFilaResumen(ListaCadenas& celdas) {
  celdas.push_back(nombre);
  // One flag governs both this cell and the next, so the pair shows numbers or dashes together.
  celdas.push_back(opcionRitmo ? fijo(ritmo, 2) : "-");
  celdas.push_back(opcionRitmo ? fijo(tasa, 2) : "-");
  celdas.push_back(opcionHumedad ? fijo(humedad, 2) : "-");
  celdas.push_back(condicion);
  celdas.push_back(std::to_string(repetidor));
  celdas.push_back(fijo(coordenadas->DameArea(), 2));
  celdas.push_back(fijo(altura, 2));
}
