/*
 * Keeps the single building object and answers for it as the root of the model tree. Its site data
 * are read and written by property name, many of them paired with a state word that tells a
 * default from a given value. The locality is matched against the shared Ciudad catalogue, whose
 * selected city several answers depend on. Searches, totals and redraws go down to the floors and
 * are gathered here. Limpia takes the tree apart and restores the defaults, so the same object
 * serves the next project.
 */
#include "model/Edificio.h"

#include <unordered_map>

#include <utility>

#include "core/DeclaracionesBDL.h"
#include "core/ConfiguracionRegional.h"
#include "core/DeclaracionesBDL.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/Espacio.h"
#include "model/bdPoligonos.h"
#include "site/Ciudad.h"
#include "model/PropiedadesDe.h"

namespace {

using estadovalor::kPorDefecto;

constexpr int kTipoCondicionOperacion = 36;

Edificio*& unica() {
  static Edificio* edificio = nullptr;
  return edificio;
}

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

bool sinValor(const std::string& s) { return s.empty() || s == "Ninguna"; }

// A floor's integer property, with the value the caller presets.
int enteroDe(ObjetoBase* o, const std::string& clave, int inicial) {
  int v = inicial;
  o->DamePropiedad(clave, v);
  return v;
}

}  // namespace

Edificio* Edificio::DameInstancia(const std::string& nombre) {
  // The pointer is set only after the constructor returns, so code that the constructor runs must
  // not ask for the instance: DameInstanciaExistente still gives null and DameInstancia would
  // start another building.
  if (!unica()) unica() = new Edificio(nombre);
  return unica();
}

Edificio* Edificio::DameInstanciaExistente() { return unica(); }

void Edificio::Libera() {
  delete unica();
  unica() = nullptr;
}

Edificio::Edificio(std::string n) : Contenedor(std::move(n)) {
  tipo = kTipo;
  PonValoresIniciales();
  Ciudad::DameInstancia()->LlenaNombres(nombresCiudades);
  if (Version::DameInstancia()->DameVersion() == Version::Hovnar)
    condicionOperacion = FabricaHijos::crea(kTipoCondicionOperacion, "Condici\xF3n");
}

Edificio::~Edificio() {
  // A building constructed directly is not registered here, so its end must leave the registered
  // one alone.
  if (unica() == this) unica() = nullptr;
}

// Runs from the constructor and again from Limpia. The fields have no initialisers in the class,
// so a data field added there and forgotten here starts with an indeterminate value and later
// carries over from one project to the next. The name and the children are left as they are.
void Edificio::PonValoresIniciales() {
  marcasMes.fill(std::string());
  const unsigned char edicion = Version::DameInstancia()->DameVersion();
  // Other editions start with an empty condition, which Comprueba logs as "mal" until one is
  // given.
  condicionEspacios = (edicion == 0 || edicion == 4 || edicion == 9) ? "Residencial" : "";
  estadoCondicionEspacios = kPorDefecto;
  tipoOperacion = "Ninguno";
  estadoTipoOperacion = kPorDefecto;
  tipoEdificio = declaracionesbdl::InicialTexto(kParametros, "TYPE-BUILD");
  estadoNombre = kPorDefecto;
  localidad = "Ninguna";
  estadoLocalidad = kPorDefecto;
  // LeeBDL takes this text, like an empty zone, as no choice made and asks the catalogue for the
  // zone.
  zona = "-- Todas --";
  estadoZona = kPorDefecto;
  latitud = 0.0f;
  estadoLatitud = kPorDefecto;
  altitud = 0.0f;
  estadoAltitud = kPorDefecto;
  anguloEdificio = 0.0f;
  estadoAnguloEdificio = kPorDefecto;
  xRef = declaracionesbdl::InicialComo<float>(kParametros, "X-REF");
  yRef = declaracionesbdl::InicialComo<float>(kParametros, "Y-REF");
  estadoXRef = estadoYRef = kPorDefecto;
  dia = declaracionesbdl::InicialComo<int>(kParametros, "END-DAY");
  mes = declaracionesbdl::InicialComo<int>(kParametros, "END-MONTH");
  estadoDia = estadoMes = kPorDefecto;
  claseHigrometria = declaracionesbdl::InicialComo<int>(kParametros, "CLASE-HIGROMETRIA");
  // AZIMUTH and ANGLE fill the one field; both are declared with the same default.
  angulo = declaracionesbdl::InicialComo<float>(kParametros, "ANGLE");
  estadoAngulo = kPorDefecto;
  renovaciones = declaracionesbdl::InicialComo<float>(kParametros, "HR");
  estadoRenovaciones = kPorDefecto;
  aislamientoPerimetral = false;
  anchoAislamiento = resistenciaAislamiento = 0.0f;
  estadoAnchoAislamiento = estadoResistenciaAislamiento = kPorDefecto;
  pararCalculos = declaracionesbdl::InicialTexto(kParametros, "STOP-AFTER-MINIMUM-REQUIREMENTS");
  peninsular = declaracionesbdl::InicialTexto(kParametros, "ISPENINSULAR") != "NO";
  tipoAmbiente = "1.1 expuesto";
  presionExterior = 0.0f;
  refCatastral = declaracionesbdl::InicialTexto(kParametros, "REFCATASTRAL");
  edificioNuevo = declaracionesbdl::InicialComo<int>(kParametros, "EDIFICIONUEVO");
}

// ---------------------------------------------------------------- Named properties

void Edificio::DamePropiedad(const std::string& p, std::string& v) {
  // A name not listed leaves v as the caller preset it and reports nothing, and the base class is
  // not asked. The comparisons are exact, accents included.
  if (p == "Localidad") v = localidad;
  else if (p == "Zona") v = zona;
  else if (p == "Latitud") v = fijo(latitud, 2);
  else if (p == "Altitud") v = fijo(altitud, 2);
  else if (p == "Building") v = fijo(anguloEdificio, 2);
  else if (p == "SpaceCondition") v = condicionEspacios;
  else if (p == "Meteorologico") {
    // The file and the zone code come from the city selected in the catalogue, so they are asked
    // for only when the building has a locality; otherwise v keeps the caller's value.
    if (!sinValor(localidad)) Ciudad::DameInstancia()->DameValorCadena("Fichero", v);
  } else if (p == "Meteorologico_") v = localidad;
  else if (p == "Cod Zona") {
    if (!sinValor(localidad)) Ciudad::DameInstancia()->DameValorCadena("Cod Zona", v);
  } else if (p == "Dia") v = std::to_string(dia);
  else if (p == "Mes") v = std::to_string(mes);
  else if (p == "Clase higrometría") v = std::to_string(claseHigrometria);
  else if (p == "Ángulo") v = fijo(angulo, 2);
  else if (p == "Tipo edificio") v = tipoEdificio;
  else if (p == "Renovaciones") v = fijo(renovaciones, 1);
  else if (p == "Ancho aislamiento") v = fijo(anchoAislamiento, 1);
  else if (p == "Resistencia aislamiento") v = fijo(resistenciaAislamiento, 1);
  else if (p == "Parar cálculos") v = pararCalculos;
  else if (p == "RefCatastral") v = refCatastral;
}

void Edificio::DamePropiedad(const std::string& p, float& v) {
  if (p == "Latitud") v = latitud;
  else if (p == "Altitud") v = altitud;
  else if (p == "Building") v = anguloEdificio;
  else if (p == "XRef") v = xRef;
  else if (p == "YRef") v = yRef;
  else if (p == "Ángulo") v = angulo;
  else if (p == "Renovaciones") v = renovaciones;
  else if (p == "Ancho aislamiento") v = anchoAislamiento;
  else if (p == "Resistencia aislamiento") v = resistenciaAislamiento;
}

void Edificio::DamePropiedad(const std::string& p, int& v) {
  if (p == "Dia") v = dia;
  else if (p == "Mes") v = mes;
  else if (p == "Clase higrometría") v = claseHigrometria;
  else if (p == "Nuevo") v = edificioNuevo;
}

void Edificio::DamePropiedad(const std::string& p, bool& v) {
  if (p == "Aislamiento") v = aislamientoPerimetral;
  else if (p == "Peninsular") v = peninsular;
}

void Edificio::DameColor(const std::string& p, int& e) {
  if (p == "Dia") e = estadoDia;
  else if (p == "Latitud") e = estadoLatitud;
  else if (p == "Altitud") e = estadoAltitud;
  else if (p == "Mes") e = estadoMes;
  else if (p == "Localidad") e = estadoLocalidad;
  else if (p == "Zona") e = estadoZona;
  else if (p == "Ángulo") e = estadoAngulo;
  else if (p == "Renovaciones") e = estadoRenovaciones;
  else if (p == "SpaceCondition") e = estadoCondicionEspacios;
}

// Entry point for values given as text. Limits are either passed here or taken from the BDL
// declarations, and a name not listed is ignored.
void Edificio::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") {
    nombre = v;
  } else if (p == "Localidad") {
    Ciudad* ciudad = Ciudad::DameInstancia();
    AsignaCadena(localidad, estadoLocalidad, ciudad->NombreEnCatalogo(v), "Ninguno");
    // The city has to be selected before its zone can be read, so these two calls cannot change
    // places. The zone is overwritten while estadoZona keeps its value, and the latitude and
    // altitude are not touched.
    ciudad->AsignaValorCadena("Ciudad", localidad);
    ciudad->DameValorCadena("Zona", zona);
  } else if (p == "Zona") {
    AsignaCadena(zona, estadoZona, v, "Ninguno");
  } else if (p == "Latitud") {
    AsignaDeclarado(latitud, estadoLatitud, v, "BUILD-PARAMETERS", "LATITUDE", 0.0f);
  } else if (p == "Altitud") {
    AsignaDeclarado(altitud, estadoAltitud, v, "BUILD-PARAMETERS", "ALTITUDE", 0.0f);
  } else if (p == "Building") {
    AsignaReal(anguloEdificio, estadoAnguloEdificio, v, 0.0f, 360.0f, 0.0f);
  } else if (p == "SpaceCondition") {
    condicionEspacios = v;
    estadoCondicionEspacios = estadovalor::kTecleado;
  } else if (p == "Meteorologico") {
    localidad = Ciudad::DameInstancia()->NombreEnCatalogo(v);
  } else if (p == "Dia") {
    const declaracionesbdl::Clave& c = declaracionesbdl::Declarada("BUILD-PARAMETERS", "END-DAY");
    AsignaEntero(dia, estadoDia, v, int(c.minimo), int(c.maximo), 14);
  } else if (p == "Mes") {
    const declaracionesbdl::Clave& c = declaracionesbdl::Declarada("BUILD-PARAMETERS", "END-MONTH");
    AsignaEntero(mes, estadoMes, v, int(c.minimo), int(c.maximo), 1);
  } else if (p == "Ángulo") {
    AsignaReal(angulo, estadoAngulo, v, 0.0f, 360.0f, 0.0f);
  } else if (p == "Tipo edificio") {
    tipoEdificio = v;
  } else if (p == "Renovaciones") {
    AsignaDeclarado(renovaciones, estadoRenovaciones, v, "BUILD-PARAMETERS", "HR", 1.0f);
  } else if (p == "Ancho aislamiento") {
    AsignaDeclarado(anchoAislamiento, estadoAnchoAislamiento, v, "BUILD-PARAMETERS", "D-AISLAMIENTO-PERIMETRAL", 0.0f);
  } else if (p == "Resistencia aislamiento") {
    AsignaDeclarado(resistenciaAislamiento, estadoResistenciaAislamiento, v, "BUILD-PARAMETERS",
                    "RA-AISLAMIENTO-PERIMETRAL", 0.0f);
  } else if (p == "Parar cálculos") {
    // There is no state field for this value or for "RefCatastral", so the state word the helper
    // demands is dropped.
    int descartado = kPorDefecto;
    AsignaCadena(pararCalculos, descartado, v, "YES");
  } else if (p == "RefCatastral") {
    int descartado = kPorDefecto;
    AsignaCadena(refCatastral, descartado, v, "");
  }
}

void Edificio::PonPropiedad(const std::string& p, float v) {
  // Stored as given: the limits 0 to 360 passed with the text form are not applied and the state
  // word does not change.
  if (p == "Building") anguloEdificio = v;
}

void Edificio::PonPropiedad(const std::string& p, int v) {
  if (p == "Clase higrometría") claseHigrometria = v;
  else if (p == "Nuevo") edificioNuevo = v;
}

// "Tipo edificio" is not a flag: storing it into the insulation flag would decide
// wrongly whether the insulation lines are written.
void Edificio::PonPropiedad(const std::string& p, bool v) {
  if (p == "Aislamiento") aislamientoPerimetral = v;
  else if (p == "Peninsular") peninsular = v;
}

// ---------------------------------------------------------------- Tree

void Edificio::BorraPoligonoSinUso(const std::string& nombrePoligono) {
  if (CuentaUsosPoligono(nombrePoligono) >= 2) return;
  bdPoligonos* lista = bdPoligonos::DameInstancia();
  ObjetoBase* p = lista->BuscaPorNombre(nombrePoligono);
  if (!p || p == lista) return;
  lista->QuitaHijo(p);
  delete p;
}

namespace {
// The children as they stand, so that taking them out does not disturb the walk.
std::vector<ObjetoBase*> hijosDe(ObjetoBase* o) {
  std::vector<ObjetoBase*> lista;
  auto* c = dynamic_cast<Contenedor*>(o);
  // An object that is not a container gives an empty list. Limpia relies on it: inside its loops
  // the container casts cannot be null, because a loop body runs only when there were children.
  if (!c) return lista;
  for (int i = 0; i < c->NumeroHijos(); ++i) lista.push_back(c->DameHijo(i));
  return lista;
}
}  // namespace

void Edificio::Limpia() {
  // Each polygon's uses counted once and kept as the objects go: counting them over the
  // whole building for every space would take minutes on ten thousand of them.
  std::unordered_map<std::string, int> usos;
  // A floor and each of its spaces count once, and so does every direct child of a space. Windows
  // and floor children that are not an Espacio are left out, and the removal below must leave out
  // the same ones to stay in step.
  for (ObjetoBase* planta : hijos) {
    ++usos[textoDe(planta, "Poligono")];
    for (ObjetoBase* o : hijosDe(planta))
      if (auto* espacio = dynamic_cast<Espacio*>(o)) {
        ++usos[textoDe(espacio, "Poligono")];
        for (ObjetoBase* hijo : hijosDe(espacio)) ++usos[textoDe(hijo, "Poligono")];
      }
  }
  // A polygon that the object going was the last to use goes with it.
  auto suelta = [&](const std::string& nombrePoligono) {
    // Example: two spaces share a polygon, so the count is 2; the first to go leaves 1 and the
    // polygon stays, the second leaves 0 and it is deleted. The name has to be read from the
    // object before the object is deleted.
    if (--usos[nombrePoligono] > 0) return;
    bdPoligonos* lista = bdPoligonos::DameInstancia();
    ObjetoBase* p = lista->BuscaPorNombre(nombrePoligono);
    if (!p || p == lista) return;
    lista->QuitaHijo(p);
    delete p;
  };
  // Children go before their parents: windows, walls, spaces, floors. Each object is out of its
  // parent's list before it is deleted, so no list holds a dead pointer.
  for (ObjetoBase* planta : hijosDe(this)) {
    auto* contenedorPlanta = dynamic_cast<Contenedor*>(planta);
    for (ObjetoBase* espacio : hijosDe(planta)) {
      auto* contenedorEspacio = dynamic_cast<Contenedor*>(espacio);
      // Matches the counting pass: children of anything but an Espacio were not counted there.
      const bool contado = dynamic_cast<Espacio*>(espacio) != nullptr;
      for (ObjetoBase* muro : hijosDe(espacio)) {
        muro->Borra3D();
        auto* contenedorMuro = dynamic_cast<Contenedor*>(muro);
        for (ObjetoBase* ventana : hijosDe(muro)) {
          ventana->Borra3D();
          // The qualified call runs Contenedor's own removal even where a derived class overrides
          // QuitaHijo. It only unlinks, which is why the delete follows.
          contenedorMuro->Contenedor::QuitaHijo(ventana);
          delete ventana;
        }
        if (contado) --usos[textoDe(muro, "Poligono")];
        contenedorEspacio->Contenedor::QuitaHijo(muro);
        delete muro;
      }
      if (contado) suelta(textoDe(espacio, "Poligono"));
      espacio->Borra3D();
      contenedorPlanta->Contenedor::QuitaHijo(espacio);
      delete espacio;
    }
    planta->Borra3D();
    suelta(textoDe(planta, "Poligono"));
    Contenedor::QuitaHijo(planta);
    delete planta;
  }
  // A new project starts from the defaults, not from the previous project's site data
  // (a kept reference point would be written into the new description).
  const std::string nombreEdificio = nombre;
  PonValoresIniciales();
  nombre = nombreEdificio;
}

int Edificio::CuentaUsosEnPlanta(ObjetoBase* planta, const std::string& nombrePoligono) {
  // Example: the floor itself uses the polygon and its two spaces report 1 and 3 uses, which gives
  // 5. Children that are not an Espacio are skipped.
  int usos = textoDe(planta, "Poligono") == nombrePoligono ? 1 : 0;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) {
    for (int i = 0; i < c->NumeroHijos(); ++i)
      if (auto* espacio = dynamic_cast<Espacio*>(c->DameHijo(i)))
        usos += espacio->CuentaUsosPoligono(nombrePoligono);
  }
  return usos;
}

int Edificio::CuentaUsosPoligono(const std::string& nombrePoligono) {
  int usos = 0;
  for (ObjetoBase* planta : hijos) usos += CuentaUsosEnPlanta(planta, nombrePoligono);
  return usos;
}

ObjetoBase* Edificio::BuscaElemento(const std::string& nombreBuscado) {
  if (hijos.empty()) return nullptr;
  return Contenedor::BuscaPorNombre(nombreBuscado);
}

void Edificio::QuitaHijo(ObjetoBase* hijo) {
  if (!hijo) return;
  Contenedor::QuitaHijo(hijo);
}

void Edificio::BuscaEspacio(ListaCadenas& lista) {
  // This and the similar forwards below walk the live vector, so a floor must not add or remove
  // floors while it answers; Dibuja3D takes a copy for that reason.
  for (ObjetoBase* planta : hijos) planta->BuscaEspacio(lista);
}

void Edificio::DameNombreNuevo(const std::string& texto) {
  for (ObjetoBase* planta : hijos) planta->DameNombreNuevo(texto);
}

void Edificio::MarcaReferencias() {
  for (ObjetoBase* planta : hijos) planta->MarcaReferencias();
}

void Edificio::AcumulaSuperficies() {
  for (ObjetoBase* planta : hijos) planta->AcumulaSuperficies();
}

void Edificio::AcumulaSuperficies2() {
  for (ObjetoBase* planta : hijos) planta->AcumulaSuperficies2();
}

void Edificio::AcumulaEdificio(const std::string& nombreObjeto, const std::string& primero, double valor,
                               const std::string& segundo) {
  // The first floor that finds the name takes the value and the walk ends, so a name repeated on
  // two floors counts for the first only. When no floor knows the name, nothing is added anywhere.
  for (ObjetoBase* planta : hijos) {
    if (ObjetoBase* o = planta->BuscaPorNombre(nombreObjeto)) {
      o->SumaTecho(primero, valor, segundo);
      return;
    }
  }
}

void Edificio::DameDatosFiltrados(ListaCadenas& lista, const std::string& clave, const std::string& valor) {
  for (ObjetoBase* planta : hijos) planta->DameDatosFiltrados(lista, clave, valor);
}

void Edificio::Dibuja3D() {
  // A snapshot: a redraw may itself ask for a whole-building redraw (the grid scale).
  const std::vector<ObjetoBase*> plantas = hijos;
  for (ObjetoBase* planta : plantas) {
    auto* c = dynamic_cast<Contenedor*>(planta);
    if (!c) continue;
    for (int i = 0; i < c->NumeroHijos(); ++i)
      if (auto* espacio = dynamic_cast<Espacio*>(c->DameHijo(i))) espacio->Dibuja3DConMuros();
  }
}

bool Edificio::EsPeninsular() const {
  Ciudad* ciudad = Ciudad::DameInstancia();
  float altitudLocalidad = 0.0f;
  // The altitude serves as a test for a selected locality: anything but the marker means the
  // catalogue decides, whatever the building's own flag says. ISPENINSULAR in the description is
  // written from that flag, not from this answer.
  ciudad->DameValorReal("Altitud", altitudLocalidad);
  if (altitudLocalidad != Ciudad::kSinLocalidad) return ciudad->EsPeninsular();
  return peninsular;
}

// ---------------------------------------------------------------- Areas

double Edificio::DameSuperficie() {
  double total = 0.0;
  for (ObjetoBase* planta : hijos) total += planta->DameSuperficie();
  return total;
}

double Edificio::DameSuperficieHabitable() {
  // Example: a floor of 80 with "Multiplicador" 3 and one of 50 with 1 give 290.
  double total = 0.0;
  for (ObjetoBase* planta : hijos)
    total += enteroDe(planta, "Multiplicador", 1) * planta->DameSuperficieHabitable();
  return total;
}

double Edificio::DameVentilacionEspacios() {
  // Example: on a floor with "Multiplicador" 3, a space asking 30 with "Repetidor" 2 and one
  // asking 45 with 1 give 3 times 105, that is 315.
  double total = 0.0;
  for (ObjetoBase* planta : hijos) {
    double deLaPlanta = 0.0;
    for (int i = 0; i < planta->NumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(planta->DameHijo(i)))
        deLaPlanta += e->VentilacionPropia() * enteroDe(e, "Repetidor", 1);
    total += enteroDe(planta, "Multiplicador", 1) * deLaPlanta;
  }
  return total;
}

void Edificio::DameConsumoEspacios(double& primero, double& segundo) {
  // Totals are divided once at the end, which weights each floor by its area: 500 over 100 and 100
  // over 50 give 600 / 150 = 4, where averaging the floors' 5 and 2 would give 3.5.
  double a = 0.0, b = 0.0, superficie = 0.0;
  for (ObjetoBase* planta : hijos) {
    double p = 0.0, s = 0.0;
    planta->DameConsumoEspacios(p, s);
    a += p;
    b += s;
    superficie += planta->DameSuperficie();
  }
  primero = superficie != 0.0 ? a / superficie : 0.0;
  segundo = superficie != 0.0 ? b / superficie : 0.0;
}

void Edificio::DameConsumoEspacios2(double& primero, double& segundo) {
  double a = 0.0, b = 0.0, superficie = 0.0;
  for (ObjetoBase* planta : hijos) {
    double p = 0.0, s = 0.0;
    planta->DameConsumoEspacios2(p, s);
    a += p;
    b += s;
    // The divisor adds the floors' habitable areas as they come, without the "Multiplicador" that
    // the building's own DameSuperficieHabitable applies.
    superficie += planta->DameSuperficieHabitable();
  }
  primero = superficie != 0.0 ? a / superficie : 0.0;
  segundo = superficie != 0.0 ? b / superficie : 0.0;
}

// ---------------------------------------------------------------- Check log

void Edificio::Comprueba() {
  // Only the first problem found is logged: a building without floors is not checked for its
  // condition.
  FicheroLog* log = FicheroLog::DameInstancia();
  if (hijos.empty()) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, Idioma::DameInstancia()->DameIdioma() == Idioma::Regional
                               ? " no tiene pisos definidos."
                               : " no tiene plantas definidas.");
  } else if (condicionEspacios == "Ninguno" || condicionEspacios.empty()) {
    log->PonEstado(kTipo, "mal");
    log->AnadeError(kTipo, nombre + " " + condicionEspacios);
  } else {
    log->PonEstado(kTipo, "bien");
  }
}
