// The 3D editor's 3D-line and cutting toggles, marking and deleting lines and polylines,
// deleting the current floor from the floor list and loading background plans, driven
// from the form's buttons, keys and menu entries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "EditorPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/Plano.h"
#include "model/Linea.h"
#include "model/ParedExterior.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoliLineas.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/DamePanelVista.h"

using namespace pruebaseditor;
namespace fs = std::filesystem;

namespace {

// Used for floors and spaces alike, so a space given this outline covers its floor completely.
const Vertices kCuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The helpers below dereference this cast unchecked, so the form must already show a VTK panel
// when they are called.
PanelVtk* panel(TFormVisualizacion3D& f) { return dynamic_cast<PanelVtk*>(DamePanelVista(*f.VentanaVisualizacion)); }

// Marked elements are drawn in pure red. Comparing doubles with == holds here because 0 and 1 are
// represented exactly. The actor must still exist; for one that may have been removed use
// enEscena.
bool rojo(TFormVisualizacion3D& f, PanelVista3D::Actor a) {
  double c[3];
  panel(f)->DameActor(a)->GetProperty()->GetColor(c);
  return c[0] == 1 && c[1] == 0 && c[2] == 0;
}

// False in two cases: the panel no longer knows the handle, or it still does but the renderer has
// dropped the actor. That lets it be called with the handle of a deleted element.
bool enEscena(TFormVisualizacion3D& f, PanelVista3D::Actor a) {
  vtkActor* actor = panel(f)->DameActor(a);
  return actor && f.VentanaVisualizacion->GetRenderer()->GetActors()->IsItemPresent(actor);
}

// CreaHijo hands back the new line's name, which is looked up again to get the object. The list
// keeps the line, so callers must not delete it. It is drawn at once because the marking and scene
// checks need its actor.
Linea* linea(TFormVisualizacion3D& f, const std::string& planta, int tipo, float y) {
  bdLineas* l = bdLineas::DameInstancia();
  auto* r = dynamic_cast<Linea*>(l->BuscaPorNombre(l->CreaHijo("Linea", Linea::kTipo)));
  r->OWNERF = planta;
  r->tipoLinea = tipo;
  r->p0 = {0, y, 0};
  r->p1 = {10, y, 0};
  // The line counts as finished; the tool test sets this back to true to imitate one that is half
  // drawn.
  r->enCreacion = false;
  r->Dibuja3D(DamePanelVista(*f.VentanaVisualizacion));
  return r;
}

// Same pattern as linea, in the polyline list. The points and the abierta flag are set before
// Dibuja, so the figure is drawn from its final state.
PoliLinea* poliLinea(TFormVisualizacion3D& f, const std::string& planta, float y) {
  bdPoliLineas* l = bdPoliLineas::DameInstancia();
  auto* p = dynamic_cast<PoliLinea*>(l->BuscaPorNombre(l->CreaHijo("PoliLinea", PoliLinea::kTipo)));
  p->plantaPropietaria = planta;
  p->PonPuntos({{1, y, 0}, {5, y, 0}, {9, y + 1, 0}});
  p->abierta = false;
  p->Dibuja(DamePanelVista(*f.VentanaVisualizacion));
  return p;
}

// The line, polyline and plan lists are singletons that outlive a test, so what one test leaves in
// them would upset the counts of the next. The destructor empties them, and as it runs before the
// one of Editor, the inherited members are still alive at that moment.
struct Corte : Editor {
  explicit Corte(const std::string& nombre) : Editor(nombre) {
    Linea::Registra();
    Defectos::DameInstancia()->Inicializa();
  }
  ~Corte() {
    // Existente may give null, as a test need not have created any polyline.
    if (bdPoliLineas* p = bdPoliLineas::Existente()) p->Libera();
    bdLineas::DameInstancia()->Libera();
    bdPlanos::Destruye();
  }
  // Null when nothing has been recorded, hence the ASSERT_NE before the first use in several
  // places. The pointer goes into the recorder's own container: read it before the recorder is
  // cleared or gets another message.
  const mensajes::Mensaje* ultimo() { return grabador().mensajes.empty() ? nullptr : &grabador().mensajes.back(); }
};

}  // namespace

TEST(CorteVista3D, HerramientasDeLinea3DYDeCorte) {
  Corte v("corte_herramientas");
  TFormVisualizacion3D& f = *v.forma;
  // Both tools are on as the user finds the view.
  for (QToolButton* b : {f.btnHacha, f.btnLineaCumbre})
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
  // Without a current floor the cut does not start, though the project is marked.
  Cambios::DameInstancia()->PonIndicador("Cambios", false);
  f.btnHacha->click();
  ASSERT_NE(v.ultimo(), nullptr);
  EXPECT_EQ(v.ultimo()->texto, "Debe seleccionar una planta antes de crear Líneas Auxiliares");
  EXPECT_EQ(v.ultimo()->titulo, "Error");
  EXPECT_FALSE(f.btnHacha->isChecked());
  EXPECT_FALSE(f.ModoDividir);
  // The indicator was set to false just before the click, so only the refused click can have
  // raised it.
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  v.planta("P1", 0, kCuadrado);
  f.NombrePlantaActual = "P1";
  f.btnLineaCumbre->click();
  EXPECT_TRUE(f.ModoLinea3D && f.btnLineaCumbre->isChecked());
  EXPECT_TRUE(f.PanelEstado0->text().startsWith("Creando Linea Auxiliar 3D."));
  // The cut releases the 3D line.
  f.btnHacha->click();
  EXPECT_TRUE(f.ModoDividir && f.btnHacha->isChecked());
  EXPECT_FALSE(f.ModoLinea3D || f.btnLineaCumbre->isChecked());
  EXPECT_EQ(f.PanelEstado0->text().toStdString(),
            "Dividiendo Espacios. Pulse el botón izquierdo del ratón para añadir vértices "
            "a la línea de división");
  f.btnHacha->click();
  EXPECT_FALSE(f.ModoDividir || f.btnHacha->isChecked());
  // An idle status panel holds one blank, not an empty text.
  EXPECT_EQ(f.PanelEstado0->text(), " ");

  // While a floor is being drawn both refuse.
  f.btnCrearPlanta->setChecked(true);
  for (QToolButton* b : {f.btnHacha, f.btnLineaCumbre}) {
    // Cleared for each button; otherwise the second one could pass on the message left by the
    // first.
    v.grabador().limpia();
    b->click();
    ASSERT_NE(v.ultimo(), nullptr);
    EXPECT_EQ(v.ultimo()->titulo, "Información");
    EXPECT_FALSE(b->isChecked());
  }
  f.btnCrearPlanta->setChecked(false);

  // A 3D line under construction: No keeps it and the tool, Yes removes it and ends the tool.
  f.btnLineaCumbre->click();
  // This and PrimerPuntoLinea put the form in the state of a line whose first point is placed,
  // without any mouse events in the view.
  linea(f, "P1", 1, 5)->enCreacion = true;
  f.PrimerPuntoLinea = true;
  v.grabador().respuestas = {mensajes::Respuesta::No};
  // A click flips a checkable button before its handler runs, so after a No the form has to check
  // it again.
  f.btnLineaCumbre->click();
  EXPECT_TRUE(f.btnLineaCumbre->isChecked() && f.ModoLinea3D);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  v.grabador().respuestas = {mensajes::Respuesta::Si};
  f.btnLineaCumbre->click();
  EXPECT_FALSE(f.btnLineaCumbre->isChecked() || f.ModoLinea3D);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 0);
}

TEST(CorteVista3D, MarcarYEliminarLineasYPoliLineas) {
  Corte v("corte_marcar");
  TFormVisualizacion3D& f = *v.forma;
  Linea* l0 = linea(f, "P1", 0, 1);
  Linea* l1 = linea(f, "P1", 1, 2);
  Linea* otra = linea(f, "P1", 0, 3);
  // otra is marked first so that marking l0 also has to take the red off it. l1 must turn red
  // along with l0, though it is not the one passed.
  f.MarcarLinea(otra);
  f.MarcarLinea(l0);
  EXPECT_TRUE(rojo(f, l0->actor));
  EXPECT_TRUE(rojo(f, l1->actor));
  EXPECT_FALSE(rojo(f, otra->actor));

  // The handle is copied because l0 cannot be used once it is deleted.
  const PanelVista3D::Actor actor = l0->actor;
  v.grabador().respuestas = {mensajes::Respuesta::No};
  f.EliminarLinea(l0);
  EXPECT_EQ(v.ultimo()->texto, "¿Está seguro de que desea eliminar la  " + l0->DameNombre() + "?");
  EXPECT_EQ(v.ultimo()->titulo, "Confirmación");
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 3);
  // The single scripted No was spent on the first call. This one has no scripted answer and goes
  // through, taking the count from 3 to 2.
  f.EliminarLinea(l0);
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 2);
  EXPECT_FALSE(enEscena(f, actor));

  // The polylines under the pointer get an entry of their own in the element menu.
  PoliLinea* a = poliLinea(f, "P1", 4);
  PoliLinea* b = poliLinea(f, "P1", 6);
  vtkNew<vtkActorCollection> tocados;
  // Only the actor of b is handed over, so the result must be 1 and a must get no entry.
  tocados->AddItem(panel(f)->DameActor(b->actor));
  f.PopupMenu2->clear();
  EXPECT_EQ(f.AnadePoliLineasMenu(tocados.Get()), 1);
  // value(0) gives null on an empty list, which the next check catches.
  QMenu* entrada = f.PopupMenu2->findChildren<QMenu*>().value(0);
  ASSERT_NE(entrada, nullptr);
  EXPECT_EQ(entrada->title().toStdString(), b->DameNombre());
  // With a marked beforehand, emitting aboutToShow has to move the mark to b. The signal stands
  // for opening the submenu, so no popup is shown.
  f.MarcarPoliLinea(a);
  emit entrada->aboutToShow();
  EXPECT_TRUE(rojo(f, b->actor));
  EXPECT_FALSE(rojo(f, a->actor));
  // Handle and name are saved now because triggering the action deletes b.
  const PanelVista3D::Actor figura = b->actor;
  const std::string nombre = b->DameNombre();
  ASSERT_EQ(entrada->actions().size(), 1);
  entrada->actions()[0]->trigger();
  EXPECT_EQ(v.ultimo()->texto, "¿Está seguro de que desea eliminar la  " + nombre + "?");
  EXPECT_EQ(bdPoliLineas::DameInstancia()->NumeroHijos(), 1);
  EXPECT_FALSE(enEscena(f, figura));
}

// Delete on the floor list: the floor below cannot go first; the top one, then the lowest,
// can; what belongs to other floors stays.
TEST(CorteVista3D, EliminarPlantaActual) {
  Corte v("corte_planta");
  TFormVisualizacion3D& f = *v.forma;
  Planta* p1 = v.planta("P1", 0, kCuadrado);
  v.planta("P2", 3, kCuadrado, "P1");
  Espacio* s1 = v.espacio(p1, "S1", kCuadrado);
  auto* muro = v.obra.elemento<ParedExterior>(s1, "S1_M1", "ESPCO-V1");
  muro->PonPropiedad("Poligono", std::string("Ninguno"));
  // P2's space shares its outline with S1: it survives P1.
  Espacio* s2 = v.espacio(dynamic_cast<Planta*>(v.obra.edificio.BuscaPorNombre("P2")), "S2", kCuadrado);
  // Both spaces now name S1P. Deleting P2 must leave that outline, as S1 still uses it; deleting
  // P1 afterwards removes it.
  s2->PonPropiedad("Poligono", std::string("S1P"));
  for (const char* n : {"P1", "P2"}) f.cbListaPlantas->addItem(n);
  Linea* l1 = linea(f, "P1", 0, 1);
  (void)l1;
  // Each floor owns one line and one polyline, so the counts must go from 2 to 1 to 0 as the
  // floors are deleted.
  linea(f, "P2", 0, 2);
  poliLinea(f, "P1", 4);
  PoliLinea* q2 = poliLinea(f, "P2", 6);

  // Makes a floor current, shows it in the list, or mostrada if the two should differ, and presses
  // the key there. The recorder is cleared after the selection, so message 0 is the first one
  // caused by the key. Answers scripted before the call must still apply to it.
  auto tecla = [&](const std::string& actual, Qt::Key k, const char* mostrada = nullptr) {
    f.NombrePlantaActual = actual;
    f.cbListaPlantas->setCurrentText(QString::fromStdString(mostrada ? mostrada : actual));
    v.grabador().limpia();
    QTest::keyClick(f.cbListaPlantas, k);
  };
  tecla("P1", Qt::Key_Delete);
  ASSERT_EQ(v.grabador().mensajes.size(), 2u);
  // The refusal is the second message; deleting P2 further down shows the confirmation as message
  // 0.
  EXPECT_EQ(v.grabador().mensajes[1].texto,
            "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antesP2");
  EXPECT_NE(v.obra.edificio.BuscaPorNombre("P1"), nullptr);

  // Other keys, and Delete while a floor is drawn, keep the floor list on the current one.
  tecla("P2", Qt::Key_1, "P1");
  // The list was showing P1 when the key arrived, so it has been put back on the current floor.
  EXPECT_EQ(f.cbListaPlantas->currentText(), "P2");
  EXPECT_NE(v.obra.edificio.BuscaPorNombre("P2"), nullptr);
  f.ModoPlanta = true;
  tecla("P2", Qt::Key_Delete);
  // No message at all: the deletion stops before asking for confirmation.
  EXPECT_TRUE(v.grabador().mensajes.empty());
  f.ModoPlanta = false;
  v.grabador().respuestas = {mensajes::Respuesta::No};
  tecla("P2", Qt::Key_Delete);
  EXPECT_NE(v.obra.edificio.BuscaPorNombre("P2"), nullptr);

  tecla("P2", Qt::Key_Delete);
  EXPECT_EQ(v.grabador().mensajes.at(0).texto, "¿Está seguro de que desea eliminar la planta P2?");
  EXPECT_EQ(v.obra.edificio.BuscaPorNombre("P2"), nullptr);
  // The remaining floor becomes the current one.
  EXPECT_EQ(f.NombrePlantaActual, "P1");
  EXPECT_EQ(f.cbListaPlantas->count(), 1);
  EXPECT_TRUE(pruebasedificio::Entorno::hayPoligono("S1P"));
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 1);
  ASSERT_EQ(bdPoliLineas::DameInstancia()->NumeroHijos(), 1);
  EXPECT_EQ(bdPoliLineas::DameInstancia()->DamePoliLineas()[0]->plantaPropietaria, "P1");
  (void)q2;

  // The same key was refused for P1 at the start; with P2 gone no floor rests on it any more.
  tecla("P1", Qt::Key_Delete);
  EXPECT_EQ(v.obra.edificio.NumeroHijos(), 0);
  EXPECT_FALSE(pruebasedificio::Entorno::hayPoligono("S1P"));
  EXPECT_EQ(f.cbListaPlantas->count(), 0);
  EXPECT_EQ(f.NombrePlantaActual, "");
  EXPECT_EQ(f.NombreEspacioActual, "");
  EXPECT_EQ(bdLineas::DameInstancia()->NumeroHijos(), 0);
  EXPECT_EQ(bdPoliLineas::DameInstancia()->NumeroHijos(), 0);

  tecla("", Qt::Key_Delete);
  EXPECT_EQ(v.ultimo()->texto, "No hay planta seleccionada");
}

TEST(CorteVista3D, CargaPlano) {
  Corte v("corte_planos");
  TFormVisualizacion3D& f = *v.forma;
  // File names are appended directly to this path, so it must end in a separator.
  const std::string dir = Directorios::DameInstancia()->DameRutaPlanos("");
  fs::create_directories(dir);
  // Writes a white 64 x 32 bitmap of 24 bits per pixel, well over the 8 bits the loader asks for,
  // and returns its full path.
  auto bitmap = [&](const std::string& nombre) {
    QImage imagen(64, 32, QImage::Format_RGB888);
    imagen.fill(qRgb(255, 255, 255));
    EXPECT_TRUE(imagen.save(QString::fromStdString(dir + nombre), "BMP"));
    return dir + nombre;
  };
  std::string fichero;
  int filtro = 2;
  // Replaces the file dialog. It captures by reference, so assigning fichero or filtro later
  // changes what the next CargaPlano picks; returning true means the choice was accepted.
  f.EligePlano = [&](std::string& elegido, int& indice) {
    elegido = fichero;
    indice = filtro;
    return true;
  };
  Plano::Registra();
  bdPlanos* planos = bdPlanos::DameInstancia();

  // A missing bitmap and a 4-bit one (a 16 x 16 header with its palette): the loader's
  // message, no plan, the default cursor.
  std::string cuatro(118 + 16 * 8, '\0');
  // Writes the value low byte first, as BMP headers require: the size 246 (0xF6) becomes F6 00 00
  // 00 in bytes 2 to 5.
  auto pon32 = [&](size_t i, uint32_t valor) {
    for (int b = 0; b < 4; ++b) cuatro[i + b] = static_cast<char>((valor >> (8 * b)) & 0xFF);
  };
  cuatro[0] = 'B';
  cuatro[1] = 'M';
  pon32(2, static_cast<uint32_t>(cuatro.size()));
  // The pixels start after 14 bytes of file header, 40 of info header and 16 palette entries of 4
  // bytes: 118. A row of 16 pixels at 4 bits takes 8 bytes, so 16 rows add 128 and the file has
  // 246.
  pon32(10, 118);
  pon32(14, 40);
  pon32(18, 16);
  pon32(22, 16);
  // Planes and bit depth are 16-bit fields; the low byte is enough because the string starts
  // filled with zeros.
  cuatro[26] = 1;
  cuatro[28] = 4;
  // Binary mode keeps the bytes untouched, and the temporary stream closes the file at the end of
  // the statement, before it is loaded.
  std::ofstream(dir + "cuatro.bmp", std::ios::binary) << cuatro;
  for (const auto& [nombre, mensaje] :
       {std::pair{"falta.bmp", "El fichero del plano no existe"},
        std::pair{"cuatro.bmp", "La profundidad de color del dibujo debe ser al menos de 8 bits"}}) {
    fichero = dir + nombre;
    v.grabador().limpia();
    f.CargaPlano();
    ASSERT_NE(v.ultimo(), nullptr) << nombre;
    EXPECT_EQ(v.ultimo()->texto, mensaje);
    EXPECT_EQ(planos->NumeroHijos(), 0) << nombre;
    EXPECT_FALSE(f.PlanoCargado) << nombre;
    EXPECT_EQ(f.NombrePlanoActual, "") << nombre;
    // Null means that every override cursor set during the load was restored, on the failing path
    // too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << nombre;
  }

  // The first bitmap starts the calibration.
  fichero = bitmap("a.bmp");
  f.CargaPlano();
  ASSERT_EQ(planos->NumeroHijos(), 1);
  EXPECT_TRUE(f.PlanoCargado);
  EXPECT_EQ(f.NombrePlanoActual, planos->DameHijo(0)->DameNombre());
  EXPECT_EQ(dynamic_cast<Plano*>(planos->DameHijo(0))->tipoPlano, 0);
  EXPECT_TRUE(f.ModoCalibracion);
  ASSERT_NE(v.ultimo(), nullptr);
  EXPECT_EQ(v.ultimo()->texto, "Haga click sobre dos puntos, e indique la distancia real entre ellos.\n");
  // One loaded once a plan is calibrated does not, and has a name of its own.
  f.ModoCalibracion = false;
  // Set by hand in place of a finished calibration; together with the cleared mode it lets the
  // next load show that calibration is not started again.
  planos->primerPlano = planos->DameHijo(0);
  fichero = bitmap("b.bmp");
  f.CargaPlano();
  ASSERT_EQ(planos->NumeroHijos(), 2);
  EXPECT_FALSE(f.ModoCalibracion);
  EXPECT_NE(planos->DameHijo(1)->DameNombre(), planos->DameHijo(0)->DameNombre());
  // rfind with position 0 only matches at the start, so this is a prefix test.
  EXPECT_EQ(planos->DameHijo(1)->DameNombre().rfind("Plano", 0), 0u);

  // A drawing in millimetres: kind 1, its unit, scale 1, no calibration.
  planos->primerPlano = nullptr;
  // A value other than 1, so that the later check proves the load resets it.
  f.FactorCalibracion = 3.0f;
  fichero = dir + "casa.dxf";
  // The drawing of the plan editor's tests.
  const fs::path pruebas = fs::path(SUITE_TEST_FIXTURES).parent_path().parent_path().parent_path();
  fs::copy_file(pruebas / "editors" / "ui" / "fixtures" / "casa.dxf", fichero, fs::copy_options::overwrite_existing);
  filtro = 1;
  // Replaces the unit question: 0.001 is a millimetre in metres. It must end up in the plan's
  // unidad while the calibration factor stays at 1. The layer choice after it leaves the list as
  // it comes.
  f.PideUnidadDXF = [] { return 0.001f; };
  f.EligeCapasDXF = [](std::vector<std::string>&) {};
  f.CargaPlano();
  ASSERT_EQ(planos->NumeroHijos(), 3);
  auto* dxf = dynamic_cast<Plano*>(planos->DameHijo(2));
  EXPECT_EQ(dxf->tipoPlano, 1);
  EXPECT_FLOAT_EQ(dxf->unidad, 0.001f);
  EXPECT_EQ(dxf->fichero, fichero);
  EXPECT_FLOAT_EQ(f.FactorCalibracion, 1.0f);
  EXPECT_FALSE(f.ModoCalibracion);
  EXPECT_EQ(f.NombrePlanoActual, dxf->DameNombre());

  // A cancelled choice changes nothing.
  f.EligePlano = [](std::string&, int&) { return false; };
  f.CargaPlano();
  EXPECT_EQ(planos->NumeroHijos(), 3);
}
