// The systems simulator's input documents, its run from the executables folder and the
// check of its log in the temporary folder, with a stand-in script as the simulator.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "EntornoSistemas.h"
#include "FicherosPrueba.h"
#include "systems/SistemaBase.h"
#include "systems/TipoEnergia.h"
#include "systems/bdTipoEnergia.h"
#include "systems/vistaGeneral.h"

namespace fs = std::filesystem;

namespace {

// A system or factor that writes one element telling which catalogue it came from.
class SistemaMarca : public SistemaBase {
 public:
  using SistemaBase::SistemaBase;
  // Writes only its name, which grupo reads back as, for example, "SIS:S3 "; the catalogue each
  // system came from is thus visible in the document.
  void EscribeXMLSistema(pugi::xml_node& padre) override {
    padre.append_child("SIS").append_attribute("nombre") = nombre.c_str();
  }
};
class FactorMarca : public Contenedor {
 public:
  using Contenedor::Contenedor;
  void EscribeXMLEquipo(pugi::xml_node& padre) override {
    padre.append_child("FACTOR").append_attribute("nombre") = nombre.c_str();
  }
};

// Sets up a small installation under dir_, with its own config.ini, folders and climate list, so
// that the controller's paths lead there. A test installs the script, chooses the log it will
// leave and calls escribe, which writes the document, runs the script and judges the log. The
// results are then read from disk: the XML in datos, the arguments recorded in ejecutables and the
// messages collected in sumidero.
class Simulador : public pruebassistemas::EntornoSistemas {
 protected:
  void SetUp() override {
    EntornoSistemas::SetUp();
    // The current folder belongs to the whole process; it is kept here and put back in TearDown so
    // that no later test starts somewhere else.
    inicio_ = fs::current_path();
    base_ = dir_.string() + "/";
    // Documents, logs, reports or a script left from an earlier test would let a run pass for the
    // wrong reason. The climate folder is not removed, because its file is overwritten below.
    for (const char* d : {"ejecutables", "datos", "temporal", "resultados"}) fs::remove_all(dir_ / d);
    for (const char* d : {"ejecutables", "datos", "temporal", "resultados", "clima"}) fs::create_directories(dir_ / d);
    std::ofstream(dir_ / "config.ini") << "EXE = \"ejecutables\\\"\r\nDAT = \"datos\\\"\r\nTMP = \"temporal\\\"\r\n"
                                          "RES = \"resultados\\\"\r\nMET = \"clima\\\"\r\nLIB = \"lib\\\"\r\n";
    // The instance is dropped before the new program folder is set, so that no paths from an
    // earlier installation are used.
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    // One locality whose name has accented capitals (Windows-1252, as the catalogue and
    // the projects hold it) and its climate file.
    {
      // Binary, so the single-byte accents reach the file unchanged. Each hexadecimal escape ends
      // where it should because the next letter, V or o, is not a hexadecimal digit.
      std::ofstream f(dir_ / "clima" / "Localidades", std::ios::binary);
      f << "1\n\xC1VILA del R\xCDo,AvilaZonaD2.bin,40,-3,600,15,111100000011,000001110000,9,10,P,D3,4,11";
      for (int c = 15; c <= 38; ++c) f << "," << c;
      f << "\n";
    }
    // Empties the list of localities before the building is given one that exists only in the file
    // just written.
    Ciudad::BorraLocalidades();
    edificio("Terciario", 100.0);
    Edificio::DameInstancia("Edificio")->PonPropiedad("Localidad", std::string("\xC1VILA del R\xCDo"));
    auto* tipo = new TipoEnergia("Electricidad");
    // Two different prices, so that the one found in the document tells which was chosen.
    tipo->PonPropiedad("precioEnergiaPen", std::string("0.15"));
    tipo->PonPropiedad("precioEnergiaIns", std::string("0.25"));
    bdTipoEnergia::DameInstancia(0)->AnadeHijo(tipo);
  }
  void TearDown() override {
    fs::current_path(inicio_);
    EntornoSistemas::TearDown();
  }
  // The stand-in: it records its arguments and folder, and writes log.guion as its log
  // (in the installation's temporary folder, beside its own) when there is one.
  void instalaSimulador() {
    const fs::path programa = dir_ / "ejecutables" / "PIVR2";
    // The relative paths work only if the script is started in its own folder, which is part of
    // what is tested. Without log.guion it writes no log at all. The temporary stream closes at
    // the end of the statement, so the file is complete before it is run.
    std::ofstream(programa) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > argumentos\npwd >> argumentos\n"
                               "if [ -f log.guion ]; then cat log.guion > ../temporal/PIVR2.log; fi\n";
    // A file written through a stream is not executable by default; without this the script could
    // not be started.
    fs::permissions(programa, fs::perms::owner_all);
  }
  // Binary, to keep line ends and Windows-1252 bytes as given. An empty text still creates the
  // file, and the simulator then leaves an empty log, which counts as a good run.
  void log(const std::string& texto) { std::ofstream(dir_ / "ejecutables" / "log.guion", std::ios::binary) << texto; }
  std::string ejecutables() const { return base_ + "ejecutables/"; }
  // The project name "casa" is the stem of the files: casa_DS.XML for the object building,
  // casa_DS_REF.XML for the reference. Both variants go through the same xml_.
  bool escribe(bool referencia = false) {
    Edificio* e = Edificio::DameInstancia("Edificio");
    return referencia ? v_.EscribeEntradaSimuladorReferencia("casa", xml_, *e)
                      : v_.EscribeEntradaSimulador("casa", xml_, *e);
  }
  // The names of the elements under a group of the document's building.
  static std::string grupo(const pugi::xml_node& edificio, const char* nombre) {
    // An empty string means that the group is empty or is not there at all; the tests that need to
    // tell these apart also check the list of groups.
    std::string s;
    for (pugi::xml_node g : edificio.children("Contenedor"))
      if (std::string(g.attribute("nombre").value()) == nombre)
        for (pugi::xml_node h : g.children()) s += std::string(h.name()) + ":" + h.attribute("nombre").value() + " ";
    return s;
  }

  vistaGeneral v_{"", 0};
  pugi::xml_document xml_;
  fs::path inicio_;
  std::string base_;
};

}  // namespace

TEST_F(Simulador, DocumentoDelEdificioObjeto) {
  instalaSimulador();
  log("");
  // Whatever the shared document held before is gone.
  xml_.append_child("Definicion_Sistema");
  ASSERT_TRUE(escribe());

  pugi::xml_document leido;
  ASSERT_TRUE(leido.load_file((base_ + "datos/casa_DS.XML").c_str()));
  const std::string bytes = prueba::lee(base_ + "datos/casa_DS.XML");
  // rfind with position 0 can only match at the start, so this asks whether the file begins with
  // the declaration.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << bytes.substr(0, 60);
  pugi::xml_node raiz = leido.document_element();
  EXPECT_STREQ(raiz.name(), "PIVR2xml");
  EXPECT_STREQ(raiz.attribute("nombre").value(), "casa_DS.XML");
  pugi::xml_node e = raiz.first_child();
  EXPECT_STREQ(e.name(), "Edificio");
  EXPECT_STREQ(e.attribute("nombre").value(), "casa_DS.XML");

  std::vector<std::string> hijos;
  for (pugi::xml_node h : e.children())
    hijos.push_back(std::string(h.name()) + (h.attribute("nombre") ? std::string("/") + h.attribute("nombre").value() : ""));
  EXPECT_EQ(hijos, (std::vector<std::string>{"pathTarvo", "pathMeteo", "pathSalida", "Contenedor/TiposEnergia",
                                             "Contenedor/FactoresCorreccion", "Contenedor/PerfilesDiarios",
                                             "Contenedor/Localidades", "ordenPIVR2", "Contenedor/Sistemas"}));
  EXPECT_EQ(std::string(e.child_value("pathTarvo")), "\"" + base_ + "temporal/\"");
  EXPECT_EQ(std::string(e.child_value("pathMeteo")), "\"" + base_ + "clima/\"");
  EXPECT_EQ(std::string(e.child_value("pathSalida")), "\"" + base_ + "resultados/\"");
  EXPECT_EQ(grupo(e, "TiposEnergia"), "TipoEnergia:Electricidad ");
  const bool peninsular = Edificio::DameInstancia("Edificio")->EsPeninsular();
  // Prices are written with three decimals: 0.15 becomes 0.150 for a peninsular building, and 0.25
  // becomes 0.250 otherwise.
  EXPECT_EQ(std::string(e.find_child_by_attribute("Contenedor", "nombre", "TiposEnergia")
                            .child("TipoEnergia")
                            .child_value("precioEnergia")),
            peninsular ? "0.150" : "0.250");
  EXPECT_EQ(grupo(e, "FactoresCorreccion"), "");
  EXPECT_EQ(grupo(e, "Sistemas"), "");

  pugi::xml_node perfil = e.find_child_by_attribute("Contenedor", "nombre", "PerfilesDiarios").first_child();
  EXPECT_STREQ(perfil.name(), "Perfil_Diario");
  EXPECT_STREQ(perfil.attribute("nombre").value(), "Demanda_Hor");
  // One share for each hour of the day; the 24 add up to 1.0000, so changing one calls for
  // balancing another.
  const char* fracciones[24] = {"0.0119", "0.0050", "0.0040", "0.0020", "0.0020", "0.0059", "0.0267", "0.0990",
                                "0.0693", "0.0743", "0.0614", "0.0554", "0.0475", "0.0475", "0.0406", "0.0327",
                                "0.0386", "0.0376", "0.0515", "0.0693", "0.0564", "0.0624", "0.0475", "0.0515"};
  int h = 0;
  for (pugi::xml_node f : perfil.children()) {
    // Stops before the index can pass the end of the table; the count after the loop catches a
    // profile that is too short.
    ASSERT_LT(h, 24);
    EXPECT_EQ(std::string(f.name()), "fHoraria_" + std::to_string(h));
    EXPECT_STREQ(f.child_value(), fracciones[h]) << h;
    ++h;
  }
  EXPECT_EQ(h, 24);

  pugi::xml_node meteo = e.find_child_by_attribute("Contenedor", "nombre", "Localidades").first_child();
  EXPECT_STREQ(meteo.name(), "Meteo_DOE2");
  // The name changes twice on its way from the catalogue: the accented capitals become lower case
  // and the Windows-1252 bytes become UTF-8. The simular order below must carry exactly the same
  // text.
  EXPECT_STREQ(meteo.attribute("nombre").value(), "ávila del río");
  EXPECT_STREQ(meteo.attribute("fichero").value(), "AvilaZonaD2.bin");
  EXPECT_STREQ(e.child_value("ordenPIVR2"), "cargarZonasTarvo(\"casaORCC.bin\")");

  std::vector<std::string> ordenes;
  for (pugi::xml_node o : raiz.children("ordenPIVR2")) ordenes.push_back(o.child_value());
  // Only the orders directly under the root: simulate first, then write the report. The order that
  // loads the zones is inside the building, and the building comes before these two.
  EXPECT_EQ(ordenes, (std::vector<std::string>{"simular(\"ávila del río\")",
                                               "escribirInforme(\"casaObj.res\")"}));
  EXPECT_EQ(std::string(raiz.last_child().name()), "ordenPIVR2");
}

TEST_F(Simulador, CadaVarianteEscribeSusCatalogos) {
  instalaSimulador();
  log("");
  bdTablas::DameInstancia(3)->AnadeHijo(new FactorMarca("F3"));
  bdTablas::DameInstancia(4)->AnadeHijo(new FactorMarca("F4"));
  bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaMarca("S3"));
  bdSistemaBase::DameInstancia(4)->AnadeHijo(new SistemaMarca("S4"));
  bdSistemaBase::DameInstancia(2)->AnadeHijo(new SistemaMarca("S2a"));
  bdSistemaBase::DameInstancia(2)->AnadeHijo(new SistemaMarca("S2b"));

  // Both variants run in turn on the same document object, so the second one also shows that
  // nothing of the first remains: S3 and F3 must be absent from it.
  for (bool referencia : {false, true}) {
    ASSERT_TRUE(escribe(referencia)) << referencia;
    const std::string f = referencia ? "casa_DS_REF.XML" : "casa_DS.XML";
    pugi::xml_document leido;
    ASSERT_TRUE(leido.load_file((base_ + "datos/" + f).c_str())) << f;
    pugi::xml_node raiz = leido.document_element();
    pugi::xml_node e = raiz.child("Edificio");
    EXPECT_STREQ(raiz.attribute("nombre").value(), f.c_str());
    EXPECT_STREQ(e.attribute("nombre").value(), f.c_str());
    EXPECT_EQ(grupo(e, "FactoresCorreccion"), referencia ? "FACTOR:F4 " : "FACTOR:F3 ");
    // The first catalogue depends on the variant, 3 for the object and 4 for the reference; the
    // automatic systems of catalogue 2 follow in both.
    EXPECT_EQ(grupo(e, "Sistemas"), referencia ? "SIS:S4 SIS:S2a SIS:S2b " : "SIS:S3 SIS:S2a SIS:S2b ");
    EXPECT_EQ(grupo(e, "TiposEnergia"), "TipoEnergia:Electricidad ");
    EXPECT_STREQ(e.child_value("ordenPIVR2"),
                 referencia ? "cargarZonasTarvo(\"casaRRCC.bin\")" : "cargarZonasTarvo(\"casaORCC.bin\")");
    EXPECT_STREQ(raiz.last_child().child_value(),
                 referencia ? "escribirInforme(\"casaRef.res\")" : "escribirInforme(\"casaObj.res\")");
  }
}

TEST_F(Simulador, ArrancaDesdeEjecutablesYJuzgaElLog) {
  instalaSimulador();
  struct Caso {
    const char* log;  // null: the simulator writes none
    bool bien;
  };
  // The abort notice is recognised in UTF-8 and in Windows-1252, but only in this mix of capitals:
  // the row all in upper case passes. A Java exception is a failure, and so is a missing log,
  // while an empty one is not.
  for (const Caso& c : {Caso{"", true},
                        Caso{"Simulacion terminada\r\n", true},
                        Caso{"Exception in thread \"main\" java.lang.NullPointerException\n", false},
                        Caso{"### Proceso de simulación abortado ###\n", false},
                        Caso{"### Proceso de simulaci\xF3n abortado ###\r\n", false},
                        Caso{"JAVA. ### PROCESO DE SIMULACIÓN ABORTADO ###\n", true},
                        Caso{nullptr, false}}) {
    // Otherwise the last row, which wants no log, would reuse the text of the row before it.
    fs::remove(dir_ / "ejecutables" / "log.guion");
    if (c.log) log(c.log);
    fs::current_path(inicio_);
    Directorios::DameInstancia();
    // Taken after the call to Directorios, which may itself move the current folder; what matters
    // is that the run does not change it.
    const fs::path actual = fs::current_path();
    sumidero.limpia();
    EXPECT_EQ(escribe(), c.bien) << (c.log ? c.log : "(sin log)");
    // One argument, the document's path without quotes; started in the executables folder,
    // while the program keeps its own current folder.
    EXPECT_EQ(prueba::lee(ejecutables() + "argumentos"),
              "1\n" + base_ + "datos/casa_DS.XML\n" + fs::canonical(ejecutables()).string() + "\n");
    EXPECT_EQ(fs::current_path(), actual);
    // A failed run is told once, however it failed, and a good one says nothing.
    EXPECT_EQ(sumidero.mensajes.size(), c.bien ? 0u : 1u);
  }
}

TEST_F(Simulador, NuncaPasaConUnLogOUnInformeAnteriores) {
  // A clean log and a report left from before, and no simulator: the run fails, says why,
  // writes no document and leaves neither old file to be read as this run's.
  auto anteriores = [this] {
    std::ofstream(dir_ / "temporal" / "PIVR2.log") << "Simulacion terminada\n";
    std::ofstream(dir_ / "resultados" / "casaObj.res") << "informe anterior";
  };
  anteriores();
  // SetUp has recreated the executables folder empty, so there is no program to start.
  EXPECT_FALSE(escribe());
  ASSERT_EQ(textos(), std::vector<std::string>{"El programa PIVR2 no está instalado.\n"});
  EXPECT_FALSE(fs::exists(dir_ / "datos" / "casa_DS.XML"));
  EXPECT_FALSE(fs::exists(dir_ / "temporal" / "PIVR2.log"));
  EXPECT_FALSE(fs::exists(dir_ / "resultados" / "casaObj.res"));

  // A simulator that leaves no log: the same.
  anteriores();
  instalaSimulador();
  // The script is there now, but without log.guion it leaves no log. The old "Simulacion
  // terminada" would have passed for success had it not been removed before the run.
  EXPECT_FALSE(escribe());
  EXPECT_FALSE(fs::exists(dir_ / "temporal" / "PIVR2.log"));
  EXPECT_FALSE(fs::exists(dir_ / "resultados" / "casaObj.res"));
  // Asked on its own, the check also fails when there is no log to read.
  EXPECT_FALSE(v_.LeeLogSimulador());
}

TEST_F(Simulador, SinGuardarElDocumentoNoArranca) {
  instalaSimulador();
  log("");
  // The data folder replaced by a file: the document cannot be saved.
  fs::remove_all(dir_ / "datos");
  std::ofstream(dir_ / "datos") << "no es una carpeta";
  sumidero.limpia();
  EXPECT_FALSE(escribe());
  // The script writes this file as soon as it starts, so its absence shows that it was never run.
  EXPECT_FALSE(fs::exists(dir_ / "ejecutables" / "argumentos"));
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  EXPECT_EQ(sumidero.mensajes[0].titulo, "Error");
  fs::remove(dir_ / "datos");

  // A project name that would leave the data folder is refused before anything runs.
  Edificio* e = Edificio::DameInstancia("Edificio");
  // Covers climbing out of the folder, a separator inside the name, the bare parent folder and an
  // empty name.
  for (const char* nombre : {"../fuera", "a/b", "..", ""}) EXPECT_FALSE(v_.EscribeEntradaSimulador(nombre, xml_, *e));
  EXPECT_FALSE(fs::exists(dir_ / "ejecutables" / "argumentos"));
}

TEST_F(Simulador, UnFalloMuestraLaLineaQueElSimuladorDejoTrasElAviso) {
  instalaSimulador();
  // The simulator's log is Windows-1252; the message is UTF-8.
  log("Simulador de sistemas PIVR2\r\n### Proceso de simulaci\xF3n abortado ###\r\n"
      "equipo \"Estufa\" del sistema \"Sala\": la capacidad capNom es nula\r\n");
  sumidero.limpia();
  EXPECT_FALSE(escribe());
  ASSERT_EQ(sumidero.mensajes.size(), 1u);
  // The message shows the line after the abort notice, not the heading at the top of the log. The
  // text sought ends in a plain line feed, so the carriage return of the log must be gone as well.
  EXPECT_NE(sumidero.mensajes[0].texto.find(
                "ha fallado:\nequipo \"Estufa\" del sistema \"Sala\": la capacidad capNom es nula\n"),
            std::string::npos)
      << sumidero.mensajes[0].texto;
}
