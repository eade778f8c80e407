// The roof element dialog and the roof definition window, driven through their widgets
// and a VTK panel (run under an X server).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "BarrasPrueba.h"
#include "../../EntornoEdificio.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/FabricaHijos.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/ui/PanelCubiertasVTK.h"
#include "model/ui/PanelVtk.h"
#include "model/ui/vistas/TforVentanaMuroCubierta.h"
#include "model/ui/vistas/TforVentanaVisualizacionCubiertas.h"
#include "model/ui/vistas/VistaMuroCubierta.h"
#include "platform/Mensajes.h"

using namespace pruebasedificio;

namespace {

// A floor "P1" at level 0 (space height 3) with the spaces S1 (0..10 x 0..10) and S2
// (10..20 x 0..10), which share the corners (10, 0) and (10, 10).
struct Casa {
  // Members are built in this order and destroyed in reverse, so the environment exists before the
  // building and is still there when the building goes.
  Entorno entorno;
  EscenaGrabadora escena;
  Edificio edificio{"Edificio"};
  PlantaDoble* planta;
  explicit Casa(const std::string& nombre) : entorno(nombre) {
    FabricaHijos::reiniciaContadores();
    MuroCubierta::Registra();
    Ventana::Registra();
    Defectos::DameInstancia()->Inicializa();
    // Set after Inicializa, which loads the defaults. ThreeCornersOfOneSpaceMakeARoofElement
    // expects a newly picked element to carry this name as its construction.
    Defectos::DameInstancia()->CUConstruccion = "CubiertaPorDefecto";
    Entorno::poligono("PlantaP", {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    planta = new PlantaDoble("P1");
    planta->textos["Poligono"] = "PlantaP";
    planta->reales["Z"] = 0.0f;
    planta->reales["AlturaEspacios"] = 3.0f;
    edificio.AnadeHijo(planta);
    // The dialog tests choose these entries by their text in the combo boxes: C2 as a
    // construction, H1 and H2 as the opening of a window.
    for (const char* n : {"C1", "C2"}) bdCerramientos::DameLista(3)->CreaHijoConNombre(n, 12, false);
    for (const char* n : {"H1", "H2"}) bdHuecos::DameLista(3)->CreaHijoConNombre(n, 16, false);
    Cambios::DameInstancia()->Inicializa();
  }
  // The lists, the edition and the defaults are shared by the whole test process and would carry
  // over into the next test. The edition goes back to Brimsel because one test switches it. This
  // body runs before the members are destroyed, so the building still exists while the lists are
  // emptied.
  ~Casa() {
    bdLineas::DameInstancia()->Libera();
    if (auto* c = bdCerramientos::Registrada(3)) c->Libera();
    if (auto* h = bdHuecos::Registrada(3)) h->Libera();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Defectos::Libera();
  }
  // The space refers to its outline by name, so the polygon is registered first: "S1" gets the
  // polygon "S1P". The number of points is not checked, and OpeningStopsAtASpaceOfTwoPoints relies
  // on that to make a space with only two.
  Espacio* espacio(const std::string& nombre, const std::vector<std::pair<double, double>>& contorno) {
    Entorno::poligono(nombre + "P", contorno);
    auto* s = new Espacio(nombre);
    s->PonPropiedad("Poligono", nombre + "P");
    s->PonPropiedad("Altura", "3");
    planta->AnadeHijo(s);
    return s;
  }
  // A roof element of the space over the points, its plane and geometry computed.
  MuroCubierta* cubierta(Espacio* e, const std::string& nombre, const std::vector<Punto3D>& p) {
    auto* c = new MuroCubierta(nombre);
    e->AnadeHijo(c);
    c->ElEspacio = e->nombre;
    c->LaPlanta = planta;
    c->puntos = p;
    // The points are assigned directly, so the count kept beside them has to be set by hand to
    // match. Both must be in place before the three calculations below, which run in the order
    // plane and polygon, orientation, geometry.
    c->nVertices = static_cast<int>(p.size());
    c->CalculaPlanoYPoligono();
    c->CalculaAzimutInclinacion();
    c->CalculaGeometria();
    return c;
  }
  // The window is attached to its roof element before its properties are set. Only X varies
  // between the tests, which lets them recognise a window by the X shown in its row.
  static Ventana* ventana(MuroCubierta* c, const std::string& nombre, const char* x) {
    auto* v = new Ventana(nombre);
    c->AnadeHijo(v);
    v->PonPropiedad("Hueco", "H1");
    v->PonPropiedad("X", x);
    v->PonPropiedad("Y", "1");
    v->PonPropiedad("Altura", "1");
    v->PonPropiedad("Anchura", "2");
    return v;
  }
};

// A cell that was never filled has no item, and that reads as "" just like an empty text. Row 0
// holds the headings, so window n is looked up in row n.
std::string celda(QTableWidget* g, int f, int c) { return g->item(f, c) ? g->item(f, c)->text().toStdString() : ""; }

std::string texto(ObjetoBase* o, const char* clave) {
  std::string v;
  o->DamePropiedad(clave, v);
  return v;
}

// The assertion on a null actor leaves only this helper and not the calling test, but it does keep
// the lines below from using the null pointer. The text in que tells which of several calls
// failed.
void esperaColor(vtkActor* a, double r, double g, double b, const std::string& que) {
  ASSERT_NE(a, nullptr) << que;
  double c[3];
  a->GetProperty()->GetColor(c);
  EXPECT_DOUBLE_EQ(c[0], r) << que;
  EXPECT_DOUBLE_EQ(c[1], g) << que;
  EXPECT_DOUBLE_EQ(c[2], b) << que;
}

void esperaVector(const double* v, double x, double y, double z, const std::string& que) {
  EXPECT_NEAR(v[0], x, 1e-6) << que;
  EXPECT_NEAR(v[1], y, 1e-6) << que;
  EXPECT_NEAR(v[2], z, 1e-6) << que;
}

// The outline of S1 raised to z = 3, the space height over a floor at level 0. The corners run
// anticlockwise seen from above, so the normal points up.
const std::vector<Punto3D> kPlana = {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};

}  // namespace

// ---------------------------------------------------------------- roof element dialog

TEST(VistaMuroCubierta, GridShowsTheWindowsUnderTheirHeadings) {
  Casa casa("vmc-rejilla");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  MuroCubierta* c = casa.cubierta(s1, "S1C1", kPlana);
  Casa::ventana(c, "S1C1_V1", "1");
  Casa::ventana(c, "S1C1_V2", "4.5");
  VistaMuroCubierta vista(c);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Cubierta"));
  QTableWidget* g = f.sgHuecos;
  const std::vector<std::string> cabecera = {"", "Hueco", "X (m)", "Y (m)", "Alto", "Ancho", "Retranqueo"};
  for (int col = 0; col < 7; ++col) {
    EXPECT_EQ(celda(g, 0, col), cabecera[size_t(col)]);
    EXPECT_EQ(g->item(0, col)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
  EXPECT_EQ(celda(g, 1, 0), "1");
  EXPECT_EQ(celda(g, 1, 1), "H1");
  EXPECT_EQ(celda(g, 2, 0), "2");
  EXPECT_EQ(celda(g, 2, 2), "4.50");
  EXPECT_EQ(g->item(2, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(g->item(2, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(celda(g, 3, 0), "");
  // The heading counts as one of these rows, which leaves rows 1 to 49 for windows. The test with
  // fifty windows needs one row more.
  EXPECT_EQ(g->rowCount(), 50);
  // Qt reports a child as not visible while its form is hidden. Without this call the checks for
  // visible controls would fail and those for hidden ones would pass without proving anything.
  f.show();
  EXPECT_TRUE(g->isVisible());
  EXPECT_TRUE(f.btnAnadir->isVisible());
  EXPECT_FALSE(f.cbTipoParamento->isVisible());
  f.grab().save(QString::fromStdString((std::filesystem::path(SUITE_TEST_WORK) / "cubierta.png").string()));
  f.btnAceptar->click();
}

TEST(VistaMuroCubierta, ACeilingShowsNoWindowCommandsAndEditionsHideTheirControls) {
  Casa casa("vmc-techo");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // The points are the same as those of S1C further down; the two elements are built alike apart
  // from their names.
  MuroCubierta* techo = casa.cubierta(s1, "S1_Techo", kPlana);
  {
    VistaMuroCubierta vista(techo);
    vista.CargaDatos();
    auto& f = *vista.DameFormulario();
    f.show();
    for (QWidget* w : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.edY, f.edAlto, f.edAncho,
                                                      f.btnHueco, f.btnAnadir, f.btnCambiar, f.btnEliminar})
      EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.cbCerramiento->isVisible());
    EXPECT_TRUE(f.edRetran->isVisible());
    EXPECT_TRUE(f.VentanaRep->isVisible());
    f.btnCancelar->click();
  }
  MuroCubierta* c = casa.cubierta(s1, "S1C", kPlana);
  // The edition is switched before the dialog is built, so the whole set-up of the dialog runs
  // under it. Each dialog also lives in its own block and is gone before the next switch.
  Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
  {
    VistaMuroCubierta vista(c);
    vista.CargaDatos();
    vista.DameFormulario()->show();
    EXPECT_FALSE(vista.DameFormulario()->btnAceptar->isVisible());
    EXPECT_TRUE(vista.DameFormulario()->cbCerramiento->isVisible());
    vista.DameFormulario()->btnCancelar->click();
  }
  Version::DameInstancia()->PonVersion(Version::Duskarel);
  {
    VistaMuroCubierta vista(c);
    vista.CargaDatos();
    vista.DameFormulario()->show();
    EXPECT_FALSE(vista.DameFormulario()->cbCerramiento->isVisible());
    EXPECT_FALSE(vista.DameFormulario()->lbCerramiento->isVisible());
    EXPECT_TRUE(vista.DameFormulario()->btnAceptar->isVisible());
    vista.DameFormulario()->btnCancelar->click();
  }
}

TEST(VistaMuroCubierta, CancelUndoesAdditionsAndChangesButNotDeletions) {
  Casa casa("vmc-cancela");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  MuroCubierta* c = casa.cubierta(s1, "S1C1", kPlana);
  Casa::ventana(c, "S1C1_V1", "1");
  Casa::ventana(c, "S1C1_V2", "4");
  for (bool porBarraTitulo : {false, true}) {
    SCOPED_TRACE(porBarraTitulo ? "title bar" : "Cancelar");
    // The second pass needs the same three windows as the first, whatever the first left behind.
    // QuitaHijo only detaches the child, so it is deleted here; index 0 is taken each time because
    // the remaining children move down.
    while (c->NumeroHijos() > 0) {
      ObjetoBase* h = c->DameHijo(0);
      c->QuitaHijo(h);
      delete h;
    }
    Casa::ventana(c, "S1C1_V1", "1");
    Casa::ventana(c, "S1C1_V2", "4");
    Casa::ventana(c, "S1C1_V3", "7");
    VistaMuroCubierta vista(c);
    vista.CargaDatos();
    auto& f = *vista.DameFormulario();
    f.show();
    // Delete the first, change what is now the second (was V3), add two.
    f.sgHuecos->setCurrentCell(1, 0);
    f.btnEliminar->click();
    EXPECT_EQ(vista.DameNumeroHuecos(), 2);
    // The rows close up after the deletion: V2 moves to row 1 and V3, with X 7, to row 2. The
    // numbers in column 0 are renewed and the old row 3 is blanked.
    EXPECT_EQ(celda(f.sgHuecos, 1, 0), "1");
    EXPECT_EQ(celda(f.sgHuecos, 2, 2), "7.00");
    EXPECT_EQ(celda(f.sgHuecos, 3, 0), "");
    // Making a row current copies its values into the edit fields. That has to happen before the
    // change, since btnCambiar writes the fields back to the current row.
    f.sgHuecos->setCurrentCell(2, 0);
    EXPECT_EQ(f.edX->text(), QStringLiteral("7.00"));
    f.edX->setText(QStringLiteral("8.25"));
    f.btnCambiar->click();
    EXPECT_EQ(celda(f.sgHuecos, 2, 2), "8.25");
    // The change reaches the window in the model at once, before anything is accepted. Cancelling
    // therefore has to put the old X, 7, back.
    EXPECT_FLOAT_EQ(static_cast<Ventana*>(c->BuscaPorNombre("S1C1_V3"))->X, 8.25f);
    f.cbHuecos->setCurrentText(QStringLiteral("H2"));
    f.edX->setText(QStringLiteral("1"));
    f.edAlto->setText(QStringLiteral("2000"));  // refused: 0
    f.btnAnadir->click();
    f.btnAnadir->click();
    EXPECT_EQ(vista.DameNumeroHuecos(), 4);
    EXPECT_EQ(celda(f.sgHuecos, 3, 4), "0.00");
    EXPECT_EQ(celda(f.sgHuecos, 3, 1), "H2");
    ASSERT_EQ(c->NumeroHijos(), 4);
    // Two windows were left, so the first new one goes to row 3 and would be called S1C1_V3, a
    // name that the window now in row 2 still has. Searching backwards from position 0 can match
    // only at the start, so this is a test of the prefix.
    EXPECT_EQ(c->DameHijo(2)->nombre.rfind("S1C1_V3", 0), 0u) << "named after row 3, made unique";
    EXPECT_NE(c->DameHijo(2)->nombre, "S1C1_V3");
    EXPECT_TRUE(static_cast<Ventana*>(c->DameHijo(3))->Temporal);

    // Closing from the title bar has to undo as much as the button does, so both ways run through
    // the same checks below.
    if (porBarraTitulo) f.close();
    else f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(c->NumeroHijos(), 2) << "the two new ones gone, the deleted one not back";
    EXPECT_EQ(c->DameHijo(0)->nombre, "S1C1_V2");
    auto* v3 = static_cast<Ventana*>(c->DameHijo(1));
    EXPECT_EQ(v3->nombre, "S1C1_V3");
    EXPECT_FLOAT_EQ(v3->X, 7.0f) << "the change undone";
    EXPECT_FALSE(v3->Modificada);
    EXPECT_EQ(vista.DameNumeroHuecos(), 2);
  }
}

TEST(VistaMuroCubierta, AcceptingKeepsTheWindowsAndMarksTheRoofModified) {
  Casa casa("vmc-acepta");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  MuroCubierta* c = casa.cubierta(s1, "S1C1", kPlana);
  VistaMuroCubierta vista(c);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  f.show();
  f.btnAceptar->click();
  EXPECT_FALSE(f.isVisible());
  // Nothing was edited in this first dialog. Pressing Aceptar is enough for the element to count
  // as modified and for the shared flag to be up.
  EXPECT_TRUE(c->modificado);
  EXPECT_TRUE(Cambios::DameInstancia()->DameIndicador("Cambios"));

  VistaMuroCubierta otra(c);
  otra.CargaDatos();
  auto& g = *otra.DameFormulario();
  g.show();
  g.cbCerramiento->setCurrentText(QStringLiteral("C2"));
  g.cbHuecos->setCurrentText(QStringLiteral("H1"));
  g.btnAnadir->click();
  g.btnAceptar->click();
  EXPECT_EQ(c->construccion, "C2");
  ASSERT_EQ(c->NumeroHijos(), 1);
  EXPECT_EQ(c->DameHijo(0)->nombre, "S1C1_V1");
  // Temporal is set on a window while the dialog that added it is open, and accepting clears it.
  // If it stayed set, the close below would take the window away again.
  EXPECT_FALSE(static_cast<Ventana*>(c->DameHijo(0))->Temporal);
  g.close();  // nothing provisional is left to undo
  EXPECT_EQ(c->NumeroHijos(), 1);
}

TEST(VistaMuroCubierta, TheFiftiethWindowGetsARowAndTheFiftyFirstIsRefused) {
  Casa casa("vmc-cincuenta");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  MuroCubierta* c = casa.cubierta(s1, "S1C1", kPlana);
  VistaMuroCubierta vista(c);
  vista.CargaDatos();
  auto& f = *vista.DameFormulario();
  f.cbHuecos->setCurrentText(QStringLiteral("H1"));
  // The method behind the button is called directly, 51 times. The last call finds fifty windows
  // and must leave both the dialog's count and the element's children as they are.
  for (int i = 0; i < 51; ++i) vista.AnadeHueco();
  EXPECT_EQ(vista.DameNumeroHuecos(), 50);
  EXPECT_EQ(c->NumeroHijos(), 50);
  // Window 50 belongs in row 50, but a grid of 50 rows ends at row 49, so the grid must have grown
  // by one.
  EXPECT_EQ(celda(f.sgHuecos, 50, 0), "50");
  // All fifty windows were added in this dialog and none was accepted, so cancelling leaves the
  // element without children.
  vista.Cancela();
  EXPECT_EQ(c->NumeroHijos(), 0);
}

TEST(VistaMuroCubierta, CameraLooksAlongTheRoofNormal) {
  Casa casa("vmc-camara");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Caso {
    const char* nombre;
    std::vector<Punto3D> puntos;
    // The expected view-up. Looking straight down on a flat roof, the Z axis lies along the line
    // of sight and cannot serve as up, so Y is used; for the sloped roof Z can.
    double arriba[3];
  } casos[] = {{"flat", kPlana, {0, 1, 0}},
               {"sloped", {{0, 0, 3}, {10, 0, 3}, {10, 10, 6}, {0, 10, 6}}, {0, 0, 1}}};
  for (const Caso& k : casos) {
    MuroCubierta* c = casa.cubierta(s1, std::string("R_") + k.nombre, k.puntos);
    VistaMuroCubierta vista(c);
    BCBvtkRenderWindow* panel = vista.DameFormulario()->VentanaRep;
    vista.MuestraCubiertaEnVista(panel);
    EXPECT_EQ(vista.DameActoresCubierta().size(), 2u) << k.nombre;
    vtkCamera* cam = panel->GetRenderer()->GetActiveCamera();
    double arriba[3], foco[3];
    cam->GetViewUp(arriba);
    cam->GetFocalPoint(foco);
    // Fitting moves the camera along its direction, never turns it.
    const double* dir = cam->GetDirectionOfProjection();
    esperaVector(arriba, k.arriba[0], k.arriba[1], k.arriba[2], k.nombre);
    // The camera looks against the normal. For the sloped roof the edges (10, 0, 0) and (0, 10, 3)
    // give the cross product (0, -30, 100), whose length is the square root of 900 + 10000 =
    // 10900. Reversed and divided by it, that is the direction expected in the second branch.
    if (std::string(k.nombre) == "flat") esperaVector(dir, 0, 0, -1, k.nombre);
    else esperaVector(dir, 0, 30 / std::sqrt(10900.0), -100 / std::sqrt(10900.0), k.nombre);
    // Fitting the camera to the scene puts VTK's view angle back to 30 degrees.
    EXPECT_NEAR(cam->GetViewAngle(), 30.0 / 1.4, 1e-9) << "zoomed by 1.4";
  }
}

// ---------------------------------------------------------------- roof definition window

namespace {

// The roof definition window over a floor with two adjoining spaces, with menus answered by code.
// casa is declared before ventana, so the window is destroyed while the model it shows still
// exists.
struct Ventana3D {
  Casa casa;
  Espacio* s1;
  Espacio* s2;
  TforVentanaVisualizacionCubiertas ventana;
  std::function<void(QMenu&)> eleccion;  // what the "user" does with a menu
  QStringList menu;                      // the captions of the last menu shown
  explicit Ventana3D(const std::string& nombre) : casa(nombre) {
    s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    s2 = casa.espacio("S2", {{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    // Takes the place of showing the menu, which would wait for a user. The captions are recorded
    // first and then eleccion acts; with no eleccion set the menu counts as dismissed. The
    // function holds the address of this fixture, so a fixture must not be copied or moved.
    ventana.EjecutaMenu = [this](QMenu& m) {
      menu.clear();
      for (QAction* a : m.actions()) menu << a->text();
      if (eleccion) eleccion(m);
    };
  }
  // Takes the markers and roof objects out of the scene while the window, its panel and the spaces
  // are all still alive.
  ~Ventana3D() { ventana.QuitaEspaciosDeEscena(); }
  // For a space of four corners, markers 0 to 3 are at floor level and 4 to 7 above them, so i and
  // i + 4 share a corner. The markers exist only after DefineCubiertas; before that, at() throws.
  vtkActor* marca(Espacio* e, int i) { return ventana.DamePanelMarcas()->DameActor(e->marcasVertices.at(size_t(i))); }
  // Hands over the actors as if the mouse had hit them, so no screen positions are needed. Two
  // actors in one call stand for two markers on the same spot.
  void clic(std::vector<vtkActor*> elegidos) { ventana.ProcesaClick(elegidos); }
  // Chooses "Asignar Espacio" under the menu item of that caption.
  static void asigna(QMenu& m, const QString& espacio) {
    // Items are matched by caption, and the first entry of the submenu is triggered. If no caption
    // matches nothing happens, which amounts to dismissing the menu.
    for (QAction* a : m.actions())
      if (a->text() == espacio && a->menu()) a->menu()->actions().at(0)->trigger();
  }
};

}  // namespace

TEST(VentanaCubiertas, CadaHerramientaTieneDibujoPistaYSuFilaEnLaGuia) {
  Ventana3D v("vc-barra");
  prueba::CompruebaBarras({v.ventana.ToolBar1}, "cubiertas");
}

TEST(TforVentanaVisualizacionCubiertas, ThreeCornersOfOneSpaceMakeARoofElement) {
  Ventana3D v("vvc-tres");
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  EXPECT_TRUE(v.ventana.isVisible());
  ASSERT_EQ(v.s1->marcasVertices.size(), 8u);
  v.ventana.btnCrear->click();
  EXPECT_TRUE(v.ventana.definiendo);
  // The top markers of three corners that belong to S1 alone... (0,0) and (0,10) are
  // S1's only; (10, 10) is shared, so the second point is S1's (0, 10) floor marker.
  v.clic({v.marca(v.s1, 4)});
  EXPECT_TRUE(v.menu.isEmpty()) << "one space: no menu";
  ASSERT_NE(v.ventana.cubiertaActual, nullptr);
  MuroCubierta* c = v.ventana.cubiertaActual;
  EXPECT_EQ(c->nombre.rfind("S1C", 0), 0u);
  EXPECT_EQ(c->construccion, "CubiertaPorDefecto");
  EXPECT_EQ(c->ElEspacio, "S1");
  EXPECT_EQ(c->LaPlanta, v.casa.planta);
  // The marker just picked turns green while the others of the space stay blue.
  esperaColor(v.marca(v.s1, 4), 0, 1, 0, "picked marker");
  esperaColor(v.marca(v.s1, 5), 0, 0, 1, "other marker");
  // Marker 4 gave (0, 0, 3). Marker 3 now adds (0, 10, 0) and marker 7 adds (0, 10, 3), which
  // makes an upright triangle in the plane x = 0.
  v.clic({v.marca(v.s1, 3)});
  v.clic({v.marca(v.s1, 7)});
  ASSERT_EQ(c->nVertices, 3);
  EXPECT_FLOAT_EQ(c->puntos[0].z, 3.0f);
  EXPECT_FLOAT_EQ(c->puntos[1].y, 10.0f);
  EXPECT_FLOAT_EQ(c->puntos[1].z, 0.0f);
  v.clic({});  // nothing picked: no point
  EXPECT_EQ(c->nVertices, 3);

  v.ventana.btnFinCrear->click();
  EXPECT_EQ(v.ventana.cubiertaActual, nullptr);
  EXPECT_FALSE(v.ventana.btnCrear->isChecked());
  EXPECT_TRUE(v.ventana.definiendo) << "re-armed for the next element";
  ASSERT_EQ(v.s1->BuscaPorNombre(c->nombre), c);
  auto* o = dynamic_cast<ObjetosCubiertaVTK*>(c->DameObjetosVista());
  ASSERT_NE(o, nullptr);
  esperaColor(o->actorSuperficie, 0.8, 0.4, 0.4, "surface");
  esperaColor(o->actorContorno, 1, 0, 0, "outline");
  EXPECT_TRUE(c->MuroCalculado || c->DameCoordenadas()->DameNumeroPuntos() == 3);

  // Pressing the tool and finishing at once leaves that element as it was.
  v.ventana.btnCrear->click();
  v.ventana.btnFinCrear->click();
  EXPECT_EQ(v.s1->BuscaPorNombre(c->nombre), c);
  EXPECT_EQ(c->nVertices, 3);
}

TEST(TforVentanaVisualizacionCubiertas, FinishingAfterTwoPointsRemovesTheElement) {
  Ventana3D v("vvc-dos");
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  // Counted once the window is open, so that only what the clicks below add is compared.
  const int antes = v.s1->NumeroHijos();
  v.ventana.btnCrear->click();
  v.clic({v.marca(v.s1, 0)});
  v.clic({v.marca(v.s1, 3)});
  ASSERT_NE(v.ventana.cubiertaActual, nullptr);
  // The element was created by the first click, but two points do not define a plane. Finishing
  // with fewer than three removes it from its space again.
  v.ventana.btnFinCrear->click();
  EXPECT_EQ(v.ventana.cubiertaActual, nullptr);
  EXPECT_EQ(v.s1->NumeroHijos(), antes);
  // There is no current element now. The call must neither remove some other child of the space
  // nor leave the button pressed.
  v.ventana.btnFinCrear->click();  // again: nothing
  EXPECT_FALSE(v.ventana.btnFinCrear->isChecked());
  EXPECT_EQ(v.s1->NumeroHijos(), antes);
}

TEST(TforVentanaVisualizacionCubiertas, ASharedCornerOrALineEndAsksForTheSpace) {
  Ventana3D v("vvc-compartida");
  auto* linea = new Linea("L1");
  linea->tipoLinea = 1;
  // The ends lie over the middle of S1 and of S2, at z = 6, away from the corners. The line is
  // added before the window opens, because opening is what gives its ends their markers.
  linea->p0 = {5, 5, 6};
  linea->p1 = {15, 5, 6};
  bdLineas::DameInstancia()->AnadeHijo(linea);
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  ASSERT_NE(linea->marca0, 0);
  v.ventana.btnCrear->click();

  // (10, 0) is S1's corner 1 and S2's corner 0; dismissing the menu takes no point.
  v.clic({v.marca(v.s1, 1), v.marca(v.s2, 0)});
  // Both spaces have a marker on this corner and the click hits the two, so each owner is offered
  // once.
  EXPECT_EQ(v.menu, (QStringList{"S1", "S2"}));
  EXPECT_EQ(v.ventana.cubiertaActual, nullptr);
  EXPECT_TRUE(v.ventana.definiendo);
  v.eleccion = [](QMenu& m) { Ventana3D::asigna(m, "S2"); };
  v.clic({v.marca(v.s1, 1), v.marca(v.s2, 0)});
  ASSERT_NE(v.ventana.cubiertaActual, nullptr);
  EXPECT_EQ(v.ventana.cubiertaActual->ElEspacio, "S2");
  EXPECT_EQ(v.ventana.cubiertaActual->DamePadre(), v.s2);
  // With a single point the element is dropped. The next click then starts a new element instead
  // of adding a point to this one.
  v.ventana.btnFinCrear->click();

  // A line end belongs to no space: every space of the floor is offered.
  v.ventana.btnCrear->click();
  vtkActor* extremo = v.ventana.DamePanelMarcas()->DameActor(linea->marca1);
  v.eleccion = [](QMenu& m) { Ventana3D::asigna(m, "S1"); };
  v.clic({extremo});
  EXPECT_EQ(v.menu, (QStringList{"S1", "S2"}));
  // A picked line end turns green like a picked corner, but unpicked line ends are red where the
  // corners are blue.
  esperaColor(extremo, 0, 1, 0, "picked line end");
  esperaColor(v.ventana.DamePanelMarcas()->DameActor(linea->marca0), 1, 0, 0, "other line end");
  ASSERT_NE(v.ventana.cubiertaActual, nullptr);
  EXPECT_EQ(v.ventana.cubiertaActual->ElEspacio, "S1");
  // The end at (15, 5, 6) lies over S2, yet the element goes to S1: the space comes from the menu
  // choice and not from the position of the point.
  EXPECT_FLOAT_EQ(v.ventana.cubiertaActual->puntos.at(0).x, 15.0f);
  EXPECT_FLOAT_EQ(v.ventana.cubiertaActual->puntos.at(0).z, 6.0f);
  v.ventana.btnFinCrear->click();
}

TEST(TforVentanaVisualizacionCubiertas, PickingAnElementOffersEditAndDelete) {
  Ventana3D v("vvc-elige");
  MuroCubierta* c = v.casa.cubierta(v.s1, "S1C1", kPlana);
  // The name is kept now because the element will be gone when the test asks whether its polygon
  // went with it.
  const std::string poligono = texto(c, "Poligono");
  ASSERT_TRUE(Entorno::hayPoligono(poligono));
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  auto* o = dynamic_cast<ObjetosCubiertaVTK*>(c->DameObjetosVista());
  ASSERT_NE(o, nullptr);
  vtkActor* superficie = o->actorSuperficie;

  MuroCubierta* editada = nullptr;
  // Replaces the opening of the edit dialog and records which element was passed, so the test does
  // not stop at a window.
  v.ventana.EditaCubierta = [&](MuroCubierta& e) { editada = &e; };
  QStringList sub;
  v.eleccion = [&](QMenu& m) {
    QMenu* item = m.actions().at(0)->menu();
    // No menu is really shown, so the signal that highlights the element has to be sent by hand
    // before the colour is checked. Yellow marks the element offered in the menu, and cyan the one
    // opened for editing.
    emit item->aboutToShow();
    esperaColor(superficie, 1, 1, 0, "highlighted");
    for (QAction* a : item->actions()) sub << a->text();
    item->actions().at(0)->trigger();
  };
  v.clic({superficie});
  EXPECT_EQ(v.menu, QStringList{"S1C1"});
  EXPECT_EQ(sub, (QStringList{"Editar", "Eliminar"}));
  EXPECT_EQ(editada, c);
  esperaColor(superficie, 0, 1, 1, "opened for editing");

  v.eleccion = [](QMenu& m) { m.actions().at(0)->menu()->actions().at(1)->trigger(); };
  vtkRenderer* r = v.ventana.VentanaCubierta->GetRenderer();
  ASSERT_TRUE(r->GetActors()->IsItemPresent(superficie));
  v.clic({superficie});
  EXPECT_EQ(v.s1->BuscaPorNombre("S1C1"), nullptr);
  EXPECT_FALSE(r->GetActors()->IsItemPresent(superficie));
  EXPECT_FALSE(Entorno::hayPoligono(poligono));

  // Only the function set in EjecutaMenu clears this list. The old caption disappearing thus shows
  // that a menu was run, and that it had no item for the deleted element.
  v.menu << "stale";
  v.eleccion = nullptr;
  v.clic({superficie});
  EXPECT_TRUE(v.menu.isEmpty());
}

TEST(TforVentanaVisualizacionCubiertas, PlanViewLooksDownWithYUp) {
  Ventana3D v("vvc-planta");
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  v.ventana.btnVistaEnPlanta->click();
  vtkCamera* cam = v.ventana.VentanaCubierta->GetRenderer()->GetActiveCamera();
  double arriba[3];
  cam->GetViewUp(arriba);
  esperaVector(arriba, 0, 1, 0, "view-up");
  esperaVector(cam->GetDirectionOfProjection(), 0, 0, -1, "looking down");
  EXPECT_NEAR(cam->GetViewAngle(), 30.0 / 1.4, 1e-9) << "fitted, then zoomed by 1.4";
}

TEST(TforVentanaVisualizacionCubiertas, OpeningStopsAtASpaceOfTwoPoints) {
  Casa casa("vvc-corto");
  Espacio* s1 = casa.espacio("S1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  MuroCubierta* c = casa.cubierta(s1, "S1C1", kPlana);
  // Two points enclose no area, so opening fails at this space. S1 was added earlier and has been
  // drawn by then; its markers and its roof element stay in the scene after the failure.
  casa.espacio("S2", {{10, 0}, {20, 0}});
  TforVentanaVisualizacionCubiertas ventana;
  EXPECT_FALSE(ventana.DefineCubiertas(casa.planta));
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(s1->marcasVertices.size(), 8u);
  EXPECT_NE(c->DameObjetosVista(), nullptr);
  EXPECT_FALSE(ventana.DefineCubiertas(nullptr));
  // The removal takes no argument and works on the floor in this member, so the floor is set here
  // after the two failed openings. Without a Ventana3D the test has to do this clean-up itself.
  ventana.planta = casa.planta;
  ventana.QuitaEspaciosDeEscena();
  EXPECT_TRUE(s1->marcasVertices.empty());
  EXPECT_EQ(c->DameObjetosVista(), nullptr);
}

TEST(TforVentanaVisualizacionCubiertas, ARightClickFinishesAndTheHundredAndFirstPointIsRefused) {
  Ventana3D v("vvc-derecho");
  ASSERT_TRUE(v.ventana.DefineCubiertas(v.casa.planta));
  v.ventana.btnCrear->click();
  // These markers give (0, 0, 3), (0, 10, 3) and (10, 10, 3). The last corner is shared with S2,
  // but only the marker of S1 is passed, so there is one owner and no menu.
  for (int i : {4, 7, 6}) v.clic({v.marca(v.s1, i)});
  MuroCubierta* c = v.ventana.cubiertaActual;
  ASSERT_NE(c, nullptr);
  // The press is what tells the panel which button was used, so it has to come before the click
  // handler, which finishes the element on a right click.
  v.ventana.VentanaCubierta->OnMouseDown(Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  v.ventana.VentanaCubiertaClick();
  EXPECT_EQ(v.ventana.cubiertaActual, nullptr);
  EXPECT_FALSE(v.ventana.btnCrear->isChecked()) << "the rest of the click selects";
  EXPECT_EQ(v.s1->BuscaPorNombre(c->nombre), c);
  EXPECT_NE(c->DameObjetosVista(), nullptr);

  // Installed only now, so the count at the end covers just the messages raised from here on.
  mensajes::SumideroGrabador mensajes;
  v.ventana.VentanaCubierta->OnMouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  v.ventana.btnCrear->click();
  // The limit is 100, so there are 101 clicks going round the eight markers. Repeated positions
  // are taken as new points; only the last click, with i = 100 and marker 100 % 8 = 4, is refused,
  // with a single error message.
  for (int i = 0; i < TforVentanaVisualizacionCubiertas::kMaximoPuntos + 1; ++i) v.clic({v.marca(v.s1, i % 8)});
  ASSERT_NE(v.ventana.cubiertaActual, nullptr);
  EXPECT_EQ(v.ventana.cubiertaActual->nVertices, 100);
  EXPECT_EQ(v.ventana.cubiertaActual->puntos.size(), 100u);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  v.ventana.btnFinCrear->click();
}
