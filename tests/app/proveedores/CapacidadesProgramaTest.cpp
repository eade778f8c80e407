// The additional-capacities lists of the program in the additional-capacities and
// preprocessor editions: a project with a capacity of its own and a Trombe special wall
// is saved with the wall's standard capacities, opened again and saved the same; the
// capacities report pages the special walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "VentanaDoble.h"
#include "app/FabricaResultadosPrograma.h"
#include "app/ProgramaPrincipal.h"
#include "app/proveedores/ProveedoresPrograma.h"
#include "core/BaseDatosSQLite.h"
#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "model/Edificio.h"
#include "special/CapacidadAdicional.h"
#include "special/Gestor.h"
#include "special/MurosEspeciales.h"
#include "special/bdCapacidadAdicional.h"
#include "special/bdMEspeciales.h"
#include "special/bdVentilacion.h"

namespace fs = std::filesystem;

namespace {

using prueba::lee;

const std::string kEjemplo = std::string(SUITE_EXAMPLES_DIR) + "/pareada/pareada.cte";

// The text before the stamp line, without the line of the calculation state (a project
// opened from a file is one the program did not calculate).
std::string sinSello(const std::string& texto) {
  std::string t = texto.substr(0, texto.rfind("$CODE = "));
  const size_t p = t.find("CAMBIO-BRIMSEL = ");
  if (p != std::string::npos) t.erase(p, t.find('\n', p) - p + 1);
  return t;
}

size_t veces(const std::string& texto, const std::string& trozo) {
  size_t n = 0;
  for (size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
  return n;
}

class CapacidadesProgramaTest : public EntornoPrograma, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(GetParam(), 0);
    programa_ = std::make_unique<ProgramaPrincipal>(ventana_);
    ListaProveedores lista;
    lista.fabricaResultados = &fabrica_;
    proveedores_ = std::make_unique<ProveedoresPrograma>(programa_->Sesion(), &ventana_, lista);
    ASSERT_TRUE(programa_->FormCreate());
    fs::create_directories(dir_ + "obra");
    fs::copy_file(kEjemplo, dir_ + "obra/pareada.cte");
    ASSERT_TRUE(programa_->LeeProyecto(dir_ + "obra/pareada.cte", false));
    programa_->PonTitulo(dir_ + "obra/pareada.cte");
  }
  void TearDown() override {
    if (programa_) programa_->LimpiaModelo();
    proveedores_.reset();
    programa_.reset();
    EntornoPrograma::TearDown();
  }

  // A capacity of the project's database and a Trombe special wall on P01_E01_MS.
  void AnadeCapacidades() {
    const std::string ruta = dir_ + "obra/capacidad.txt";
    std::ofstream(ruta, std::ios::binary)
        << "\"MI_CAPACIDAD\" = CAPACIDAD-ADICIONAL\n    TYPE = CONSTANT\n    VARIABLE = \"HCINT\"\n"
           "    VALUE = 3.500000\n..\n";
    LeerBDL lector(ruta);
    Gestor::DameInstancia(5)->LeeBDL(lector);
    ObjetoBase* muro = programa_->edificio->BuscaPorNombre("P01_E01_MS");
    ASSERT_NE(muro, nullptr);
    muro->PonPropiedad("TipoElementoCA", "Muro Trombe");
    bdMEspeciales& especiales = *bdMEspeciales::DameLista(3);
    especiales.CreaHijoConNombre("P01_E01_MS111", MurosEspeciales::kTipo, false);
    auto* m = dynamic_cast<MurosEspeciales*>(especiales.BuscaPorNombre("P01_E01_MS111"));
    ASSERT_NE(m, nullptr);
    m->tipoElementoCA = "Muro Trombe";
    m->construccionExt = "Vidrio", m->construccionInt = "Muro", m->colorExt = m->colorInt = "Blanco";
    m->AlturaEsp = 2.5f, m->altura = 2.5f, m->Ancho = 3, m->Espesor = 0.05f, m->Velocidad = 0.2f;
    m->U = 1.2f, m->Uee = 2.8f, m->g = 0.7f, m->ALPHAInt = m->ALPHAExt = 0.8f, m->FS = 1, m->ReducVent = 0.2f;
    m->h_r = 5, m->h_c = 3, m->Ree = 0.1f, m->Rei = 0.2f, m->Rc = 0.15f;
    m->CalculaEquivalentes();
    // A crack of the project's ventilation elements.
    bdVentilacion& ventilacion = *bdVentilacion::DameLista(3);
    ventilacion.CreaHijoConNombre("GRIETA1", 99, false);
    ObjetoBase* grieta = ventilacion.BuscaPorNombre("GRIETA1");
    ASSERT_NE(grieta, nullptr);
    grieta->PonPropiedad("tipoVentilacion", std::string("CRACK"));
    grieta->PonPropiedad("area", std::string("0.5"));
  }

  VentanaDoble ventana_;
  FabricaResultadosPrograma fabrica_;
  std::unique_ptr<ProgramaPrincipal> programa_;
  std::unique_ptr<ProveedoresPrograma> proveedores_;
};

TEST_P(CapacidadesProgramaTest, SavedOpenedAndSavedAgainTheSame) {
  AnadeCapacidades();
  const std::string primero = dir_ + "obra/primero.cte", segundo = dir_ + "obra/segundo.cte";
  // The save command, and the open command of the additional-capacities edition.
  ventana_.elegidos.push_back(primero);
  ASSERT_TRUE(programa_->GuardarComoClick());
  const std::string t = sinSello(lee(primero));
  EXPECT_NE(t.find("$      Datos de Base de Datos de Capacidades Adicionales"), std::string::npos);
  EXPECT_NE(t.find("\"MI_CAPACIDAD\" = CAPACIDAD-ADICIONAL\r\n    TYPE = CONSTANT\r\n"), std::string::npos);
  EXPECT_NE(t.find("\"P01_E01_MS111\"   = DESCRIP_CAPACIDAD_ADICIONAL"), std::string::npos);
  EXPECT_NE(t.find("\"GRIETA1\" = VENTILATION-ELEMENT \r\n     TYPE   = CRACK\r\n     Y = 0.000000\r\n"
                   "     AREA = 0.500000\r\n"),
            std::string::npos);
  {
    // The wall's standard capacities, named on the wall, with its ventilation.
    for (const char* c : {"P01_E01_MS_CA_HCEXT001", "P01_E01_MS_CA_HREXT002", "P01_E01_MS_CA_ABS003",
                          "P01_E01_MS_VENT004", "P01_E01_MS_TEMP005"})
      EXPECT_EQ(veces(t, std::string("\"") + c + "\" = CAPACIDAD-ADICIONAL"), 1u) << c;
    EXPECT_NE(t.find("\"P01_E01_MS_CA_HCEXT001\""), t.find("\"P01_E01_MS_CA_HCEXT001\" = CAPACIDAD"));
    EXPECT_NE(t.find("AIR-FLOW-RATE = (\"P01_E01_MS_VENT004\")"), std::string::npos);
    EXPECT_NE(t.find("AIR-FLOW-TEMP = (\"P01_E01_MS_TEMP005\")"), std::string::npos);
  }

  programa_->LimpiaModelo();
  EXPECT_EQ(bdMEspeciales::DameLista(3)->NumeroHijos(), 0);
  EXPECT_EQ(bdCapacidadAdicional::DameLista(5)->NumeroHijos(), 0);
  if (GetParam() == 8)
    programa_->CargaProyecto(primero);
  else
    ASSERT_TRUE(programa_->LeeProyecto(primero, false));
  ASSERT_NE(bdCapacidadAdicional::DameLista(5)->BuscaPorNombre("MI_CAPACIDAD"), nullptr);
  auto* leido = dynamic_cast<MurosEspeciales*>(bdMEspeciales::DameLista(3)->BuscaPorNombre("P01_E01_MS111"));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->tipoElementoCA, "Muro Trombe");
  ObjetoBase* grieta = bdVentilacion::DameLista(3)->BuscaPorNombre("GRIETA1");
  ASSERT_NE(grieta, nullptr);
  float area = 0;
  grieta->DamePropiedad("area", area);
  EXPECT_EQ(area, 0.5f);
  ventana_.elegidos.push_back(segundo);
  ASSERT_TRUE(programa_->GuardarComoClick());
  EXPECT_EQ(sinSello(lee(segundo)), t);
}

// The engine's input names on the wall the capacities it holds.
TEST_P(CapacidadesProgramaTest, TheEngineInputHoldsTheCapacitiesItsWallsName) {
  AnadeCapacidades();
  const std::string entrada = Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp");
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(programa_->EscribeBDL(entrada, static_cast<unsigned char>(GetParam())));
    const std::string t = lee(entrada);
    const size_t lista = t.find("CAPACIDADES-ADICIONALES = (");
    ASSERT_NE(lista, std::string::npos);
    for (const char* c : {"P01_E01_MS_CA_HCEXT001", "P01_E01_MS_CA_HREXT002", "P01_E01_MS_CA_ABS003"}) {
      EXPECT_NE(t.find(c, lista), std::string::npos) << c;
      EXPECT_EQ(veces(t, std::string("\"") + c + "\" = CAPACIDAD-ADICIONAL"), 1u) << c;
    }
    EXPECT_EQ(veces(t, "= CAPACIDAD-ADICIONAL"), 6u);
  }
}

// The preprocessor edition reads a project into its database: the capacities' rows and
// the special wall's.
TEST_P(CapacidadesProgramaTest, ReadIntoTheProjectDatabase) {
  AnadeCapacidades();
  const std::string guardado = dir_ + "obra/capa.cte";
  ASSERT_TRUE(programa_->EscribeBDL(guardado, static_cast<unsigned char>(GetParam())));
  programa_->LimpiaModelo();
  ASSERT_TRUE(programa_->PreparaBaseDatosModelo("Modelo.sdb", "CAPA.sdb"));
  ASSERT_TRUE(programa_->LeeProyecto(guardado, true));
  ASSERT_NE(programa_->conexion, nullptr);
  auto nombres = [this](const char* tabla) {
    ListaCadenas l;
    auto s = programa_->conexion->prepara(std::string("SELECT nombre FROM ") + tabla + " ORDER BY id");
    while (s.paso()) l.push_back(s.texto(0));
    return l;
  };
  EXPECT_EQ(nombres("CapacidadAdicional"),
            (ListaCadenas{"MI_CAPACIDAD", "P01_E01_MS_CA_HCEXT001", "P01_E01_MS_CA_HREXT002", "P01_E01_MS_CA_ABS003",
                          "P01_E01_MS_VENT004", "P01_E01_MS_TEMP005"}));
  EXPECT_EQ(nombres("MuroEspecial"), ListaCadenas{"P01_E01_MS111"});
  auto s = programa_->conexion->prepara("SELECT COUNT(*) FROM CapacidadAdicionalFuncion");
  ASSERT_TRUE(s.paso());
  EXPECT_EQ(s.entero(0), 5);  // one target for each function
}

TEST_P(CapacidadesProgramaTest, TheCapacitiesReportPagesTheSpecialWalls) {
  AnadeCapacidades();
  programa_->InformeCapacidades(7);
  const std::string texto = herramientaspdf::Texto(prueba::propio(dir_ + "documentos", "pareada", "pareadaCMP.pdf").string());
  EXPECT_NE(texto.find("Informe Detallado"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Descripción del Elemento") != std::string::npos, GetParam() == 8);
  // The wall's descriptions, lowered, as headings and table rows.
  EXPECT_NE(texto.find("cuando hay circulación de aire"), std::string::npos) << texto;
  EXPECT_NE(texto.find("coeficiente convectivo equivalente exterior"), std::string::npos) << texto;
  if (GetParam() == 8) EXPECT_NE(texto.find("datos de la hoja exterior"), std::string::npos) << texto;
  // The page names the user's wall, not the list's name for its special wall (the
  // headings come lowered).
  std::string minusculas = texto;
  for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(minusculas.find("p01_e01_ms"), std::string::npos) << texto;
  EXPECT_EQ(minusculas.find("p01_e01_ms111"), std::string::npos) << texto;

  programa_->InformeCapacidades(6);
  const std::string resumido = herramientaspdf::Texto(prueba::propio(dir_ + "documentos", "pareada", "pareadaCMP.pdf").string());
  EXPECT_NE(resumido.find("variables de caracterización. régimen de calefacción"), std::string::npos)
      << resumido;
  EXPECT_NE(resumido.find("transmitancia térmica de conducción"), std::string::npos) << resumido;
  EXPECT_EQ(resumido.find("VARIABLES"), std::string::npos);
}

// What the special elements name is there and what they carry is possible, or the open
// refuses the project with each fault by line: a wall whose special wall is missing, a
// wall naming a ventilation element the project lacks, a ventilation flow on a schedule
// the project lacks, and a special wall's absorptance above 1.
TEST_P(CapacidadesProgramaTest, LoQueNombranLosElementosEspecialesHaDeEstar) {
  AnadeCapacidades();
  const std::string guardado = dir_ + "obra/especial.cte";
  ventana_.elegidos.push_back(guardado);
  ASSERT_TRUE(programa_->GuardarComoClick());
  std::string t = lee(guardado);
  auto cambia = [&t](const std::string& de, const std::string& a) {
    const size_t i = t.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    t.replace(i, de.size(), a);
  };
  cambia("\"P01_E01_MS111\"   = DESCRIP_CAPACIDAD_ADICIONAL", "\"P01_E01_MS112\"   = DESCRIP_CAPACIDAD_ADICIONAL");
  cambia("TIPOELEMENTO_CA = \"Muro Trombe\"\r\n",
         "TIPOELEMENTO_CA = \"Muro Trombe\"\r\n                 VENTILATION-ELEMENT = ( \"GRIETA9\")\r\n");
  cambia("\"GRIETA1\" = VENTILATION-ELEMENT \r\n     TYPE   = CRACK\r\n",
         "\"GRIETA1\" = VENTILATION-ELEMENT \r\n     TYPE   = FLOW\r\n     FLOW-SCH = \"SIN HORARIO\"\r\n");
  const std::string malo = dir_ + "obra/especial-mal.cte";
  std::ofstream(malo, std::ios::binary) << t;
  auto linea = [&t](const std::string& trozo) {
    return std::to_string(1 + std::count(t.begin(), t.begin() + long(t.find(trozo)), '\n'));
  };
  programa_->LimpiaModelo();
  sumidero_->limpia();
  fs::remove(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp"));
  programa_->CargaProyecto(malo);

  // The special wall's reader says on its own that it took a default for the absorptance;
  // the refusal comes last.
  ASSERT_FALSE(sumidero_->mensajes.empty());
  const std::string& m = sumidero_->mensajes.back().texto;
  for (const std::string& fallo :
       {malo + ", línea " + linea("TIPOELEMENTO_CA") + ", objeto \"P01_E01_MS\": TIPOELEMENTO_CA = \"Muro Trombe\": "
            "no hay ningún muro especial (DESCRIP_CAPACIDAD_ADICIONAL) \"P01_E01_MS111\" en el proyecto.\n",
        malo + ", línea " + linea("VENTILATION-ELEMENT = ( \"GRIETA9\")") +
            ", objeto \"P01_E01_MS\": VENTILATION-ELEMENT = \"GRIETA9\": no hay ningún elemento de ventilación "
            "(VENTILATION-ELEMENT) con ese nombre en el proyecto.\n",
        malo + ", línea " + linea("FLOW-SCH") + ", objeto \"GRIETA1\": FLOW-SCH = \"SIN HORARIO\": no hay ningún "
            "horario anual (SCHEDULE) con ese nombre en el proyecto.\n"})
    EXPECT_NE(m.find(fallo), std::string::npos) << fallo << "\n" << m;
  EXPECT_FALSE(fs::exists(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp")));
  EXPECT_EQ(programa_->rutaProyecto, "Defecto");

  // An absorptance out of its range: refused by the dictionary before any reader runs.
  t = lee(guardado);
  const size_t abs = t.find("ABS_E_INT   =   ");
  ASSERT_NE(abs, std::string::npos);
  t.replace(abs + 16, t.find('\r', abs) - abs - 16, "1.8");
  std::ofstream(malo, std::ios::binary) << t;
  sumidero_->limpia();
  programa_->CargaProyecto(malo);
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_NE(sumidero_->mensajes[0].texto.find(malo + ", línea " + linea("ABS_E_INT") +
                                              ", objeto \"P01_E01_MS111\" (DESCRIP_CAPACIDAD_ADICIONAL): ABS_E_INT = "
                                              "1.8: fuera de su rango: se espera de 0 a 1.\n"),
            std::string::npos)
      << sumidero_->mensajes[0].texto;
  EXPECT_FALSE(fs::exists(Directorios::DameInstancia()->DameRutaDatos("NewBDL.inp")));
}

// The library exchange of the additional-capacities edition carries the capacity
// database alone; what the manager returns replaces it.
class CapacidadesIntercambio : public EntornoPrograma {};

TEST_F(CapacidadesIntercambio, TheExchangeFileCarriesTheCapacityDatabase) {
  instala(8, 0);
  VentanaDoble ventana;
  FabricaResultadosPrograma fabrica;
  {
    ProgramaPrincipal programa(ventana);
    ListaProveedores lista;
    lista.fabricaResultados = &fabrica;
    ProveedoresPrograma proveedores(programa.Sesion(), &ventana, lista);
    ASSERT_TRUE(programa.FormCreate());
    const std::string texto = "\"MIA\" = CAPACIDAD-ADICIONAL\n    TYPE = CONSTANT\n    VARIABLE = \"HCINT\"\n"
                              "    VALUE = 3.500000\n..\n";
    LeerBDL lector = LeerBDL::DesdeTexto("");
    {
      const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal("una.txt");
      std::ofstream(ruta, std::ios::binary) << texto;
      lector = LeerBDL(ruta);
    }
    Gestor::DameInstancia(5)->LeeBDL(lector);
    ASSERT_TRUE(programa.EscribeFicheroIntercambio("obra.CPC"));
    const std::string ruta = Directorios::DameInstancia()->DameRutaTemporal("obra.CPC");
    std::string escrito = lee(ruta);
    EXPECT_NE(escrito.find("PROGRAM = CA\r\n CAMBIO = NO\r\n"), std::string::npos);
    EXPECT_NE(escrito.find("\"MIA\" = CAPACIDAD-ADICIONAL\r\n"), std::string::npos);
    EXPECT_NE(escrito.find("$ Final de la base de datos \r\n"), std::string::npos);
    // The manager renamed the capacity.
    const size_t p = escrito.find("\"MIA\"");
    escrito.replace(p, 5, "\"OTRA\"");
    std::ofstream(ruta, std::ios::binary) << escrito;
    ASSERT_TRUE(programa.RecargaLibreria("obra.CPC"));
    bdCapacidadAdicional& capa = *bdCapacidadAdicional::DameLista(5);
    ASSERT_EQ(capa.NumeroHijos(), 1);
    EXPECT_EQ(capa.DameHijo(0)->nombre, "OTRA");
    programa.LimpiaModelo();
  }
}

INSTANTIATE_TEST_SUITE_P(Ediciones, CapacidadesProgramaTest, ::testing::Values(8, 9));

}  // namespace
