// What the program's objects hold for a keyword their block does not give: a new object
// read from a block without it holds what the dictionary declares, and an object read
// again keeps what it held (except where the reader presets the value).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "EntornoVentana.h"
#include "core/DeclaracionesBDL.h"
#include "core/Defectos.h"
#include "core/LeerBDL.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdSombras.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/bdCondicionOperacion.h"

namespace {

using pruebasventana::EntornoVentana;

std::string comoTexto(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
  return b;
}
std::string comoTexto(int v) { return std::to_string(v); }
std::string comoTexto(bool v) { return v ? "true" : "false"; }
std::string comoTexto(const std::string& v) { return v; }

// One keyword of one kind and the field that holds it.
struct Caso {
  const char* clase;
  const char* clave;
  std::function<std::string(ObjetoBase&)> valor;
  std::function<void(ObjetoBase&)> cambia;  // another value, which a second read must keep
  std::string esperado;                     // what a new object holds once read
  bool preset = false;                      // the reader sets it again when the key is absent
};

// The declared value as the field holds it: the default where the reader presets it, else
// what a new object starts from.
template <class T>
std::string declarado(const char* clase, const char* clave, bool preset) {
  if constexpr (std::is_same_v<T, std::string>)
    return preset ? declaracionesbdl::PorDefectoTexto(clase, clave) : declaracionesbdl::InicialTexto(clase, clave);
  else
    return comoTexto(static_cast<T>(preset ? declaracionesbdl::PorDefecto(clase, clave)
                                           : declaracionesbdl::Inicial(clase, clave)));
}

// A row for the field m of the object class O; the model's word where the file's is
// translated (esperado), another value for the second read (otro).
template <class O, class T>
Caso caso(const char* clase, const char* clave, T O::*m, T otro, std::string esperado = "", bool preset = false) {
  if (esperado.empty()) esperado = declarado<T>(clase, clave, preset);
  return {clase, clave, [m](ObjetoBase& o) { return comoTexto(dynamic_cast<O&>(o).*m); },
          [m, otro](ObjetoBase& o) { dynamic_cast<O&>(o).*m = otro; }, esperado, preset};
}
template <class O, class T>
Caso presetado(const char* clase, const char* clave, T O::*m, T otro, std::string esperado = "") {
  return caso(clase, clave, m, otro, esperado, true);
}

class DefectosDiccionario : public ::testing::Test {
 protected:
  DefectosDiccionario() : e("defectos_diccionario") {
    auto* residencial = new CondicionOperacion("Residencial");
    residencial->PonPropiedad("Tipo espacio", std::string("Acondicionado"));
    bdCondicionOperacion::DameInstancia(0)->AnadeHijo(residencial);
    edificio = std::make_unique<Edificio>("Casa");
    planta = new Planta("P0");
    edificio->AnadeHijo(planta);
  }
  ~DefectosDiccionario() override {
    bdSombras::DameInstancia()->Libera();
    if (auto* l = bdCondicionOperacion::DameInstancia(0)) l->LiberaInstancia();
    Defectos::Libera();
  }

  // A new object of the kind, where the project reader would hang it.
  ObjetoBase* nuevo(const std::string& clase) {
    if (clase == "FLOOR") return anade(*edificio, new Planta("P1"));
    if (clase == "SPACE") return anade(*planta, new Espacio("S1"));
    if (clase == "EXTERIOR-WALL") return anade(*e.espacio, new ParedExterior("M1"));
    if (clase == "INTERIOR-WALL") return anade(*e.espacio, new ParedInterior("M2"));
    if (clase == "UNDERGROUND-WALL") return anade(*e.espacio, new ParedContactoTerreno("M3"));
    if (clase == "TROMBE-WALL") return anade(*e.espacio, new ParedTrombe("M4"));
    if (clase == "WINDOW") return EntornoVentana::ventana(*e.muro("M5"), "V1");
    if (clase == "BUILD-PARAMETERS") return edificios.emplace_back(std::make_unique<Edificio>("Casa")).get();
    if (clase == "BUILDING-SHADE") {
      bdSombras* lista = bdSombras::DameInstancia();
      return lista->BuscaPorNombre(lista->CreaHijoConNombre("S1", Sombra::kTipo, false));
    }
    return anade(*bdCondicionOperacion::DameInstancia(0), new CondicionOperacion("C1"));
  }
  static ObjetoBase* anade(Contenedor& padre, ObjetoBase* hijo) {
    padre.AnadeHijo(hijo);
    return hijo;
  }
  // Reads an empty block of the kind into the object, as the project reader does.
  void lee(ObjetoBase& o, const std::string& clase) {
    LeerBDL b = e.bloque("\"" + o.nombre + "\" = " + clase + "\n   ..\n", clase, o.nombre);
    if (clase == "SPACE-CONDITIONS")
      o.LeeBDLOcupacion(b);
    else if (clase == "SYSTEM-CONDITIONS")
      o.LeeBDLTemperaturas(b);
    else
      o.LeeBDL(b);
  }

  pruebasventana::EntornoVentana e;
  pruebasedificio::EscenaGrabadora escena;
  std::unique_ptr<Edificio> edificio;
  Planta* planta;
  std::vector<std::unique_ptr<Edificio>> edificios;  // one for each case of its kind
};

using S = std::string;

TEST_F(DefectosDiccionario, ClavesAusentesTomanLoDeclaradoYUnaRelecturaConservaElValor) {
  const std::vector<Caso> casos = {
      // FLOOR: without SPACE-HEIGHT the spaces' height is the default (0), not a new floor's 3.
      caso("FLOOR", "Z", &Planta::z, 4.5f), caso("FLOOR", "FLOOR-HEIGHT", &Planta::alturaPlanta, 3.5f),
      caso("FLOOR", "MULTIPLIER", &Planta::multiplicador, 2), caso("FLOOR", "X", &Planta::x, 1.5f),
      caso("FLOOR", "Y", &Planta::y, 2.5f), caso("FLOOR", "AZIMUTH", &Planta::azimut, 30.0f),
      presetado("FLOOR", "SPACE-HEIGHT", &Planta::alturaEspacios, 77.0f),
      // SPACE: its position is preset on every read.
      caso("SPACE", "MULTIPLIER", &Espacio::repetidor, 3), caso("SPACE", "MULTIPLIED", &Espacio::multiplicado, 1),
      caso("SPACE", "FLOOR-WEIGHT", &Espacio::plantaPesada, 200.0f),
      caso("SPACE", "PILLARS-NUMBERS", &Espacio::pilares, 4), caso("SPACE", "AZIMUTH", &Espacio::azimut, 15.0f),
      presetado("SPACE", "X", &Espacio::x, 5.0f), presetado("SPACE", "Y", &Espacio::y, 6.0f),
      presetado("SPACE", "Z", &Espacio::z, 7.0f), caso("SPACE", "AREA", &Espacio::area, 20.0f),
      caso("SPACE", "VOLUME", &Espacio::volumen, 50.0f), caso("SPACE", "POWER", &Espacio::potenciaIluminacion, 8.0f),
      caso("SPACE", "VEEI-OBJ", &Espacio::veeiObj, 3.0f), caso("SPACE", "VEEI-REF", &Espacio::veeiRef, 4.0f),
      caso("SPACE", "AIR-CHANGES/HR", &Espacio::renovaciones, 0.8f),
      caso("SPACE", "CLASE-HIGROMETRIA", &Espacio::claseHigrometria, 4),
      caso("SPACE", "HIGROMETRIA-G", &Espacio::ritmo, 1.0f), caso("SPACE", "HIGROMETRIA-n", &Espacio::tasa, 3.0f),
      caso("SPACE", "HIGROMETRIA-HR", &Espacio::humedad, 55),
      caso("SPACE", "INTERIOR-RADIATION", &Espacio::radiacion, S("CALCULATED")),
      // The walls; the model holds its own word for the file's keyword.
      caso("EXTERIOR-WALL", "ABSORPTANCE", &ParedExterior::absorto, 0.9f),
      caso("INTERIOR-WALL", "INT-WALL-TYPE", &ParedInterior::tipoParamento, S("ADIABATICO"), "ESTANDAR"),
      caso("UNDERGROUND-WALL", "Z-GROUND", &ParedContactoTerreno::profundidad, -2.0f),
      caso("TROMBE-WALL", "ABSORPTANCE", &ParedTrombe::absorto, 0.4f),
      caso("TROMBE-WALL", "AIR-FLOW-RATE", &ParedTrombe::caudalAire, 9.0f),
      caso("TROMBE-WALL", "TYPE-TROMBE", &ParedTrombe::tipoTrombe, S("FUERA-DENTRO"), "DENTRO-DENTRO"),
      // BUILDING-SHADE
      caso("BUILDING-SHADE", "X", &Sombra::x, 1.0f), caso("BUILDING-SHADE", "Y", &Sombra::y, 2.0f),
      caso("BUILDING-SHADE", "Z", &Sombra::z, 3.0f), caso("BUILDING-SHADE", "TILT", &Sombra::inclinacion, 45.0f),
      caso("BUILDING-SHADE", "AZIMUTH", &Sombra::azimuth, 10.0f),
      caso("BUILDING-SHADE", "BULB-TRA", &Sombra::horarioTransmitancia, S("h1")),
      caso("BUILDING-SHADE", "BULB-REF", &Sombra::horarioReflectancia, S("h2")),
      caso("BUILDING-SHADE", "TRAN", &Sombra::transmitancia, 0.5f),
      caso("BUILDING-SHADE", "REFL", &Sombra::reflectancia, 0.2f),
      // WINDOW
      caso("WINDOW", "X", &Ventana::X, 0.5f), caso("WINDOW", "Y", &Ventana::Y, 0.6f),
      caso("WINDOW", "SETBACK", &Ventana::retranqueo, 0.2f), caso("WINDOW", "OVERHANG-A", &Ventana::longOA, 0.1f),
      caso("WINDOW", "OVERHANG-B", &Ventana::longOB, 0.2f), caso("WINDOW", "OVERHANG-W", &Ventana::longOW, 0.3f),
      caso("WINDOW", "OVERHANG-D", &Ventana::longOD, 0.4f), caso("WINDOW", "OVERHANG-ANGLE", &Ventana::angulo, 20.0f),
      caso("WINDOW", "LEFT-FIN-A", &Ventana::longLA, 0.1f), caso("WINDOW", "LEFT-FIN-B", &Ventana::longLB, 0.2f),
      caso("WINDOW", "LEFT-FIN-H", &Ventana::longLH, 0.3f), caso("WINDOW", "LEFT-FIN-D", &Ventana::longLD, 0.4f),
      caso("WINDOW", "RIGHT-FIN-A", &Ventana::longRA, 0.1f), caso("WINDOW", "RIGHT-FIN-B", &Ventana::longRB, 0.2f),
      caso("WINDOW", "RIGHT-FIN-H", &Ventana::longRH, 0.3f), caso("WINDOW", "RIGHT-FIN-D", &Ventana::longRD, 0.4f),
      caso("WINDOW", "POSITION-LAMAS", &Ventana::tipoLama, S("HORIZONTAL")),
      caso("WINDOW", "LAMAS-WIDTH", &Ventana::anchoLama, 0.1f),
      caso("WINDOW", "LAMAS-DISTANCE", &Ventana::distanciaLama, 0.2f),
      caso("WINDOW", "LAMAS-ANGLE", &Ventana::anguloLama, 30.0f),
      caso("WINDOW", "LAMAS-TRANSMISIVITY", &Ventana::transmisividadLama, 0.3f),
      caso("WINDOW", "LAMAS-REFLECTIVITY", &Ventana::reflectividadLama, 0.4f),
      // BUILD-PARAMETERS: AZIMUTH and ANGLE fill one field; the site and the cadastral
      // reference are preset on every read.
      caso("BUILD-PARAMETERS", "AZIMUTH", &Edificio::angulo, 12.0f),
      caso("BUILD-PARAMETERS", "ANGLE", &Edificio::angulo, 13.0f),
      caso("BUILD-PARAMETERS", "CLASE-HIGROMETRIA", &Edificio::claseHigrometria, 5),
      caso("BUILD-PARAMETERS", "HR", &Edificio::renovaciones, 0.7f),
      caso("BUILD-PARAMETERS", "X-REF", &Edificio::xRef, 4.0f), caso("BUILD-PARAMETERS", "Y-REF", &Edificio::yRef, 5.0f),
      caso("BUILD-PARAMETERS", "END-MONTH", &Edificio::mes, 6), caso("BUILD-PARAMETERS", "END-DAY", &Edificio::dia, 15),
      caso("BUILD-PARAMETERS", "TYPE-BUILD", &Edificio::tipoEdificio, S("Terciario")),
      caso("BUILD-PARAMETERS", "STOP-AFTER-MINIMUM-REQUIREMENTS", &Edificio::pararCalculos, S("NO")),
      presetado("BUILD-PARAMETERS", "ISPENINSULAR", &Edificio::peninsular, false, "true"),
      presetado("BUILD-PARAMETERS", "REFCATASTRAL", &Edificio::refCatastral, S("1234ABC")),
      presetado("BUILD-PARAMETERS", "EDIFICIONUEVO", &Edificio::edificioNuevo, 1),
      // SPACE-CONDITIONS and SYSTEM-CONDITIONS: labels for the file's codes.
      caso("SPACE-CONDITIONS", "PEOPLE-HG-LAT", &CondicionOperacion::latenteOcupacion, 20.0f),
      caso("SPACE-CONDITIONS", "NUMBER-OF-PEOPLE", &CondicionOperacion::valorOcupacion, 4.0f),
      caso("SPACE-CONDITIONS", "LIGHTING-TYPE", &CondicionOperacion::tipoIluminacion, S("Incandescente o hal\xf3gena"),
           "Fluorescente suspendida"),
      caso("SPACE-CONDITIONS", "LIGHTING-KW", &CondicionOperacion::valorIluminacion, 0.5f),
      caso("SPACE-CONDITIONS", "LIGHTING-SPLIT-CR", &CondicionOperacion::splitIlu, 0.5f),
      caso("SPACE-CONDITIONS", "LIGHTING-HOURS-ON", &CondicionOperacion::horasIluminacion, 8.0f),
      caso("SPACE-CONDITIONS", "EQUIP-LATENT", &CondicionOperacion::latenteEquipo, 20.0f),
      caso("SPACE-CONDITIONS", "EQUIPMENT-KW", &CondicionOperacion::valorEquipo, 0.5f),
      caso("SPACE-CONDITIONS", "PEOPLE-DESCRIPTION", &CondicionOperacion::descripcionOcupacion, S("Oficina")),
      caso("SPACE-CONDITIONS", "EQUIPMENT-DESCRIPTION", &CondicionOperacion::descripcionEquipo, S("Oficina")),
      caso("SPACE-CONDITIONS", "FURN-FRACTION", &CondicionOperacion::mobiliario, 0.3f),
      caso("SPACE-CONDITIONS", "FURN-WEIGHT", &CondicionOperacion::pesoMobiliario, 10.0f),
      caso("SPACE-CONDITIONS", "FRACCION-SOLAR-SUELO", &CondicionOperacion::fraccionSolar, 0.2f),
      caso("SPACE-CONDITIONS", "INF-FLOW/AREA", &CondicionOperacion::caudalInfiltracion, 2.0f),
      caso("SPACE-CONDITIONS", "AIR-CHANGES/HR", &CondicionOperacion::renovacion, 0.8f),
      caso("SPACE-CONDITIONS", "PEAK-LOAD-TYPE", &CondicionOperacion::cargaPunta, S("UNCONDITIONED")),
      caso("SPACE-CONDITIONS", "PEAK-LOAD-TEMP-S", &CondicionOperacion::temperaturaVerano, 28.0f),
      caso("SPACE-CONDITIONS", "PEAK-LOAD-TEMP-W", &CondicionOperacion::temperaturaInvierno, 12.0f),
      caso("SPACE-CONDITIONS", "HEATING-PONDERATION", &CondicionOperacion::calefaccion, 2.0f),
      caso("SPACE-CONDITIONS", "COOLING-PONDERATION", &CondicionOperacion::refrigeracion, 3.0f),
      caso("SPACE-CONDITIONS", "MET-LEVEL", &CondicionOperacion::nivel, 2),
      caso("SYSTEM-CONDITIONS", "TYPE", &CondicionOperacion::tipoEspacio, S("No habitable"), "Acondicionado"),
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.clave);
    ObjetoBase* o = nuevo(c.clase);
    ASSERT_NE(o, nullptr);
    lee(*o, c.clase);
    EXPECT_EQ(c.valor(*o), c.esperado) << "new object";
    c.cambia(*o);
    const std::string otro = c.valor(*o);
    lee(*o, c.clase);
    EXPECT_EQ(c.valor(*o), c.preset ? c.esperado : otro) << "read again";
  }
}

// The block's AZIMUTH stays when it gives no ANGLE (both fill the building's one field).
TEST_F(DefectosDiccionario, SinAngleQuedaElAzimutDelBloque) {
  LeerBDL b = e.bloque("\"Casa\" = BUILD-PARAMETERS\n   AZIMUTH = 30\n   ..\n", "BUILD-PARAMETERS", "Casa");
  edificio->LeeBDL(b);
  EXPECT_FLOAT_EQ(edificio->angulo, 30.0f);
}

// The values a new condition of the program starts from, which its reader keeps for an
// absent keyword, are the residential use's, not the engine's defaults (no gains).
TEST_F(DefectosDiccionario, UnaCondicionNuevaLeidaSinClavesEsLaDeUsoResidencial) {
  auto* c = static_cast<CondicionOperacion*>(nuevo("SPACE-CONDITIONS"));
  lee(*c, "SPACE-CONDITIONS");
  EXPECT_FLOAT_EQ(c->latenteOcupacion, 45.42f);
  EXPECT_FLOAT_EQ(c->convectivoOcupacion, 27.0f);  // 0.3 of the sensible 90
  EXPECT_FLOAT_EQ(c->radianteOcupacion, 63.0f);
  EXPECT_FLOAT_EQ(c->convectivoEquipo, 27.0f);  // the occupants' 0.3 of 100 - 10
  EXPECT_FLOAT_EQ(c->radianteEquipo, 63.0f);
  EXPECT_FLOAT_EQ(c->renovacion, 0.5f);
  EXPECT_FLOAT_EQ(c->fraccionSolar, 0.6f);
  EXPECT_EQ(c->metodoInfiltracion, "Vent/Inf seg\xfan Ocupaci\xf3n");
  EXPECT_FLOAT_EQ(static_cast<float>(declaracionesbdl::PorDefecto("SPACE-CONDITIONS", "AIR-CHANGES/HR")), 0.0f);
}

}  // namespace
