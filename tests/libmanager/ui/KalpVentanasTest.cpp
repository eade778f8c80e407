// The library manager's windows driven as the user drives them: the main window's menus,
// the database window's tree, popup menu and close prompt, in normal and exchange mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "EntornoLibreria.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Texto1252.h"
#include "libmanager/GestorBD.h"
#include "libmanager/ui/DialogoFichero.h"
#include "libmanager/ui/TforAcercade.h"
#include "libmanager/ui/TforGestorBD.h"
#include "libmanager/ui/TforPrincipal.h"
#include "libmanager/ui/VistaGestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;
using mensajes::Respuesta;

namespace {

const std::string kCabecera =
    "$ ------------------------------------------------------------------\r\n"
    "$ Fichero de entrada de datos Tarvo\r\n$PROGRAM = Tarvo\r\n\r\nCAMBIO = NO\r\n";

std::string lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string fixture() { return lee(std::string(KALP_FIXTURES) + "/libreria_dos.bdc"); }

// A material's conductivity as the shipped catalogue writes it.
float conductividadCatalogo(const std::string& material) {
  const std::string texto = lee(std::string(SUITE_DATA_DIR) + "/librerias/BDCATALOGO.BDC");
  const size_t bloque = texto.find("\"" + material + "\" = MATERIAL");
  const size_t clave = texto.find("CONDUCTIVITY", bloque);
  if (bloque == std::string::npos || clave == std::string::npos) return -1;
  size_t p = texto.find('=', clave) + 1;
  while (texto[p] == ' ') ++p;
  float valor = -1;
  std::from_chars(texto.data() + p, texto.data() + texto.size(), valor);
  return valor;
}

// Every node's text, depth first, indented by level.
std::string arbol(QTreeWidget* t) {
  std::string s;
  std::function<void(QTreeWidgetItem*, int)> recorre = [&](QTreeWidgetItem* n, int nivel) {
    s += std::string(2 * nivel, ' ') + n->text(0).toStdString() + "\n";
    for (int i = 0; i < n->childCount(); ++i) recorre(n->child(i), nivel + 1);
  };
  for (int i = 0; i < t->topLevelItemCount(); ++i) recorre(t->topLevelItem(i), 0);
  return s;
}

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
  const auto hallados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
  return hallados.isEmpty() ? nullptr : hallados.first();
}

class KalpVentanas : public EntornoLibreria {
 protected:
  void SetUp() override {
    EntornoLibreria::SetUp();
    // The manager opens a library only with its catalogue beside it.
    ponCatalogoEstandar("$ catalogo\n");
    kalp::InstalaRespuestaFichero([this](const kalp::PeticionFichero& p) {
      peticiones.push_back(p);
      const QString r = respuestasFichero.empty() ? QString() : respuestasFichero.front();
      if (!respuestasFichero.empty()) respuestasFichero.pop_front();
      return r;
    });
    Cambios::DameInstancia()->Inicializa();
  }
  void TearDown() override {
    principal.reset();
    kalp::InstalaRespuestaFichero({});
    Cambios::DameInstancia()->Inicializa();
    EntornoLibreria::TearDown();
  }
  // The exchange file as the main program writes it, around a library's text.
  std::string intercambio(const std::string& libreria, const std::string& nombre = "proj.bdc") {
    const std::string ruta = dir_ + nombre;
    std::ofstream(ruta, std::ios::binary) << kCabecera << texto1252::aCrLf(libreria);
    return ruta;
  }
  kalp::TforPrincipal& abre(const std::string& lineaComandos) {
    principal = std::make_unique<kalp::TforPrincipal>();
    principal->show();
    principal->AbreFicheroInicial(lineaComandos);
    return *principal;
  }
  kalp::TforGestorBD* ventana() { return principal->DameVista()->DameVentana(); }
  QTreeWidget* tree() { return ventana()->tvBaseDatos; }
  void selecciona(const QString& texto) {
    QTreeWidgetItem* n = nodo(tree(), texto);
    ASSERT_NE(n, nullptr) << texto.toStdString();
    tree()->setCurrentItem(n);
  }
  // Closes the main window as the user does; true when it closed.
  bool cierra() { return principal->close(); }

  mensajes::SumideroGrabador cajas;
  std::deque<QString> respuestasFichero;
  std::vector<kalp::PeticionFichero> peticiones;
  std::unique_ptr<kalp::TforPrincipal> principal;
};

// A file named on the command line that does not exist is told, not shown as an empty
// library without a word.
TEST_F(KalpVentanas, AMissingFileIsToldAsSuch) {
  abre(dir_ + "no-existe.bdc");
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_NE(cajas.mensajes[0].texto.find("No existe el fichero " + dir_ + "no-existe.bdc"), std::string::npos)
      << cajas.mensajes[0].texto;
}

TEST_F(KalpVentanas, EmptyCommandLineIsNormalModeAndClosesAtOnce) {
  kalp::TforPrincipal& p = abre("");
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("Gestión de la Base de Datos"));
  EXPECT_TRUE(p.DameArea()->subWindowList().isEmpty());
  EXPECT_TRUE(p.mnuNuevo->isEnabled());
  EXPECT_TRUE(p.mnuAbrir->isEnabled());
  EXPECT_FALSE(p.mnuGuardar->isEnabled());
  EXPECT_FALSE(p.mnuGuardarcomo->isEnabled());
  EXPECT_EQ(p.mnuSalir->text(), "Salir");
  // The hidden menus stay out of reach.
  EXPECT_FALSE(p.Exportar1->menuAction()->isVisible());
  EXPECT_FALSE(p.Edicion1->menuAction()->isVisible());
  EXPECT_FALSE(p.Ventana1->menuAction()->isVisible());
  p.mnuGuardarcomoClick();  // no database window: nothing
  EXPECT_TRUE(peticiones.empty());
  EXPECT_TRUE(cierra());
  EXPECT_TRUE(cajas.mensajes.empty());
}

TEST_F(KalpVentanas, ExchangeStartShowsTheFileAndAReturnItem) {
  const std::string ruta = intercambio(fixture());
  kalp::TforPrincipal& p = abre(ruta);
  EXPECT_FALSE(p.mnuNuevo->isEnabled());
  EXPECT_FALSE(p.mnuAbrir->isEnabled());
  EXPECT_FALSE(p.mnuGuardarcomo->isEnabled());
  EXPECT_TRUE(p.mnuGuardar->isEnabled());
  EXPECT_EQ(p.mnuSalir->text(), "Volver a ...");
  EXPECT_EQ(ventana()->windowTitle(), "proj");
  // Sorted by text; materials by full name, the obsolete one left out; frame groups sorted.
  EXPECT_EQ(arbol(tree()),
            "Proyecto: proj\n"
            "  Opacos\n"
            "    Cerramientos y particiones interiores\n"
            "      Fachadas\n"
            "        F1\n"
            "        F2\n"
            "    Materiales y productos\n"
            "      Aislantes\n"
            "      Fabricas\n"
            "        Ladrillo perforado\n"
            "      Morteros\n"
            "        A\n"
            "  Semitransparentes\n"
            "    Huecos y lucernarios\n"
            "      Ventanas\n"
            "        H1\n"
            "        H2\n"
            "    Marcos\n"
            "      Madera\n"
            "        MM\n"
            "      PVC\n"
            "        MP\n"
            "    Vidrios\n"
            "      Dobles\n"
            "        VD\n"
            "      Simples\n"
            "        VS\n");
  // No system menu, minimise, maximise or close box on the database window.
  const Qt::WindowFlags f = p.DameVista()->DameSubventana()->windowFlags();
  EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(cajas.mensajes.empty());
  p.resize(900, 600);
  QCoreApplication::processEvents();
  p.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/Kalp-intercambio.png"));
}

TEST_F(KalpVentanas, ExchangeRunWithoutSavingLeavesTheFileAndASaveRewritesIt) {
  const std::string ruta = intercambio(fixture());
  const std::string original = lee(ruta);
  abre(ruta);
  principal->mnuSalir->trigger();  // "Volver a ...": nothing changed, no question
  EXPECT_FALSE(principal->isVisible());
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_EQ(lee(ruta), original);

  // Saved without an edit: the main program is told nothing changed.
  Cambios::DameInstancia()->Inicializa();
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  abre(ruta);
  principal->mnuGuardarClick();
  EXPECT_EQ(lee(ruta).rfind("$\r\nCAMBIO = NO\r\nCAMBIO-BRIMSEL = NO\r\n", 0), 0u) << lee(ruta).substr(0, 80);

  Cambios::DameInstancia()->Inicializa();
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  abre(ruta);
  selecciona("VS");
  cajas.respuestas = {Respuesta::Si};
  ventana()->tvBaseDatosKeyUp(Qt::Key_Delete);
  EXPECT_EQ(nodo(tree(), "VS"), nullptr);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  principal->mnuGuardarClick();
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  const std::string guardado = lee(ruta);
  EXPECT_EQ(guardado.rfind("$\r\nCAMBIO = SI\r\nCAMBIO-BRIMSEL = SI\r\n", 0), 0u) << guardado.substr(0, 80);
  EXPECT_EQ(guardado.find("PROGRAM"), std::string::npos);
  EXPECT_NE(guardado.find("TEMPLARY = USER"), std::string::npos);
  EXPECT_NE(guardado.find("$ Final de la base de datos "), std::string::npos);
  // Saved again: the edit since the file was opened still counts.
  principal->mnuGuardarClick();
  EXPECT_EQ(lee(ruta).rfind("$\r\nCAMBIO = SI\r\n", 0), 0u);
  // Read again, the file holds the same elements, without the deleted glazing.
  principal.reset();
  EntornoLibreria::liberaCatalogos();
  kalp::GestorBD otra("otra", 3);
  otra.CargaFichero(ruta);
  EXPECT_EQ(otra.DameAcristalamientos()->NumeroHijos(), 1);
  EXPECT_NE(otra.BuscaElemento(10, "VD"), nullptr);
  EXPECT_NE(otra.BuscaElemento(13, "Ladrillo perforado"), nullptr);
  EXPECT_EQ(otra.DameHuecos()->NumeroHijos(), 2);
}

// Without its catalogue the manager could only make up the materials the library names:
// it says where it looked, shows nothing of the file and never writes it.
TEST_F(KalpVentanas, WithoutItsCatalogueALibraryIsRefusedAndNeverWritten) {
  fs::remove(dir_ + "librerias/BDCATALOGO.BDC");
  const std::string ruta = intercambio(fixture());
  const std::string original = lee(ruta);
  abre(ruta);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "No se encuentra el catálogo de la librería " + dir_ +
                                         "librerias/BDCatalogo.bdc: la librería " + ruta + " no se abre.\n");
  ASSERT_NE(ventana(), nullptr);
  EXPECT_EQ(nodo(tree(), "VS"), nullptr);
  principal->mnuGuardarClick();
  EXPECT_EQ(lee(ruta), original);
}

// A library the project language refuses shows nothing of itself and is never written
// over: the box names the file, the line, the object, the keyword and the value.
TEST_F(KalpVentanas, ALibraryTheLanguageRefusesIsNotShownAndNeverWritten) {
  std::string libreria = fixture();
  libreria.replace(libreria.find("1.3"), 3, "4,4");
  const std::string ruta = intercambio(libreria);
  const std::string original = lee(ruta);
  abre(ruta);
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  const std::string& m = cajas.mensajes[0].texto;
  EXPECT_EQ(m.rfind("La librería " + ruta + " no se abre: lleva lo que el lenguaje de la librería no declara.\n" + ruta +
                        ", línea 11, objeto \"A\" (MATERIAL): CONDUCTIVITY = 4,4: no es un número",
                    0),
            0u)
      << m;
  ASSERT_NE(ventana(), nullptr);
  EXPECT_EQ(nodo(tree(), "VS"), nullptr);
  EXPECT_EQ(principal->DameBaseDatos()->DameMateriales()->NumeroHijos(), 0);
  cajas.limpia();
  principal->mnuGuardar->trigger();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "La librería " + ruta + " no se abrió: no se guarda, y el fichero queda como estaba.\n");
  EXPECT_EQ(lee(ruta), original);
}

// A closure made and left without layers is no closure the language takes: the save
// names it and writes nothing, rather than leave it out without a word.
TEST_F(KalpVentanas, AClosureWithoutLayersIsNeverSaved) {
  const std::string ruta = intercambio(fixture());
  const std::string original = lee(ruta);
  abre(ruta);
  selecciona("Fachadas");
  principal->DameVista()->CreaElemento(12);
  const std::string nueva = tree()->currentItem()->text(0).toStdString();
  cajas.limpia();
  principal->mnuGuardar->trigger();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "La librería " + ruta + " no se ha guardado: el cerramiento \"" + nueva +
                                         "\" no tiene capas, y un cerramiento necesita al menos una. Añádale sus "
                                         "capas o bórrelo.\n");
  EXPECT_EQ(lee(ruta), original);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

// The example's own library as the main program hands it over: its closures name the
// catalogue's materials, which the manager shows with the catalogue's values; saved without
// edits, the library is the one handed over, and read and saved again it stays as it was.
TEST_F(KalpVentanas, TheExamplesLibraryKeepsTheCataloguesValuesThroughASave) {
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "librerias" / "BDCATALOGO.BDC", dir_ + "librerias/BDCATALOGO.BDC",
                fs::copy_options::overwrite_existing);
  std::string proyecto = lee(std::string(SUITE_EXAMPLES_DIR) + "/vivienda/vivienda.cte");
  std::erase(proyecto, '\r');
  const size_t desde = proyecto.find("TEMPLARY = USER");
  // Up to the rule that closes "$ Final de la base de datos".
  const size_t final = proyecto.find("$ Final de la base de datos", desde);
  ASSERT_NE(final, std::string::npos);
  const size_t hasta = proyecto.find('\n', proyecto.find('\n', final) + 1) + 1;
  const std::string ruta = intercambio(proyecto.substr(desde, hasta - desde));
  abre(ruta);
  const auto conductividad = [this](const std::string& material) {
    float lambda = 0;
    ObjetoBase* m = principal->DameBaseDatos()->BuscaElemento(13, material);
    if (m) m->DamePropiedad("Conductividad", lambda);
    return lambda;
  };
  // The catalogue's values (data/librerias/BDCATALOGO.BDC), none made up.
  EXPECT_FLOAT_EQ(conductividad("Poliestireno expandido EPS"), 0.038f);
  EXPECT_FLOAT_EQ(conductividad("Enlucido de yeso"), conductividadCatalogo("Enlucido de yeso"));
  const std::string original = lee(ruta);
  principal->mnuGuardarClick();
  const std::string guardado = lee(ruta);
  // The catalogue's materials stay the catalogue's: none is written into the library, whose
  // elements come back as they were handed over.
  EXPECT_EQ(guardado.find("= MATERIAL"), std::string::npos);
  const auto biblioteca = [](const std::string& t) { return t.substr(std::min(t.size(), t.find("TEMPLARY"))); };
  EXPECT_EQ(biblioteca(guardado), biblioteca(original));

  Cambios::DameInstancia()->Inicializa();
  EntornoLibreria::liberaCatalogos();
  principal.reset();
  abre(ruta);
  EXPECT_FLOAT_EQ(conductividad("Poliestireno expandido EPS"), 0.038f);
  principal->mnuGuardarClick();
  EXPECT_EQ(lee(ruta), guardado);
}

TEST_F(KalpVentanas, ProtectedLibraryCannotBeSavedOrEdited) {
  std::string texto = fixture();
  texto.replace(texto.find("TEMPLARY = USER"), 15, "TEMPLARY = STANDARD");
  const std::string ruta = intercambio(texto);
  const std::string original = lee(ruta);
  kalp::TforPrincipal& p = abre(ruta);
  EXPECT_FALSE(p.mnuGuardar->isEnabled());
  EXPECT_FALSE(p.mnuGuardarcomo->isEnabled());
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "La librería proj es estándar.\nUna librería nueva se crea con \"Archivo > Nuevo\".\n");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Información");

  // The popup of a group: no create or delete items; renaming and saving a subset stay.
  cajas.limpia();
  selecciona("Dobles");
  ventana()->pmBaseDatosPopup();
  EXPECT_FALSE(ventana()->pmnuVidrios->isVisible());
  EXPECT_FALSE(ventana()->pmnuEliminar->isVisible());
  EXPECT_FALSE(ventana()->pmCargarLibreria->isVisible());
  EXPECT_TRUE(ventana()->pmnuGuardarLibreria->isVisible());
  EXPECT_TRUE(ventana()->pmnuCambiarGVidrio->isVisible());
  EXPECT_EQ(cajas.mensajes.size(), 1u);  // the protection message again

  // Neither the Delete key nor saving touches the file.
  cajas.limpia();
  selecciona("VS");
  cajas.respuestas = {Respuesta::Si};
  ventana()->tvBaseDatosKeyUp(Qt::Key_Delete);
  EXPECT_NE(nodo(tree(), "VS"), nullptr);
  EXPECT_NE(principal->DameBaseDatos()->BuscaElemento(10, "VS"), nullptr);
  principal->mnuGuardarClick();
  EXPECT_TRUE(cierra());
  EXPECT_EQ(lee(ruta), original);
}

// The whole command line is one name; only the main program's exchange file (its heading
// before the library) starts the exchange mode: a library opened from the desktop, or one
// the manager saved, is a library like any other.
TEST_F(KalpVentanas, TheCommandLineIsOneNameAndOnlyTheMainProgramsFileIsAnExchange) {
  struct Caso {
    std::string linea;
    const char* titulo;
    bool leido;
    bool intercambio;
  };
  const std::string ruta = intercambio(fixture());
  intercambio(fixture(), "MAYUS.BDC");
  intercambio(fixture(), "sin_extension");
  intercambio(fixture(), "otra.xml");
  std::ofstream(dir_ + "hovnar.bdc", std::ios::binary)
      << "$ Fichero de entrada de datos Hovnar\r\n\r\nPROGRAM = HV\r\n CAMBIO = NO\r\n" << texto1252::aCrLf(fixture());
  std::ofstream(dir_ + "escritorio.bdc", std::ios::binary) << texto1252::aCrLf(fixture());
  std::ofstream(dir_ + "guardada.bdc", std::ios::binary)
      << "$\r\nCAMBIO = NO\r\nCAMBIO-BRIMSEL = NO\r\n" << texto1252::aCrLf(fixture());
  const Caso casos[] = {
      {ruta, "proj", true, true},
      {dir_ + "MAYUS.BDC", "MAYUS", true, true},
      {dir_ + "hovnar.bdc", "hovnar", true, true},
      {"\"" + ruta + "\"", "proj", false, false},  // the quotes are part of the name: no such file
      {dir_ + "sin_extension", "sin_extension", false, true},
      {dir_ + "otra.xml", "otra", false, true},
      {dir_ + "escritorio.bdc", "escritorio", true, false},  // "Exec=Kalp %f"
      {dir_ + "guardada.bdc", "guardada", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    EntornoLibreria::liberaCatalogos();
    abre(c.linea);
    EXPECT_EQ(ventana()->windowTitle().toStdString(), c.titulo);
    EXPECT_EQ(principal->DameBaseDatos()->DameMateriales()->NumeroHijos() > 0, c.leido);
    EXPECT_EQ(nodo(tree(), "VD") != nullptr, c.leido);
    EXPECT_EQ(principal->mnuSalir->text(), c.intercambio ? "Volver a ..." : "Salir");
    EXPECT_EQ(principal->mnuAbrir->isEnabled(), !c.intercambio);
    EXPECT_EQ(principal->mnuNuevo->isEnabled(), !c.intercambio);
    EXPECT_EQ(principal->mnuGuardarcomo->isEnabled(), !c.intercambio);
    EXPECT_TRUE(principal->mnuGuardar->isEnabled());
    // Only the exchange window loses its system menu and buttons.
    EXPECT_EQ(bool(principal->DameVista()->DameSubventana()->windowFlags() & Qt::CustomizeWindowHint), c.intercambio);
    principal.reset();
  }
  // Opened from the desktop, the library is saved where it lies, as any library.
  EntornoLibreria::liberaCatalogos();
  abre(dir_ + "escritorio.bdc");
  selecciona("VS");
  cajas.respuestas = {Respuesta::Si};
  ventana()->tvBaseDatosKeyUp(Qt::Key_Delete);
  principal->mnuGuardar->trigger();
  EXPECT_EQ(lee(dir_ + "escritorio.bdc").find("\"VS\""), std::string::npos);
  EXPECT_NE(lee(dir_ + "escritorio.bdc").find("\"VD\""), std::string::npos);
}

// An installed suite's library folder is read-only: both save dialogs start in the
// user's libraries folder, and so do the dialogs that open a library.
TEST_F(KalpVentanas, FileDialogsOfLibrariesStartInTheUsersLibrariesFolder) {
  const fs::path compartida = fs::path(dir_) / "prefijo" / "share" / "brimsel-qyt";
  fs::create_directories(compartida / "librerias");
  std::ofstream(compartida / "config.ini") << "LIB = \"librerias\\\"\r\n";
  std::ofstream(compartida / "librerias" / "BDCATALOGO.BDC") << "$ catalogo\n";
  setenv("XDG_DATA_HOME", (dir_ + "datos").c_str(), 1);
  setenv("BRIMSEL_QYT_INSTALACION", (compartida.string() + "/").c_str(), 1);
  setenv("BRIMSEL_QYT_COMPARTIDA", "1", 1);
  Directorios::Libera();
  Directorios::PonDirectorioPrograma("");
  const std::string usuario = dir_ + "datos/brimsel-qyt/librerias/";
  {
    kalp::TforPrincipal& p = abre("");
    p.mnuNuevo->trigger();
    p.mnuGuardarcomo->trigger();
    selecciona("Materiales y productos");
    ventana()->pmBaseDatosPopup();
    ventana()->pmnuGuardarLibreria->trigger();
    // Opening a library, or loading elements from one, starts there too, with the
    // installed libraries a click away.
    ventana()->pmBaseDatosPopup();
    ventana()->pmCargarLibreria->trigger();
    p.mnuAbrir->trigger();
  }
  principal.reset();
  Directorios::Libera();
  for (const char* v : {"XDG_DATA_HOME", "BRIMSEL_QYT_INSTALACION", "BRIMSEL_QYT_COMPARTIDA"}) unsetenv(v);
  Directorios::PonDirectorioPrograma(dir_);
  ASSERT_EQ(peticiones.size(), 4u);
  for (size_t i = 0; i < peticiones.size(); ++i) {
    SCOPED_TRACE(i);
    const kalp::PeticionFichero& pe = peticiones[i];
    EXPECT_EQ(pe.guardar, i < 2);
    EXPECT_EQ(fs::path(pe.carpeta.toStdString()).lexically_normal(), fs::path(usuario).lexically_normal());
  }
  for (size_t i = 2; i < peticiones.size(); ++i) {
    ASSERT_EQ(peticiones[i].accesos.size(), 2);
    EXPECT_EQ((fs::path(peticiones[i].accesos[1].toStdString()) / "").lexically_normal(),
              (compartida / "librerias" / "").lexically_normal());
  }
  EXPECT_TRUE(fs::is_directory(usuario));
}

TEST_F(KalpVentanas, ClosePrompt) {
  const std::string ruta = intercambio(fixture());
  const std::string original = lee(ruta);
  abre(ruta);
  auto* sub = principal->DameVista()->DameSubventana();
  const std::string pregunta = "¿Desea guardar los cambios?";

  // Cancelar keeps the window and the program.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  cajas.respuestas = {Respuesta::Cancelar};
  EXPECT_FALSE(cierra());
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, pregunta);
  EXPECT_EQ(cajas.mensajes[0].titulo, "Información");
  EXPECT_EQ(cajas.mensajes[0].botones, mensajes::Botones::SiNoCancelar);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_FALSE(principal->DameVista()->PuedeCerrar());

  // Sí with a glazing lacking its solar factor: the glazing message, the window stays.
  cajas.limpia();
  selecciona("Dobles");
  principal->DameVista()->CreaElemento(10);
  cajas.respuestas = {Respuesta::Si};
  EXPECT_FALSE(sub->close());
  ASSERT_EQ(cajas.mensajes.size(), 2u);
  EXPECT_EQ(cajas.mensajes[1].texto,
            "Existen acristalamientos sin el factor solar definido\nPor favor complételos para continuar");
  EXPECT_EQ(lee(ruta), original);

  // Sí to a file that cannot be written: message 0, the changes and the window stay.
  cajas.limpia();
  principal->DameBaseDatos()->BorraElemento(10, principal->DameVista()->DameElementoActual()->nombre);
  selecciona("Dobles");
  principal->DameVista()->PonFichero(dir_ + "no/existe/proj.bdc");
  cajas.respuestas = {Respuesta::Si};
  EXPECT_FALSE(sub->close());
  ASSERT_EQ(cajas.mensajes.size(), 2u);
  EXPECT_EQ(cajas.mensajes[1].texto, "No se puede abrir el fichero: " + dir_ + "no/existe/proj.bdc.\n");
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // No: closes, writes nothing; the program ends.
  cajas.limpia();
  cajas.respuestas = {Respuesta::No};
  EXPECT_TRUE(cierra());
  EXPECT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(lee(ruta), original);
  EXPECT_FALSE(fs::exists(dir_ + "no"));
}

TEST_F(KalpVentanas, SiSavesToTheWindowsFileAndCloses) {
  const std::string ruta = intercambio(fixture());
  abre(ruta);
  selecciona("VS");
  cajas.respuestas = {Respuesta::Si, Respuesta::Si};
  principal->DameVista()->Elimina();
  EXPECT_TRUE(cierra());
  EXPECT_EQ(lee(ruta).rfind("$\r\nCAMBIO = SI\r\n", 0), 0u);
  EXPECT_EQ(lee(ruta).find("\"VS\""), std::string::npos);
}

TEST_F(KalpVentanas, NewDatabaseSavesUnderAChosenNameAndKeepsIt) {
  kalp::TforPrincipal& p = abre("");
  p.mnuNuevoClick();
  EXPECT_EQ(ventana()->windowTitle(), "Base de datos - ");
  EXPECT_EQ(tree()->topLevelItem(0)->text(0), "Proyecto: ");
  EXPECT_TRUE(p.mnuGuardar->isEnabled());
  // "Guardar" without a file asks for one.
  respuestasFichero = {QString::fromStdString(dir_ + "nueva.bdc")};
  p.mnuGuardarClick();
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_TRUE(peticiones[0].guardar);
  EXPECT_EQ(peticiones[0].extension, "bdc");
  EXPECT_EQ(peticiones[0].carpeta.toStdString(), Directorios::DameInstancia()->DameRutaLibreria(""));
  EXPECT_NE(lee(dir_ + "nueva.bdc").find("TEMPLARY = USER"), std::string::npos);
  EXPECT_EQ(ventana()->windowTitle(), "nueva");
  // "Guardar como " then "Guardar": the second save goes to the new name too.
  respuestasFichero = {QString::fromStdString(dir_ + "copia.bdc")};
  p.mnuGuardarcomoClick();
  fs::remove(dir_ + "copia.bdc");
  p.mnuGuardarClick();
  EXPECT_TRUE(fs::exists(dir_ + "copia.bdc"));
  EXPECT_EQ(ventana()->windowTitle(), "copia");
  EXPECT_EQ(tree()->topLevelItem(0)->text(0), "Proyecto: copia");
  EXPECT_TRUE(cajas.mensajes.empty());
}

TEST_F(KalpVentanas, AFileThatIsNotALibraryIsNeverWrittenOver) {
  const std::string xml = dir_ + "otra.xml";
  std::ofstream(xml, std::ios::binary) << "<DATABASE/>";
  kalp::TforPrincipal& p = abre("");
  respuestasFichero = {QString::fromStdString(xml)};
  p.mnuAbrirClick();
  EXPECT_EQ(ventana()->windowTitle(), "otra");
  // "Guardar" asks for a library file; cancelled, nothing is written.
  p.mnuGuardarClick();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_TRUE(peticiones[1].guardar);
  // Closing with changes: "Sí" asks for the file too, and the window closes once saved.
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  respuestasFichero = {QString::fromStdString(dir_ + "desde_xml.bdc")};
  cajas.respuestas = {Respuesta::Si};
  EXPECT_TRUE(cierra());
  EXPECT_EQ(peticiones.size(), 3u);
  EXPECT_NE(lee(dir_ + "desde_xml.bdc").find("$ Final de la base de datos "), std::string::npos);
  EXPECT_EQ(lee(xml), "<DATABASE/>");

  // In exchange mode there is no other file to choose: the XML file is refused.
  principal.reset();
  std::ofstream(xml, std::ios::binary) << kCabecera << "<DATABASE/>";
  const std::string original = lee(xml);
  abre(xml);
  cajas.limpia();
  principal->mnuGuardarClick();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "No se puede abrir el fichero: " + xml + ".\n");
  EXPECT_EQ(lee(xml), original);
}

TEST_F(KalpVentanas, OpeningAnotherFileAsksForTheOpenOneAndNeverMergesThem) {
  const std::string primera = intercambio(fixture(), "primera.bdc");
  std::string texto = fixture();
  texto = texto.substr(0, texto.find("\"C\" = MATERIAL"));  // two materials, nothing else
  const std::string segunda = intercambio(texto, "segunda.bdc");
  kalp::TforPrincipal& p = abre("");
  respuestasFichero = {QString::fromStdString(primera)};
  p.mnuAbrirClick();
  EXPECT_EQ(peticiones.back().filtro.contains("Ficheros BDC"), true);
  EXPECT_EQ(ventana()->windowTitle(), "primera");
  Cambios::DameInstancia()->PonIndicador("Cambios", true);

  // Cancelar at the open window's question: it stays, nothing else opens.
  respuestasFichero = {QString::fromStdString(segunda)};
  cajas.respuestas = {Respuesta::Cancelar};
  p.mnuAbrirClick();
  EXPECT_EQ(p.DameVistas().size(), 1u);
  EXPECT_EQ(ventana()->windowTitle(), "primera");

  // No: the second file opens alone.
  respuestasFichero = {QString::fromStdString(segunda)};
  cajas.respuestas = {Respuesta::No};
  p.mnuAbrirClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p.DameVistas().size(), 2u);
  EXPECT_EQ(p.DameArea()->subWindowList().size(), 1);
  EXPECT_EQ(ventana()->windowTitle(), "segunda");
  EXPECT_EQ(p.DameBaseDatos()->DameMateriales()->NumeroHijos(), 2);
  EXPECT_EQ(p.DameBaseDatos()->DameAcristalamientos()->NumeroHijos(), 0);
  EXPECT_EQ(nodo(tree(), "VD"), nullptr);
}

TEST_F(KalpVentanas, SelectionShowsTheElementsPage) {
  abre(intercambio(fixture()));
  kalp::TforGestorBD* v = ventana();
  struct Caso {
    const char* nodo;
    bool pagina;
    QWidget* familia;
    QWidget* seccion;
  };
  const Caso casos[] = {
      {"Proyecto: proj", false, nullptr, nullptr},
      {"Vidrios", false, nullptr, nullptr},
      {"Dobles", false, nullptr, nullptr},
      {"VD", true, v->tsSemitransparentes, v->tsVidrios},
      {"Ladrillo perforado", true, v->tsOpacos, v->tsMateriales},
      {"F1", true, v->tsOpacos, v->tsCerramientos},
      {"MM", true, v->tsSemitransparentes, v->tsMarcos},
      {"H1", true, v->tsSemitransparentes, v->tsHuecos},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nodo);
    selecciona(c.nodo);
    EXPECT_EQ(v->pcBaseDatos->isVisible(), c.pagina);
    if (!c.pagina) continue;
    EXPECT_EQ(v->pcBaseDatos->currentWidget(), c.familia);
    EXPECT_EQ(static_cast<QStackedWidget*>(c.familia->findChild<QStackedWidget*>())->currentWidget(), c.seccion);
  }
  EXPECT_EQ(v->edNombre[0]->text(), "Ladrillo perforado");
  EXPECT_EQ(v->edGrupo[0]->text(), "Fabricas");
  // The opening's glazing and frame; the glazing page then finds its node.
  selecciona("H2");
  EXPECT_EQ(v->cbAcristalamiento->currentText(), "VD");
  EXPECT_EQ(v->cbMarco->currentText(), "MM");
  // Group icons follow the node's state.
  QTreeWidgetItem* grupo = nodo(tree(), "Dobles");
  grupo->setExpanded(true);
  EXPECT_EQ(grupo->data(0, Qt::UserRole).toInt(), 7);
  grupo->setExpanded(false);
  EXPECT_EQ(grupo->data(0, Qt::UserRole).toInt(), 8);
  EXPECT_EQ(nodo(tree(), "VD")->data(0, Qt::UserRole).toInt(), 12);
}

TEST_F(KalpVentanas, NodeKindsAndThePopupTable) {
  abre(intercambio(fixture()));
  kalp::TforGestorBD* v = ventana();
  struct Caso {
    const char* nodo;
    int tipo;
    std::vector<QAction*> visibles;
  };
  const Caso casos[] = {
      {"Proyecto: proj", 62, {}},
      {"Opacos", 0, {}},
      {"Materiales y productos", 13, {v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuCGMat}},
      {"Cerramientos y particiones interiores", 12,
       {v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuCGCer, v->pmnuImportar}},
      {"Vidrios", 10, {v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuCGVid}},
      {"Marcos", 11, {v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuCGMar}},
      {"Huecos y lucernarios", 16, {v->pmCargarLibreria, v->pmnuGuardarLibreria, v->pmnuCGHue}},
      {"Morteros", 13, {v->pmnuEliminar, v->pmnuMateriales, v->pmnuCambiarGMaterial}},
      {"Fachadas", 12, {v->pmnuEliminar, v->pmnuCerramientos, v->pmnuCambiarGCerramiento}},
      {"Simples", 10, {v->pmnuEliminar, v->pmnuVidrios, v->pmnuCambiarGVidrio}},
      {"PVC", 11, {v->pmnuEliminar, v->pmnuMarcos, v->pmnuCambiarGMarco}},
      {"Ventanas", 16, {v->pmnuEliminar, v->pmnuHuecos, v->pmnuCambiarGHueco}},
      {"MP", 11, {v->pmnuEliminar}},
  };
  EXPECT_EQ(v->lbPorcentajeHue->text(), "%hueco cubierto por el marco");  // after the load
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nodo);
    selecciona(c.nodo);
    EXPECT_EQ(kalp::VistaGestorBD::TipoNodo(tree()->currentItem()), c.tipo);
    v->pmBaseDatosPopup();
    for (QAction* a : v->pmBaseDatos->actions())
      EXPECT_EQ(a->isVisible(), std::find(c.visibles.begin(), c.visibles.end(), a) != c.visibles.end())
          << a->text().toStdString();
  }
}

TEST_F(KalpVentanas, FrameShareCaptionBeforeAndAfterTheFirstConfiguration) {
  kalp::TforPrincipal& p = abre("");
  p.mnuNuevoClick();
  EXPECT_EQ(ventana()->lbPorcentajeHue->text(), "% hueco cubierto por el marco");
  selecciona("Proyecto: ");
  ventana()->pmBaseDatosPopup();
  EXPECT_EQ(ventana()->lbPorcentajeHue->text(), "%hueco cubierto por el marco");
}

TEST_F(KalpVentanas, DeletingGroupsAndElements) {
  const std::string ruta = intercambio(fixture());
  abre(ruta);
  // A group with members is refused; an empty one goes.
  selecciona("Fabricas");
  principal->DameVista()->Elimina();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Información");
  EXPECT_EQ(cajas.mensajes[0].icono, mensajes::Icono::Informacion);
  EXPECT_NE(nodo(tree(), "Fabricas"), nullptr);
  cajas.limpia();
  selecciona("Aislantes");  // its only material is obsolete
  principal->DameVista()->Elimina();
  EXPECT_TRUE(cajas.mensajes.empty());
  EXPECT_EQ(nodo(tree(), "Aislantes"), nullptr);
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  // An element asks first; "No" keeps it, "Sí" deletes it and marks the change.
  selecciona("H1");
  cajas.respuestas = {Respuesta::No};
  principal->DameVista()->Elimina();
  ASSERT_EQ(cajas.mensajes.size(), 1u);
  EXPECT_EQ(cajas.mensajes[0].texto, "¿Realmente desea eliminar  H1? ");
  EXPECT_EQ(cajas.mensajes[0].titulo, "Confirmación");
  EXPECT_EQ(cajas.mensajes[0].botones, mensajes::Botones::SiNo);
  EXPECT_NE(nodo(tree(), "H1"), nullptr);
  cajas.limpia();
  cajas.respuestas = {Respuesta::Si};
  principal->DameVista()->Elimina();
  EXPECT_EQ(nodo(tree(), "H1"), nullptr);
  EXPECT_EQ(principal->DameBaseDatos()->BuscaElemento(16, "H1"), nullptr);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  // The page shown picks the node again: the first opening left.
  EXPECT_EQ(tree()->currentItem()->text(0), "H2");
  // On the glazing page the opening's glazing is the one picked.
  selecciona("VS");
  cajas.limpia();
  cajas.respuestas = {Respuesta::Si};
  principal->DameVista()->Elimina();
  EXPECT_EQ(nodo(tree(), "VS"), nullptr);
  ASSERT_NE(tree()->currentItem(), nullptr);
  EXPECT_EQ(tree()->currentItem()->text(0), "VD");

  // In use (a material of a closure, a frame of an opening, an element marked used): message 59.
  for (const char* usado : {"A", "MM", "H2"}) {
    SCOPED_TRACE(usado);
    cajas.limpia();
    selecciona(usado);
    cajas.respuestas = {Respuesta::Si};
    principal->DameVista()->Elimina();
    ASSERT_EQ(cajas.mensajes.size(), 2u);
    EXPECT_EQ(cajas.mensajes[1].texto, std::string("El elemento ") + usado +
                                           " no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n");
    EXPECT_NE(nodo(tree(), usado), nullptr);
  }
}

TEST_F(KalpVentanas, CreatedElementsGetDistinctNamesAndShow) {
  abre(intercambio(fixture()));
  selecciona("Morteros");
  principal->DameVista()->CreaElemento(13);
  const QString primero = tree()->currentItem()->text(0);
  selecciona("Morteros");
  principal->DameVista()->CreaElemento(13);
  const QString segundo = tree()->currentItem()->text(0);
  EXPECT_TRUE(primero.startsWith("Mat"));
  EXPECT_TRUE(segundo.startsWith("Mat"));
  EXPECT_NE(primero, segundo);
  EXPECT_EQ(tree()->currentItem()->parent()->text(0), "Morteros");
  EXPECT_TRUE(ventana()->pcBaseDatos->isVisible());
  EXPECT_EQ(ventana()->edNombre[0]->text(), segundo);
  EXPECT_EQ(principal->DameBaseDatos()->DameMateriales()->NumeroHijos(), 5);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
}

TEST_F(KalpVentanas, AcceptMarksTheChangeAndThePictureIsChosenFromTheMaterialsFolder) {
  abre(intercambio(fixture()));
  fs::create_directories(dir_ + "imagenes/Materiales");
  std::ofstream(dir_ + "imagenes/Materiales/ladrillo.jpg") << "x";
  selecciona("Ladrillo perforado");
  const QString propia = ventana()->edImagenMat->text();
  respuestasFichero = {QString::fromStdString(dir_ + "imagenes/Materiales/no_existe.jpg")};
  ventana()->btnDibujoMat->click();
  EXPECT_EQ(ventana()->edImagenMat->text(), propia);
  respuestasFichero = {QString::fromStdString(dir_ + "imagenes/Materiales/ladrillo.jpg")};
  ventana()->btnDibujoMat->click();
  EXPECT_EQ(peticiones.back().carpeta.toStdString(), Directorios::DameInstancia()->DameRutaImagenes("Materiales/"));
  EXPECT_EQ(ventana()->edImagenMat->text().toStdString(), dir_ + "imagenes/Materiales/ladrillo.jpg");
  EXPECT_FALSE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  ventana()->btnAceptarMat->click();
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));
  EXPECT_FALSE(ventana()->tsCerramientos->isEnabled());
  EXPECT_TRUE(ventana()->tsMateriales->isEnabled());
  std::string guardada;
  principal->DameBaseDatos()->BuscaElemento(13, "Ladrillo perforado")->DamePropiedad("Imagen", guardada);
  // The material keeps the picture's file name; the folder is the installation's.
  EXPECT_EQ(guardada, "ladrillo.jpg");
  // Another material shows its own picture, not the previous one's.
  selecciona("A");
  std::string deA;
  principal->DameBaseDatos()->BuscaElemento(13, "A")->DamePropiedad("Imagen", deA);
  // A's picture is not in the materials folder: the page shows none.
  EXPECT_FALSE(deA.empty());
  EXPECT_TRUE(ventana()->edImagenMat->text().isEmpty());
}

TEST_F(KalpVentanas, DoorTickFixesThePermeability) {
  abre(intercambio(fixture()));
  selecciona("H1");
  ventana()->ChcPuerta->click();
  EXPECT_FALSE(ventana()->edPermeabilidadHue->isEnabled());
  EXPECT_EQ(ventana()->edPermeabilidadHue->text(), "60");
  ventana()->ChcPuerta->click();
  EXPECT_TRUE(ventana()->edPermeabilidadHue->isEnabled());
}

TEST(KalpAcercade, TitleCreditsAndDefaultButton) {
  kalp::TforAcercade caja;
  EXPECT_EQ(caja.windowTitle(), "Acerca de ...");
  EXPECT_EQ(caja.findChild<QLabel*>("lbTitulo")->text(), "Gestor de Base de Datos ");
  EXPECT_TRUE(caja.btnOK->isDefault());
  EXPECT_EQ(caja.btnOK->text(), "OK");
  caja.show();
  caja.btnOK->click();
  EXPECT_EQ(caja.result(), QDialog::Accepted);
}

}  // namespace
