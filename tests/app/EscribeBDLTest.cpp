// The description files of the main program: the project file, the engine's input and
// the generator's input, against files written by hand for a small model whose floor,
// spaces and walls tell which of their writers was called. The blocks the model's own
// classes write stand in the expected files as @NAME@ lines, filled in from those classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/HorariosTemporada.h"
#include "app/ProgramaPrincipal.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"
#include "app/Subsistemas.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "core/SelloDescripcion.h"
#include "library/GestorBD.h"
#include "model/BuildingShade.h"
#include "model/MuroCubierta.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/Ficheros.h"
#include "site/Descripcion.h"

namespace {

// A floor, space, wall or window that writes which of its writers was called.
class Sonda : public Contenedor {
 public:
  Sonda(std::string n, int t) : Contenedor(std::move(n)) { tipo = static_cast<std::uint8_t>(t); }
  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& p, int& v) override {
    if (p == "Multiplicado") v = multiplicado;
  }
  void DamePropiedad(const std::string& p, std::string& v) override {
    if (p == "SistemaCondiciones") v = sistema;
  }
  void EscribeBDL(std::ostream& s) override { s << nombre << " EscribeBDL\n"; }
  void EscribeBDLCerramiento(std::ostream& s) override { s << nombre << " EscribeBDLCerramiento\n"; }
  void EscribeBDLEspacio2(std::ostream& s, unsigned char e) override {
    s << nombre << " EscribeBDLEspacio2 " << int(e) << "\n";
  }
  int multiplicado = 0;
  std::string sistema;
};

Sonda* sonda(Contenedor& padre, const std::string& nombre, int tipo) {
  auto* s = new Sonda(nombre, tipo);
  padre.AnadeHijo(s);
  return s;
}

class Bloques : public BloquesDescripcion {
 public:
  void EscribeEspacioTrabajo(std::ostream& s) override { s << "\"Plano\" = WORK-SPACE\n    ..\n"; }
  void EscribePuentesTermicos(std::ostream& s) override {
    ++puentes;
    s << "\"PILAR\" = THERMAL-BRIDGE\n    ..\n";
  }
  int puentes = 0;
};

// The 3D view: only its grouping of the ground slabs before a description is written.
class Vista3D : public Editor3D {
 public:
  void Muestra() override {}
  void Cierra() override {}
  void RedibujaEdificio() override {}
  void ReiniciaHerramientas() override {}
  void QuitaEdificio() override {}
  void AgrupaSolerasContiguas() override { ++agrupaciones; }
  void ActualizaParticionesInteriores() override {}
  void VistaPlanta() override {}
  bool ArbolPulsado() const override { return false; }
  void ApagaArbol() override {}
  bool PuentesPulsados() const override { return false; }
  void ApagaPuentes() override {}
  bool CreandoCubiertas() const override { return false; }
  int agrupaciones = 0;
};

class Capacidades : public Contenedor, public ListasCapacidades {
 public:
  Capacidades() : Contenedor("Ventilacion") {}
  Contenedor* DameVentilacion() override { return this; }
  void VaciaListas() override {}
  void VaciaAlCerrar() override {}
  void VaciaListaCapa() override { ++vaciadas; }
  void EscribeCapacidades(std::ostream& s) override { s << "\"CAPA\" = CAPACIDADES\n    ..\n"; }
  int vaciadas = 0;
};

template <class F>
std::string texto(F&& escribe) {
  std::ostringstream s;
  escribe(s);
  return s.str();
}

std::string lee(const std::string& ruta) {
  std::string t;
  EXPECT_TRUE(ficheros::leeFichero(ruta, t)) << ruta;
  return t;
}

class EscribeBDLTest : public EntornoPrograma {
 protected:
  void arranca(int edicion) {
    instala(edicion, 0);
    programa_ = std::make_unique<ProgramaPrincipal>(v_);
    ASSERT_TRUE(programa_->FormCreate());
    subsistemas::PonBloquesDescripcion(&bloques_);
    subsistemas::PonEditor3D(&vista_);
  }
  void TearDown() override {
    subsistemas::PonBloquesDescripcion(nullptr);
    subsistemas::PonEditor3D(nullptr);
    programa_.reset();
    if (bdSombras::Existe()) bdSombras::DameInstancia()->Libera();
    if (bdBuildingShades::Existe()) bdBuildingShades::Libera(bdBuildingShades::DameLista());
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    EntornoPrograma::TearDown();
  }

  // One floor with a space holding a wall with a window and a roof, and a multiplied
  // space; a user shade, a remote rectangle and a remote polygon.
  void modelo() {
    Edificio* e = Edificio::DameInstancia("Edificio");
    Sonda* p = sonda(*e, "P01", 1);
    Sonda* e1 = sonda(*p, "E01", 2);
    e1->sistema = "Residencial";
    sonda(*sonda(*e1, "M1", 5), "V1", 4);
    cubierta_ = new MuroCubierta("C1");
    e1->AnadeHijo(cubierta_);
    Sonda* e2 = sonda(*p, "E02", 2);
    e2->multiplicado = 1;
    sonda(*e2, "M2", 5);
    const std::string ruta = dir_ + "sombras.inp";
    std::ofstream(ruta, std::ios::binary)
        << "\"S1\" = FIXED-SHADE\n X = 1\n Y = -5\n Z = 0\n HEIGHT = 4\n WIDTH = 6\n TILT = 90\n AZIMUTH = 180\n ..\n"
           "\"R1\" = BUILDING-SHADE\n X = 0\n Y = -12\n Z = 0\n WIDTH = 2\n HEIGHT = 3\n TILT = 90\n AZIMUTH = 180\n ..\n"
           "\"R2\" = BUILDING-SHADE\n V1 =( 0, 20, 0 )\n V2 =( 10, 20, 0 )\n V3 =( 10, 20, 5 )\n ..\n";
    LeerBDL lector(ruta);
    bdSombras::DameInstancia()->LeeBDL(lector);
    bdBuildingShades::DameLista()->LeeBDL(lector);
    ASSERT_EQ(bdSombras::DameInstancia()->NumeroHijos(), 1);
    ASSERT_EQ(bdBuildingShades::DameLista()->NumeroHijos(), 2);
    bdCondicionOperacion::DameInstancia(0)->AnadeNombreUsado("Residencial");
  }

  // The expected file with its @NAME@ lines filled in and the stamp computed here.
  std::string esperado(const std::string& fichero, bool motor) {
    std::string t = lee(std::string(SUITE_TEST_FIXTURES) + "/" + fichero);
    bdBuildingShades* remotas = bdBuildingShades::DameLista();
    const std::map<std::string, std::string> bloques = {
        {"DEFECTOS", texto([](std::ostream& s) { Defectos::DameInstancia()->EscribeBDL(s); })},
        {"DESCRIPCION", texto([&](std::ostream& s) { programa_->descripcion->EscribeBDL(s); })},
        {"BASEDATOS", texto([&](std::ostream& s) {
           if (motor)
             programa_->gestorBD->EscribeBDLCerramiento(s);
           else
             programa_->gestorBD->EscribeBDL(s);
         })},
        {"EDIFICIO", texto([](std::ostream& s) { Edificio::DameInstancia("")->EscribeBDL(s); })},
        {"CUBIERTA", texto([&](std::ostream& s) {
           if (motor)
             cubierta_->EscribeBDLCerramiento(s);
           else
             cubierta_->EscribeCabeceraCubierta(s);
         })},
        {"CONDICIONES", texto([](std::ostream& s) { bdCondicionOperacion::DameInstancia(0)->EscribeBDLLibreria(s, 0); })},
        {"TEMPORADA", texto([](std::ostream& s) { EscribeHorariosTemporada(s, 0); })},
        {"HORARIOS", texto([](std::ostream& s) { bdHorariosAnuales::DameInstancia(0)->EscribeBDLLibreria(s, false); })},
        {"DESCRIPCIONES", texto([](std::ostream& s) { bdDescripcionCondicion::DameInstancia()->EscribeBDL(s); })},
        {"SOMBRA-USUARIO", texto([](std::ostream& s) { bdSombras::DameInstancia()->DameHijo(0)->EscribeBDL(s); })},
        {"SOMBRA-RECTANGULO", texto([&](std::ostream& s) { remotas->BuscaPorNombre("R1")->EscribeBDL(s); })},
        {"SOMBRA-POLIGONO", texto([&](std::ostream& s) { remotas->BuscaPorNombre("R2")->EscribeBDL(s); })},
    };
    for (const auto& [nombre, bloque] : bloques) {
      const std::string marca = "@" + nombre + "@\r\n";
      const size_t p = t.find(marca);
      if (p != std::string::npos) t.replace(p, marca.size(), texto1252::aCrLf(bloque));
    }
    EXPECT_EQ(t.find("@\r\n"), std::string::npos) << fichero << ": a block without its writer";
    // The stamp: the code of the text from the first banner to the closing banner, the
    // line ends as text mode reads them.
    std::string sinCr;
    for (char c : t)
      if (c != '\r') sinCr += c;
    const size_t desde = sinCr.find("$          Datos Generales");
    const size_t hasta = sinCr.find("$      Fin del Fichero de Datos");
    inspector ins;
    const std::string codigo = ins.FormateaCodigo(inspector::CalculaMD5Texto(sinCr.substr(desde, hasta - desde)));
    const size_t p = t.find("@CODE@");
    EXPECT_NE(p, std::string::npos);
    if (p != std::string::npos) t.replace(p, 6, codigo);
    return t;
  }

  VentanaDoble v_;
  Bloques bloques_;
  Vista3D vista_;
  std::unique_ptr<ProgramaPrincipal> programa_;
  MuroCubierta* cubierta_ = nullptr;
};

TEST_F(EscribeBDLTest, ProyectoEntradaDelMotorYDelGenerador) {
  arranca(4);
  modelo();
  const std::string proyecto = dir_ + "casa.cte";
  const std::string motor = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  const std::string generador = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp2");
  std::filesystem::create_directories(std::filesystem::path(motor).parent_path());
  ASSERT_TRUE(programa_->EscribeBDL(proyecto, 4));
  ASSERT_TRUE(programa_->EscribeBDL(motor, 4));
  ASSERT_TRUE(programa_->EscribeBDL2(generador, 4));
  EXPECT_EQ(lee(proyecto), esperado("proyecto.cte.esperado", false));
  EXPECT_EQ(lee(motor), esperado("NewBDL.inp.esperado", true));
  EXPECT_EQ(lee(generador), esperado("NewBDL.inp2.esperado", true));
  // The remote shade given by its vertices is left out of the generator's input only.
  EXPECT_NE(lee(motor).find("\"R2\" = BUILDING-SHADE"), std::string::npos);
  EXPECT_EQ(lee(generador).find("\"R2\" = BUILDING-SHADE"), std::string::npos);
  EXPECT_EQ(bloques_.puentes, 3);
  // The slabs are grouped on the program's building, not through the 3D view.
  EXPECT_EQ(vista_.agrupaciones, 0);
  for (const std::string& ruta : {proyecto, motor, generador}) {
    inspectorCTE ins;
    ins.CalculaCodigoDescripcion(ruta);
    EXPECT_TRUE(ins.CompruebaCodigoDescripcion()) << ruta;
  }
}

// The groups hung under "Agrupaciones" are saved with the project and read back as
// pending groups; a group left without spaces is not written.
TEST_F(EscribeBDLTest, AgrupacionesDelArbolEnElProyecto) {
  arranca(1);
  modelo();
  ArbolResultados& arbol = programa_->DameArbolResultados();
  NodoResultados* raiz = arbol.AnadeRaiz("Agrupaciones", 58);
  auto* g1 = new UnionResEspacio("G1");
  g1->tipoUnion = 1;
  g1->nombresEspacios = {"P01_E01", "P01_E02"};
  auto* vacio = new UnionResEspacio("Vacio");
  raiz->AnadeHijo("G1", 1)->agrupacion = g1;
  raiz->AnadeHijo("Vacio", 1)->agrupacion = vacio;
  // One read from the project whose results have not been shown yet.
  auto pendiente = std::make_unique<UnionResEspacio>("G3");
  pendiente->nombresEspacios = {"P01_E03", "P01_E04"};
  programa_->agrupacionesPendientes.push_back(std::move(pendiente));
  const std::string proyecto = dir_ + "casa.cdp";
  ASSERT_TRUE(programa_->EscribeBDL(proyecto, 1));
  const std::string t = lee(proyecto);
  const std::string bloque =
      "$  UNIONES DE ESPACIOS \r\n$ ------------------------------------------------------------------\r\n"
      "\"G1\" = SPC-UNION \r\n    UNION-TYPE = 1\r\n    MEMBER-SPACES = (\"P01_E01\",\r\n\"P01_E02\")\r\n  ..\r\n";
  EXPECT_NE(t.find(bloque), std::string::npos);
  EXPECT_EQ(t.find("\"Vacio\" = SPC-UNION"), std::string::npos);
  EXPECT_NE(t.find("\"G3\" = SPC-UNION \r\n    UNION-TYPE = 0\r\n    MEMBER-SPACES = (\"P01_E03\",\r\n\"P01_E04\")"),
            std::string::npos);
  // The engine's input carries no groups.
  const std::string motor = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  std::filesystem::create_directories(std::filesystem::path(motor).parent_path());
  ASSERT_TRUE(programa_->EscribeBDL(motor, 1));
  EXPECT_EQ(lee(motor).find("SPC-UNION"), std::string::npos);
  delete g1;
  delete vacio;
  arbol.Limpia();
  programa_->agrupacionesPendientes.clear();
}

TEST_F(EscribeBDLTest, ElSelloNoCambiaConLasLineasCAMBIO) {
  arranca(0);
  const std::string a = dir_ + "a.cte", b = dir_ + "b.cte";
  ASSERT_TRUE(programa_->EscribeBDL(a, 0));
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  ASSERT_TRUE(programa_->EscribeBDL(b, 0));
  const std::string ta = lee(a), tb = lee(b);
  EXPECT_NE(ta, tb);
  EXPECT_NE(tb.find("\r\nCAMBIO = NO\r\n"), std::string::npos);
  ASSERT_NE(ta.find("$CODE = "), std::string::npos);
  EXPECT_EQ(ta.substr(ta.find("$CODE = ")), tb.substr(tb.find("$CODE = ")));
}

// The heading lines and the stamp by the edition written and the running program's.
TEST_F(EscribeBDLTest, LineasDeEdicionYSello) {
  struct Caso {
    int proceso, edicion;
    bool generador;
    int ventilaciones;
    const char* cabecera;  // the lines after the first rule, up to the CAMBIO block
    bool sello;
  };
  const Caso casos[] = {
      {4, 4, false, 0, "$PROGRAM = Tarvo\r\n", true},
      {1, 1, false, 0, "$ Fichero de entrada de datos Hovnar\r\nPROGRAM = HV\r\n", false},
      {1, 0, false, 0, "$PROGRAM = Tarvo\r\n", false},
      {4, 7, false, 0, "", true},
      {8, 8, false, 0, "$ Fichero de entrada de datos CAPACIDADES ADICIONALES\r\n$PROGRAM = Tarvo\r\n", true},
      {8, 8, false, 1, "$ Fichero de entrada de datos CAPACIDADES ADICIONALES\r\n$PROGRAM = AIRFLOW\r\n", true},
      {9, 9, true, 1, "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n", true},
      {8, 8, true, 1, "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n", false},
      {1, 1, true, 0, "$ Fichero de entrada de datos Hovnar\r\nPROGRAM = HV\r\n", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.proceso << "/" << c.edicion << (c.generador ? " inp2" : ""));
    liberaTodo();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "temporal");
    programa_.reset();
    arranca(c.proceso);
    Capacidades capacidades;
    for (int i = 0; i < c.ventilaciones; ++i) sonda(capacidades, "VE" + std::to_string(i), 90);
    subsistemas::PonListasCapacidades(&capacidades);
    const std::string ruta = dir_ + "f.cte";
    ASSERT_TRUE(c.generador ? programa_->EscribeBDL2(ruta, c.edicion) : programa_->EscribeBDL(ruta, c.edicion));
    const std::string t = lee(ruta);
    const std::string regla = "$ ------------------------------------------------------------------\r\n";
    std::string cabecera = c.cabecera;
    if (c.ventilaciones > 0 && !c.generador && c.edicion == 8)
      cabecera += texto1252::aCrLf(texto([](std::ostream& s) { Edificio::DameInstancia("")->EscribeDatosViento(s); }));
    EXPECT_EQ(t.substr(0, regla.size() + cabecera.size() + 3), regla + cabecera + "$\r\n");
    EXPECT_EQ(t.find("$CODE = ") != std::string::npos, c.sello);
    EXPECT_EQ(capacidades.vaciadas, !c.generador && c.edicion == 8 ? 1 : 0);
    // The additional capacities only in the project and engine files of editions 8 and 9.
    EXPECT_EQ(t.find("\"CAPA\" = CAPACIDADES") != std::string::npos, !c.generador && c.edicion >= 8);
    // The season schedules whatever the edition; the space groups only in edition 1.
    EXPECT_NE(t.find("\"SSHA\" = SCHEDULE-PD"), std::string::npos);
    EXPECT_EQ(t.find("$  UNIONES DE ESPACIOS \r\n") != std::string::npos, c.edicion == 1);
    if (c.edicion == 7) {
      // No conditions and no schedules of any library.
      const size_t cond = t.find("$  CONDICIONES OPERACIONALES ");
      ASSERT_NE(cond, std::string::npos);
      EXPECT_EQ(t.find("= SPACE-CONDITIONS"), std::string::npos);
      const size_t hor = t.find("$             HORARIOS\r\n");
      const size_t desc = t.find("$  DESCRIPCI\xD3N DE CONDICIONES");
      ASSERT_NE(hor, std::string::npos);
      ASSERT_NE(desc, std::string::npos);
      EXPECT_EQ(t.substr(hor, desc - hor).find("= SCHEDULE-PD"), std::string::npos);
    }
    subsistemas::PonListasCapacidades(nullptr);
  }
}

// Edition 1: the system conditions the spaces name, once each, in the order first named.
TEST_F(EscribeBDLTest, CondicionesDeSistemaDeLaEdicionDemandaYPunta) {
  arranca(1);
  bdCondicionOperacion* estandar = bdCondicionOperacion::DameInstancia(0);
  estandar->LeeBDL(*std::make_unique<LeerBDL>(Directorios::DameInstancia()->DameRutaLibreria("COF.LIB")));
  bdCondicionOperacion* programa = bdCondicionOperacion::DameInstancia(3);
  programa->Fusiona(estandar);
  ASSERT_NE(programa->BuscaPorNombre("Baja carga interna 8h"), nullptr);
  Edificio* e = Edificio::DameInstancia("Edificio");
  Sonda* p = sonda(*e, "P01", 1);
  const char* nombres[] = {"Media carga interna 8h", "Ninguno", "", "Baja carga interna 8h", "Media carga interna 8h"};
  for (const char* n : nombres) sonda(*p, std::string("E") + n, 2)->sistema = n;
  const std::string ruta = dir_ + "casa.cdp";
  ASSERT_TRUE(programa_->EscribeBDL(ruta, 1));
  const std::string t = lee(ruta);
  const std::string esperadas = texto1252::aCrLf(texto(
      [&](std::ostream& s) { programa->EscribeBDL(s, 0, {"Media carga interna 8h", "Baja carga interna 8h"}); }));
  ASSERT_FALSE(esperadas.empty());
  const std::string cabecera =
      "$  CONDICIONES OPERACIONALES \r\n$ ------------------------------------------------------------------\r\n";
  EXPECT_NE(t.find(cabecera + esperadas + "\r\n\"SSHDV\""), std::string::npos);

  // Spaces naming none: the section holds the season schedules alone.
  for (int i = 0; i < p->NumeroHijos(); ++i) static_cast<Sonda*>(p->DameHijo(i))->sistema = "Ninguno";
  ASSERT_TRUE(programa_->EscribeBDL(ruta, 1));
  EXPECT_NE(lee(ruta).find(cabecera + "\r\n\"SSHDV\""), std::string::npos);
}

// A file that cannot be written is reported with the reason and no file is left behind.
TEST_F(EscribeBDLTest, FicheroQueNoSePuedeEscribir) {
  arranca(4);
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  const std::string ruta = dir_ + "no-existe/casa.cte";
  EXPECT_FALSE(programa_->EscribeBDL(ruta, 4));
  EXPECT_FALSE(std::filesystem::exists(ruta));
  EXPECT_EQ(cuenta("No se puede escribir el fichero " + ruta + ": la carpeta no existe."), 1);
  EXPECT_TRUE(Cambios::DameInstancia()->DameSinGuardar());
}

}  // namespace
