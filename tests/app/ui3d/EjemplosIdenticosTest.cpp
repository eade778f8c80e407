// Every bundled example opened in the program's own window (the 3D view built in, as
// main() starts it) and saved with "Guardar" without an edit is the same file byte for
// byte: what the program derives on opening and saving is already what the file holds.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "AplicacionPrueba.h"
#include "EjemploEnVentana.h"
#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"

namespace fs = std::filesystem;

namespace {

// The first line where two texts differ, for the failure message.
std::string primeraDiferencia(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t inicio = a.rfind('\n', i == 0 ? 0 : i - 1);
  const size_t desde = inicio == std::string::npos ? 0 : inicio + 1;
  auto linea = [desde](const std::string& s) { return s.substr(desde, s.find('\n', desde) - desde); };
  return "line " + std::to_string(std::count(a.begin(), a.begin() + desde, '\n') + 1) + ": \"" + linea(a) +
         "\" became \"" + linea(b) + "\"";
}

// Any dialog "Guardar" brings up is answered as a user keeping the file's own name
// would: the save dialog accepted on the proposed name, an overwrite question with Yes.
void aceptaDialogos(const std::string& ruta, std::shared_ptr<bool> activo) {
  QTimer::singleShot(20, [ruta, activo] {
    if (!*activo) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
      if (auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit"))
        nombre->setText(QString::fromStdString(ruta));
      if (auto* lista = dialogo->findChild<QListView*>("listView")) lista->selectionModel()->clear();
      QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
    } else if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* si = caja->button(QMessageBox::Yes)) si->click();
      else ADD_FAILURE() << "unexpected message on saving: " << caja->text().toStdString();
    }
    aceptaDialogos(ruta, activo);
  });
}

// Every project file of the examples folder, each its own test (and under ctest its own
// process: a program's start never sees another example's state).
std::vector<std::string> ejemplos() {
  std::vector<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(SUITE_EXAMPLES_DIR))
    if (e.is_regular_file() && e.path().extension() == ".cte") v.push_back(e.path().string());
  std::sort(v.begin(), v.end());
  return v;
}

class EjemplosIdenticos : public EntornoPrograma, public ::testing::WithParamInterface<std::string> {};

TEST(EjemplosBundled, HayEjemplos) { EXPECT_GE(ejemplos().size(), 2u) << "the examples are missing from " << SUITE_EXAMPLES_DIR; }

TEST_P(EjemplosIdenticos, AbrirYGuardarSinCambiosDejaElFicheroIgual) {
  aplicacion();
  const fs::path ejemplo(GetParam());
  instala(0, 0);
  const std::string carpeta = dir_ + ejemplo.parent_path().filename().string() + "/";
  fs::create_directories(carpeta);
  const std::string ruta = carpeta + ejemplo.filename().string();
  fs::copy_file(ejemplo, ruta, fs::copy_options::overwrite_existing);
  const std::string original = prueba::lee(ejemplo.string());
  {
    EjemploEnVentana ejemplo;
    TforVentanaPrincipal& v = ejemplo.v;
    ASSERT_TRUE(ejemplo.Abre(ruta, 900, 700));
    QApplication::processEvents();
    auto activo = std::make_shared<bool>(true);
    aceptaDialogos(ruta, activo);
    ASSERT_TRUE(pulsa(v.Boton("btnGuardar")));
    *activo = false;
  }
  const std::string guardado = prueba::lee(ruta);
  EXPECT_TRUE(guardado == original) << primeraDiferencia(original, guardado);
}

INSTANTIATE_TEST_SUITE_P(Cada, EjemplosIdenticos, ::testing::ValuesIn(ejemplos()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           return fs::path(i.param).stem().string();
                         });

}  // namespace
