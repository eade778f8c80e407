// The information list (badly defined elements, export findings, obsolete elements,
// project differences) and the minimum-requirements list, read from the logs the checks
// and the engine write.
#include <gtest/gtest.h>

#include <fstream>

#include "EntornoPrograma.h"
#include "VentanaDoble.h"
#include "app/ListasDiferenciasBD.h"
#include "app/VistaInformacion.h"
#include "app/VistaRequerimientos.h"

namespace {

using Lineas = std::vector<std::string>;

// Runs each test against an installation prepared by instala(4, 0) and watches the views through
// v, the window double they are given. A list that is shown becomes an entry in v.listas with its
// title, heading and lines, whereas LlenaLista and LlenaDiferencias fill the form without adding
// one.
class ListasInformacionTest : public EntornoPrograma {
 protected:
  void SetUp() override {
    EntornoPrograma::SetUp();
    instala(4, 0);
  }
  // The inspector instance and the presenter are reached statically, so they outlast a test.
  // Releasing them here keeps recorded differences out of the next test and drops a presenter
  // whose lambda refers to a local variable that is gone.
  void TearDown() override {
    InspectorBD::Libera();
    VistaRequerimientos::PonPresentador(nullptr);
    EntornoPrograma::TearDown();
  }
  // Each call replaces the whole log, and binary mode keeps the "\r\n" endings exactly as given.
  // The temporary stream closes at the end of the statement, so the text is on disk before a view
  // reads it.
  void registro(const std::string& texto) {
    std::ofstream(dir_ + "temporal/VaveRoz.log", std::ios::binary) << texto;
  }
  VentanaDoble v;
};

// Ten status lines, a blank line and the heading after which errors begin. Tests append the error
// lines and a closing row of 26 asterisks.
const char* kEstado =
    "EDIFICIO  =1\r\nPLANTA    =0\r\nESPACIO   =0\r\nMURO      =1\r\nVENTANA   =1\r\nSOMBRA    =1\r\n"
    "LIBRERIA  =1\r\nHORARIO   =1\r\nCONDICION =1\r\nPUENTE    =1\r\n\r\n**** LISTA DE ERRORES **** \r\n";

TEST_F(ListasInformacionTest, ErroresDelRegistroOrdenadosOEnSuOrden) {
  registro(std::string(kEstado) + "PLANTA: P1 sin altura\r\nESPACIO: E1 sin suelo\r\nespacio: E0 sin techo\r\n" +
           std::string(26, '*'));
  {
    VistaInformacion vista(v);
    vista.PonTextosMalDefinidos();
    // True sorts without regard to case: "espacio: E0" comes before "ESPACIO: E1", while a plain
    // byte order would put the lowercase line last, after "PLANTA".
    vista.MuestraErrores(true);
  }
  {
    VistaInformacion vista(v);
    vista.PonTextosExportacion();
    // False keeps the order of the log, which is read again for this second view.
    vista.MuestraErrores(false);
  }
  ASSERT_EQ(v.listas.size(), 2u);
  EXPECT_EQ(v.listas[0].titulo, "Información");
  EXPECT_EQ(v.listas[0].cabecera, "Los siguientes elementos están mal definidos");
  EXPECT_EQ(v.listas[0].lineas, (Lineas{"espacio: E0 sin techo", "ESPACIO: E1 sin suelo", "PLANTA: P1 sin altura"}));
  EXPECT_EQ(v.listas[1].cabecera, "No se puede exportar. Los siguientes elementos no son compatibles con Brimsel GT");
  EXPECT_EQ(v.listas[1].lineas, (Lineas{"PLANTA: P1 sin altura", "ESPACIO: E1 sin suelo", "espacio: E0 sin techo"}));
}

TEST_F(ListasInformacionTest, RegistroSinErroresNiCabeceraNoMuestraNada) {
  VistaInformacion vista(v);
  vista.MuestraErrores(true);  // no log at all
  // The heading is followed at once by the closing row, so there are zero errors; the next log
  // lacks even the heading.
  registro(std::string(kEstado) + std::string(26, '*'));
  vista.MuestraErrores(true);
  registro("EDIFICIO  =1\r\n");
  vista.MuestraErrores(false);
  EXPECT_TRUE(v.listas.empty());
  // An empty line among the errors stays; a line written by the original in Windows-1252
  // reaches the window in UTF-8.
  registro(std::string(kEstado) + "MURO: M\xC1s\r\n\r\nMURO: B\r\n" + std::string(26, '*') + "\r\n");
  vista.MuestraErrores(false);
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].lineas, (Lineas{"MURO: MÁs", "", "MURO: B"}));
}

TEST_F(ListasInformacionTest, DosListasSeMuestranJuntasSoloSiHayAlgo) {
  VistaInformacion vista(v);
  vista.PonTextosExportacion();
  vista.MuestraListas({}, {});
  EXPECT_TRUE(v.listas.empty());
  vista.MuestraListas({}, {"aviso 1", "aviso 2"});
  // The two lists are joined in argument order with no separator, giving "error" and then "aviso"
  // in one window.
  vista.MuestraListas({"error"}, {"aviso"});
  ASSERT_EQ(v.listas.size(), 2u);
  EXPECT_EQ(v.listas[0].lineas, (Lineas{"aviso 1", "aviso 2"}));
  EXPECT_EQ(v.listas[1].lineas, (Lineas{"error", "aviso"}));
}

TEST_F(ListasInformacionTest, ListaYDiferenciasNoSeMuestran) {
  VistaInformacion vista(v);
  vista.PonTextosObsoletos();
  EXPECT_EQ(vista.DameFormulario().cabecera,
            "Los siguientes elementos de la base de datos están obsoletos. Por favor revise las propiedades de "
            "dichos elementos");
  vista.LlenaLista({});
  // An empty list leaves one empty line rather than none; the next fill replaces it instead of
  // adding below it.
  EXPECT_EQ(vista.DameFormulario().lista, Lineas{""});
  vista.LlenaLista({"Mortero", "Vidrio"});
  EXPECT_EQ(vista.DameFormulario().lista, (Lineas{"Mortero", "Vidrio"}));
  EXPECT_TRUE(v.listas.empty());

  // The differences are appended below the memo's first, empty line.
  VistaInformacion diferencias(v);
  InspectorBD* d = InspectorBD::DameInstancia();
  // The four values become one line joined by spaces, here "Planta: P1 z 0 3".
  d->AnadeDiferencia("Planta: P1", "z", "0", "3");
  d->AnadeDiferencia("Espacio: E1", "altura", "2.7", "3");
  d->AnadeDiferencia("Las Plantas no son iguales", "numero de campos", "1", "2");
  diferencias.LlenaDiferencias();
  EXPECT_TRUE(v.listas.empty());
  diferencias.MuestraVentana();
  ASSERT_EQ(v.listas.size(), 1u);
  EXPECT_EQ(v.listas[0].lineas, (Lineas{"", "Planta: P1 z 0 3", "Espacio: E1 altura 2.7 3",
                                        "Las Plantas no son iguales numero de campos 1 2"}));
}

// ---------------------------------------------------------------- minimum requirements

class RequerimientosTest : public ListasInformacionTest {
 protected:
  // The view gets the bare name "casaO" and finds temporal/casaO.log from it. The form is returned
  // by value, so it outlives the local view.
  VistaRequerimientos::Formulario carga(const std::string& log) {
    std::ofstream(dir_ + "temporal/casaO.log", std::ios::binary) << log;
    VistaRequerimientos vista("casaO");
    vista.CargaDatos();
    return vista.DameFormulario();
  }
};

TEST_F(RequerimientosTest, ElementosAgrupadosPorRequerimiento) {
  // The blanks after the comma vary on purpose (one space, a tab, two spaces) and none reaches the
  // memo, while the quotes stay part of the requirement's name.
  const auto f = carga(
      "M1, \"PERMEABILIDAD\"\r\nM2,\t\"CONDENSACIONES SUPERFICIALES\"\r\nM3,  \"PERMEABILIDAD\"\r\n"
      "M4, \"permeabilidad\"\r\nNO CUMPLE");
  EXPECT_TRUE(f.memoVisible);
  // A name that differs only in case is the same requirement, and its element stays.
  EXPECT_EQ(f.memo, (Lineas{"\"PERMEABILIDAD\"", "", "M1", "M3", "M4", "", "\"CONDENSACIONES SUPERFICIALES\"", "",
                            "M2", ""}));
  EXPECT_EQ(f.titulo, "Requerimientos mínimos");
}

TEST_F(RequerimientosTest, VeredictoYLineasSinComa) {
  EXPECT_FALSE(carga("CUMPLE").memoVisible);
  // The verdict ends the reading wherever it stands, with its line end or without.
  EXPECT_FALSE(carga("CUMPLE\r\nM9, \"PERMEABILIDAD\"\r\nNO CUMPLE").memoVisible);
  // A log without a verdict shows what was read; the requirement in Windows-1252.
  EXPECT_EQ(carga("Muro sur, \"REQUERIMIENTOS M\xCDNIMOS\"\n").memo,
            (Lineas{"\"REQUERIMIENTOS MÍNIMOS\"", "", "Muro sur", ""}));
  // No log exists under this name: loading leaves the memo hidden.
  VistaRequerimientos sinLog("nada");
  sinLog.CargaDatos();
  EXPECT_FALSE(sinLog.DameFormulario().memoVisible);
}

TEST_F(RequerimientosTest, MostrarCargaYPresentaYElIdiomaRegionalCambiaElTitulo) {
  std::ofstream(dir_ + "temporal/casaO.log", std::ios::binary) << "M1, \"PERMEABILIDAD\"\nNO CUMPLE";
  Lineas visto;
  // The presenter receives the loaded view during Muestra, so the test copies the memo out to
  // check it afterwards.
  VistaRequerimientos::PonPresentador([&](VistaRequerimientos& vista) { visto = vista.DameFormulario().memo; });
  VentanaRequerimientosPrograma().Muestra("casaO");
  EXPECT_EQ(visto, (Lineas{"\"PERMEABILIDAD\"", "", "M1", ""}));

  VistaRequerimientos vista("casaO");
  vista.Configura();
  EXPECT_EQ(vista.DameFormulario().titulo, "Requerimientos mínimos");
  Idioma::DameInstancia()->PonIdioma(2);
  // Configura sets the title from the current language, so it is called again after the change to
  // language 2.
  vista.Configura();
  EXPECT_EQ(vista.DameFormulario().titulo, "Cumplimientos exigencias reglamentacion térmica");
}

}  // namespace
