// The space as rows and lines: its database row, its lighting energy by hand calculation,
// its report row, its air changes handed to the system condition and the ventilation flow.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/BaseDatosSQLite.h"
#include "library/TablaInforme.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/HorarioAnual.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdHorariosAnuales.h"

using namespace pruebasedificio;

namespace {

// A building with one floor and a 10 m by 10 m space lit at 10 W/m².
struct Sala {
  Entorno entorno{"espacio_sql"};
  Edificio edificio{"Edificio"};
  Planta* planta = new Planta("P0");
  Espacio* espacio = new Espacio("E01");
  Sala() {
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    edificio.AnadeHijo(planta);
    planta->AnadeHijo(espacio);
    Entorno::poligono("E01P", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    espacio->PonPropiedad("Poligono", "E01P");
    espacio->PonPropiedad("Potencia iluminación", "10");
    espacio->PonPropiedad("Condicion", "Intensidad Media - 8h");
    espacio->Dibuja3D();
  }
  ~Sala() {
    for (unsigned char k : {0, 3})
      if (auto* l = bdCondicionOperacion::DameInstancia(k)) l->LiberaInstancia();
    if (auto* h = bdHorariosAnuales::DameInstancia(0)) h->LiberaInstancia();
  }
  static CondicionOperacion* condicion(const std::string& nombre, const std::string& visible,
                                       const std::string& tipoEspacio = "Acondicionado") {
    auto* c = new CondicionOperacion(nombre);
    c->nombreV = visible;
    c->PonPropiedad("Tipo espacio", tipoEspacio);
    bdCondicionOperacion::DameInstancia(0)->AnadeHijo(c);
    return c;
  }
  std::string linea() {
    std::ostringstream s;
    espacio->EscribeCondiciones(s);
    return s.str();
  }
};

class TablaGrabadora : public TablaInforme {
 public:
  void EscribeFilaTabla(const ListaCadenas& t, const ListaCadenas& f, const ListaCadenas& e) override {
    textos = t;
    fracciones = f;
    estilos = e;
  }
  void DibujaLineaHorizontal() override {}
  void BajaLinea() override {}
  ListaCadenas textos, fracciones, estilos;
};

}  // namespace

// 100 m² at 10 W/m² for the 8 h hours: 216 kWh in January ... 2504 kWh a year, 0.649 kg
// per kWh on the mainland and 0.981 on the islands.
TEST(EspacioSQL, EnergiaDeIluminacionACalculoManual) {
  Sala sala;
  sala.condicion("Media8", "Intensidad Media - 8h");
  EXPECT_EQ(sala.linea(), "E01, 216 , 192 , 216, 200 , 216 , 208, 208 , 216 , 200, 216 , 208 , 208\n");
  double a = 0, b = 0;
  sala.espacio->DameConsumoEspacios2(a, b);
  EXPECT_NEAR(a, 2504.0, 1e-6);
  EXPECT_NEAR(b, 2504.0 * 10.0 / 7.0, 1e-3);  // VEEI Ref 10, VEEI Obj 7
  sala.edificio.PonPropiedad("Localidad", std::string("Sevilla"));
  sala.espacio->DameConsumoEspacios(a, b);
  EXPECT_NEAR(a, 1625.096, 1e-3);
  sala.edificio.PonPropiedad("Localidad", std::string("Palma"));
  sala.espacio->DameConsumoEspacios(a, b);
  EXPECT_NEAR(a, 2456.424, 1e-3);
  EXPECT_NEAR(b, 2456.424 * 10.0 / 7.0, 1e-3);

  // Twice the repeater, the 24 h hours: twice as much over the 24 h row.
  sala.espacio->PonPropiedad("Repetidor", "2");
  sala.espacio->PonPropiedad("Condicion", "Intensidad Alta - 24h");
  sala.condicion("Alta24", "Intensidad Alta - 24h");
  EXPECT_EQ(sala.linea(),
            "E01, 1168 , 1024 , 1136, 1072 , 1168 , 1088, 1120 , 1168 , 1040, 1168 , 1120 , 1088\n");

  // The catalogue's name of a 12-hour condition: the 12 h row, 308 + 272 + ... + 292 =
  // 3548 hours, 2 × 100 m² × 10 W/m² × 3548 h = 7096 kWh.
  sala.espacio->PonPropiedad("Condicion", "Media carga interna 12h");
  sala.condicion("Media12", "Media carga interna 12h");
  sala.espacio->DameConsumoEspacios2(a, b);
  EXPECT_NEAR(a, 7096.0, 1e-6);
}

TEST(EspacioSQL, HorasPorCondicion) {
  float h[12];
  const std::vector<std::pair<std::string, float>> casos = {
      // A stored project's names and the catalogue's alike; a name that gives no hours,
      // the 8 h row.
      {"Intensidad Baja - 8h", 216},     {"Intensidad Media - 12h", 308},  {"Intensidad Alta - 16h", 400},
      {"Intensidad Baja - 24h", 584},    {"Media carga interna 8h", 216},  {"Media carga interna 12h", 308},
      {"Alta carga interna 16h", 400},   {"Baja carga interna 24h", 584},  {"Residencial", 216},
      {"Nivel de estanqueidad 1", 216}, {"Media carga interna 12", 216}, {"Oficina 12h noche", 216}};
  for (const auto& [nombre, enero] : casos) {
    Espacio::DameHorasIluminacion(nombre, h);
    EXPECT_EQ(h[0], enero) << nombre;
  }
  Espacio::DameHorasIluminacion("Intensidad Media - 16h", h);
  EXPECT_EQ(h[1], 352);
  EXPECT_EQ(h[11], 376);
}

// Without an entry of the catalogue for the condition and the space's type, nothing.
TEST(EspacioSQL, SinEntradaNoHayNada) {
  Sala sala;
  sala.condicion("Media8", "Intensidad Media - 8h", "No acondicionado");
  EXPECT_EQ(sala.linea(), "");
  double a = -1, b = -2;
  sala.espacio->DameConsumoEspacios(a, b);
  sala.espacio->DameConsumoEspacios2(a, b);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -2);
}

TEST(EspacioSQL, FilaDelInforme) {
  Sala sala;
  TablaGrabadora tabla;
  sala.espacio->EscribeFilaInforme(tabla);
  EXPECT_EQ(tabla.textos, (ListaCadenas{"E01", "10.00", "7.00", "10.00"}));
  EXPECT_EQ(tabla.fracciones, (ListaCadenas{"0.5", "0.26", "0.12", "0.12"}));
  EXPECT_EQ(tabla.estilos, ListaCadenas(4, "Normal"));
}

TEST(EspacioSQL, FilaDeLaBaseDeDatos) {
  Sala sala;
  sala.espacio->nombre = "Sala 'A'";
  sala.espacio->PonCalefaccion();
  sala.espacio->PonPropiedad("Altura", "2.7");
  sala.espacio->SumaTecho("Arriba", 0.3, "TECHO");
  BaseDatosSQLite bd(":memory:");
  std::string columnas = "CREATE TABLE Espacio (id INTEGER PRIMARY KEY";
  for (const char* c :
       {"NivelMet", "stpoligono", "Multiplicado", "tieneCalefaccion", "tieneRefrigeracion", "tieneACS",
        "vVentilacion", "altura", "tipoEspacio", "repetidor", "plantaPesada", "origen", "nPilares", "x", "y", "z",
        "azimuth", "pdec", "spacearea", "spacevolume", "x0", "y0", "z0", "crear", "potenciaIluminacion", "VEEIObj",
        "VEEIRef", "renovaciones", "condOper", "systemCond", "spaceCond", "nLineaContorno", "radiacion",
        "bClaseHigro", "iClaseHigro", "bRitmo", "fRitmo", "fTasa", "bHumedad", "iHumedad", "nTecho",
        "tipoCargaPunta", "temInv", "temVer", "idPadre", "nombre"})
    columnas += std::string(", ") + c;
  bd.ejecuta(columnas + ")");

  const auto leeFila = [&](std::int64_t id) {
    auto st = bd.prepara("SELECT * FROM Espacio WHERE id = ?");
    st.enlaza(1, id);
    std::map<std::string, std::string> f;
    std::vector<std::string> orden;
    if (st.paso())
      for (int i = 0; i < st.columnas(); ++i) {
        f[st.nombreColumna(i)] = st.texto(i);
        orden.push_back(st.texto(i));
      }
    return std::make_pair(f, orden);
  };
  const auto [f, orden] = leeFila(sala.espacio->InsertaSQL(bd, 7));
  ASSERT_EQ(f.size(), 47u);
  EXPECT_EQ(f.at("NivelMet"), "1");
  EXPECT_EQ(f.at("stpoligono"), "E01P");
  EXPECT_EQ(f.at("tieneCalefaccion"), "-1");
  EXPECT_EQ(f.at("tieneRefrigeracion"), "0");
  EXPECT_EQ(f.at("altura"), "2.70000");
  EXPECT_EQ(f.at("potenciaIluminacion"), "10.00000");
  EXPECT_EQ(f.at("condOper"), "Intensidad Media - 8h");
  EXPECT_EQ(f.at("nTecho"), "1");
  EXPECT_EQ(f.at("crear"), "0");  // the outline is in the scene
  EXPECT_EQ(f.at("idPadre"), "7");
  EXPECT_EQ(orden.back(), "Sala 'A'");  // the name is the last column, stored as it is

  sala.espacio->AcumulaSuperficies2();
  EXPECT_EQ(leeFila(sala.espacio->InsertaSQL(bd, 7)).first.at("nTecho"), "0");
}

// The air changes reach the infiltration schedule of the space's system condition; a
// tertiary building keeps 4.
TEST(EspacioSQL, RenovacionesAlHorarioDeInfiltracion) {
  for (const std::string tipo : {"Residencial", "Terciario"}) {
    Sala sala;
    auto* horario = new HorarioAnual("Infiltracion");
    bdHorariosAnuales::DameInstancia(0)->AnadeHijo(horario);
    CondicionOperacion* c = sala.condicion("Sistema1", "Sistema1");
    c->horarioInfiltracion = "Infiltracion";
    sala.espacio->PonPropiedad("SistemaCondiciones", "Sistema1");
    sala.espacio->PonPropiedad("Renovaciones", "2");
    sala.edificio.PonPropiedad("Tipo edificio", tipo);
    sala.espacio->AsignaRenovaciones();
    // The night slot keeps 4 air changes over the rate: 4 / 2 or 4 / 4.
    EXPECT_FLOAT_EQ(horario->valores[1][0], tipo == "Terciario" ? 100.0f : 200.0f) << tipo;
  }
}

// Once a flow is there, each further system adding flow is told once; the flows add up.
TEST(EspacioSQL, CaudalesDeVentilacionSeSuman) {
  Sala sala;
  sala.entorno.grabador.limpia();
  sala.espacio->SumaCaudalVentilacion(0.5f);
  EXPECT_TRUE(sala.entorno.grabador.mensajes.empty());
  sala.espacio->SumaCaudalVentilacion(0.3f);
  ASSERT_EQ(sala.entorno.grabador.mensajes.size(), 1u);
  EXPECT_EQ(sala.entorno.grabador.mensajes[0].texto,
            "Existen mas de un sistema con caudal de ventilación sobre la zona: 'E01' \nSe sumaran los "
            "caudales de ventilación");
  EXPECT_FLOAT_EQ(sala.espacio->DameCaudalVentilacion(), 0.8f);
  sala.espacio->AnulaCaudalVentilacion();
  EXPECT_EQ(sala.espacio->DameCaudalVentilacion(), 0.0f);
}

TEST(EspacioSQL, SumaTechoCuentaCadaEspacioSuperiorUnaVez) {
  Sala sala;
  sala.espacio->AcumulaSuperficies2();
  sala.espacio->SumaTecho("Arriba", 0.3, "TOP");
  sala.espacio->SumaTecho("Arriba", 0.3, "TECHO");
  sala.espacio->SumaTecho("Otro", 0.2, "SUELO");
  EXPECT_EQ(sala.espacio->numeroForjados, 1);
  sala.espacio->PonPropiedad("Altura", "3");
  std::string libre;
  sala.espacio->DamePropiedad("AlturaEsp", libre);
  EXPECT_EQ(libre, "2.7");
}
