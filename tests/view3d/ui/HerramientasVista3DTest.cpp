// The 3D editor's navigation toggles, ruler and tool reset; the shade and window tools
// with the question about a line being drawn; the element commands of the popups; the
// conversions of a finished singular element and the naming of building shades.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "BarrasPrueba.h"
#include "EditorPrueba.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Version.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "editors/ui/TforVentanaPoligono.h"
#include "model/BuildingShade.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "model/ui/vistas/DamePanelVista.h"
#include "view3d/ui/Vedificio.h"

using namespace pruebaseditor;

namespace {

bool cambiado() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
void sinCambios() { Cambios::DameInstancia()->PonIndicador("Cambios", false); }

// A floor with two spaces side by side, A and B, on the current floor.
struct Planos : Editor {
  Planta* p1;
  Espacio *a, *b;
  explicit Planos(const std::string& n) : Editor(n) {
    p1 = planta("P1", 0, rectangulo(0, 0, 10, 4));
    a = espacio(p1, "A", rectangulo(0, 0, 5, 4));
    b = espacio(p1, "B", rectangulo(5, 0, 5, 4));
    forma->cbListaPlantas->addItem("P1");
    forma->NombrePlantaActual = "P1";
  }
  NodoVedificio* nodo(const std::string& nombre) {
    for (NodoVedificio* n : forma->Escena->DameNodos())
      if (n->nombre == nombre) return n;
    return nullptr;
  }
  // The sub-item of the element's context menu entry.
  QAction* orden(NodoVedificio* n, const std::string& texto) {
    if (forma->LlenaMenuElementos({n}, {}) != 1) return nullptr;
    QMenu* e = forma->PopupMenu2->actions().value(0)->menu();
    for (QAction* x : e ? e->actions() : QList<QAction*>{})
      if (x->text().toStdString() == texto) return x;
    return nullptr;
  }
  // A singular element as the tool leaves it in space A: a plane through
  // (0,0,0) (4,0,0) (4,a,b) (0,a,b), whose normal has z = a / |(a, b)|.
  Muro* singular(double nz) {
    const float y = float(nz), z = float(std::sqrt(1 - nz * nz));
    auto* m = dynamic_cast<Muro*>(a->BuscaPorNombre(a->CreaHijo("CA", MuroCubierta::kTipo)));
    m->LaPlanta = p1;
    m->ElEspacio = "A";
    m->puntos = {{0, 0, 0}, {4, 0, 0}, {4, y, z}, {0, y, z}};
    m->nVertices = 4;
    m->CalculaPlanoYPoligono();
    m->CalculaAzimutInclinacion();
    m->CalculaGeometria();
    return m;
  }
};

struct Arbol : VentanaArbol {
  QWidget ventana;
  int rellenos = 0;
  QWidget* Ventana() override { return &ventana; }
  void RellenaArbol() override { ++rellenos; }
};

}  // namespace

// Navigation modes exclude one another; the ruler ends them either way; the coordinates
// button and the ruler share one group; the project reset clears the tool state.
TEST(HerramientasVista3D, CadaHerramientaTieneDibujoPistaYSuFilaEnLaGuia) {
  pruebaseditor::Editor ed("barras");
  prueba::CompruebaBarras({ed.forma->ToolBar1, ed.forma->ToolBar2}, "vista3d");
}

TEST(HerramientasVista3D, NavegacionReglaYReinicio) {
  Planos ed("navegacion");
  TFormVisualizacion3D& f = *ed.forma;
  struct Modo {
    QToolButton* boton;
    bool* modo;
    Qt::CursorShape cursor;
    const char* estado;
  };
  const Modo modos[] = {
      {f.btnDesplazar3, &f.ModoDesplazar, Qt::SizeAllCursor,
       "Desplazar. Pulse el botón izquierdo del ratón y arrástrelo para desplazar el punto de vista"},
      {f.btnZoom3, &f.ModoZoom, Qt::SplitVCursor,
       "Zoom. Pulse el botón izquierdo del ratón y desplácelo arriba o abajo para acercar o alejar"},
      {f.btnTrackball3, &f.ModoTrackball, Qt::PointingHandCursor, "Movimiento libre del punto de vista"},
  };
  f.ModoCubiertas = true;  // a drawing tool keeps its flag
  for (const Modo& m : modos) {
    const std::string que = m.boton->objectName().toStdString();
    m.boton->click();
    for (const Modo& o : modos) {
      EXPECT_EQ(o.boton->isChecked(), &o == &m) << que;
      EXPECT_EQ(*o.modo, &o == &m) << que;
    }
    EXPECT_TRUE(f.ModoNavegacion && f.btnMover->isChecked()) << que;
    EXPECT_EQ(f.VentanaVisualizacion->cursor().shape(), m.cursor) << que;
    EXPECT_EQ(f.PanelEstado0->text().toStdString(), m.estado);
    EXPECT_TRUE(f.VentanaVisualizacion->GetInteractor()->GetEnabled());
  }
  // Zoom on, then pan: only pan; a second click on pan: everything off.
  f.btnZoom3->click();
  f.btnDesplazar3->click();
  EXPECT_TRUE(f.ModoDesplazar && f.btnDesplazar3->isChecked());
  EXPECT_FALSE(f.ModoZoom || f.btnZoom3->isChecked() || f.btnTrackball3->isChecked());
  f.btnDesplazar3->click();
  for (const Modo& m : modos) EXPECT_FALSE(*m.modo || m.boton->isChecked());
  EXPECT_FALSE(f.ModoNavegacion || f.btnMover->isChecked());
  EXPECT_EQ(f.VentanaVisualizacion->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(f.PanelEstado0->text(), " ");
  EXPECT_TRUE(f.ModoCubiertas);
  f.ModoCubiertas = false;

  // The ruler, on and off, each time with a navigation mode on before.
  f.btnCoordenadas->setChecked(true);
  f.btnZoom3->click();
  f.btnRegla->click();
  EXPECT_TRUE(f.ModoRegla && f.btnRegla->isChecked());
  EXPECT_FALSE(f.btnCoordenadas->isChecked());
  EXPECT_EQ(f.PanelEstado0->text(), "Pulse el ratón sobre los dos puntos entre los que quiere medir la distancia");
  EXPECT_EQ(f.VentanaVisualizacion->cursor().shape(), Qt::SplitVCursor) << "the ruler leaves the cursor";
  f.btnTrackball3->click();
  f.btnRegla->click();
  EXPECT_FALSE(f.ModoRegla || f.btnRegla->isChecked());
  EXPECT_EQ(f.PanelEstado0->text(), " ");
  for (const Modo& m : modos) EXPECT_FALSE(*m.modo || m.boton->isChecked());
  EXPECT_FALSE(f.ModoNavegacion || f.btnMover->isChecked());

  // The coordinates button shows and hides its window; it releases the ruler's button only.
  bool visible = false;
  f.MuestraCoordenadas = [&](bool v) { visible = v; };
  f.CoordenadasVisibles = [&] { return visible; };
  f.btnRegla->click();
  f.btnCoordenadas->click();
  EXPECT_TRUE(visible && f.btnCoordenadas->isChecked());
  EXPECT_FALSE(f.btnRegla->isChecked());
  EXPECT_TRUE(f.ModoRegla);
  f.btnCoordenadas->click();
  EXPECT_FALSE(visible || f.btnCoordenadas->isChecked());

  // The project reset.
  f.FactorCalibracion = 0.3f;
  f.NombreEspacioActual = "A";
  f.PlanoCargado = f.ModoCalibracion = f.ElementoNuevo = true;
  f.NumeroVertices = 3;
  f.btnCrearEspacio->setChecked(true);
  f.ModoEspacio = true;
  TforVentanaPoligono::plantasCreadas = 4;
  f.ReiniciaHerramientas();
  EXPECT_EQ(f.cbListaPlantas->count(), 0);
  EXPECT_EQ(f.FactorCalibracion, 1.0f);
  EXPECT_TRUE(f.NombrePlantaActual.empty() && f.NombreEspacioActual.empty());
  EXPECT_EQ(f.NumeroVertices, 0);
  EXPECT_EQ(f.PoligonoActual, nullptr);
  EXPECT_FALSE(f.btnCrearEspacio->isChecked());
  EXPECT_TRUE(f.ModoEspacio) << "the flags stay";
  EXPECT_FALSE(f.PlanoCargado || f.ModoCalibracion || f.ElementoNuevo);
  EXPECT_EQ(TforVentanaPoligono::plantasCreadas, 0);
  f.ModoEspacio = false;
  // With an empty floor list "Mostrar Planta Seleccionada" shows what it showed.
  const int nodos = int(f.Escena->DameNodos().size());
  f.MostrarPlantaSeleccionada1Click();
  EXPECT_EQ(int(f.Escena->DameNodos().size()), nodos);
}

// The shade and window tools: the refusals, what switching on releases and disables,
// the status texts, "Cambios", and switching off.
TEST(HerramientasVista3D, SombrasYVentanas) {
  Planos ed("interruptores");
  TFormVisualizacion3D& f = *ed.forma;
  struct Caso {
    QToolButton* boton;
    bool* modo;
    const char* estado;
    const char* planta;
    const char* espacio;
  };
  const Caso casos[] = {
      {f.btnSombra, &f.ModoSombra,
       "Creando Sombras Lejanas. Pulse el botón izquierdo del ratón en el primer extremo, y suéltelo en el segundo",
       "Termine de crear la Planta antes de crear Sombras", "Termine de crear el Espacio antes de crear Sombras"},
      {f.btnCrearVentana, &f.ModoVentana,
       "Creando Ventanas. Pulse el ratón en el comienzo de la misma y levántelo al final",
       "Termine de crear la Planta antes de crear una Ventana",
       "Termine de crear el Espacio antes de crear una Ventana"},
  };
  for (const Caso& c : casos) {
    const std::string que = c.boton->objectName().toStdString();
    for (auto [creando, texto] : {std::pair{f.btnCrearPlanta, c.planta}, {f.btnCrearEspacio, c.espacio}}) {
      creando->setChecked(true);
      ed.grabador().limpia();
      c.boton->click();
      EXPECT_EQ(ed.textos(), std::vector<std::string>{texto}) << que;
      EXPECT_FALSE(*c.modo || c.boton->isChecked()) << que;
      creando->setChecked(false);
    }
    // Other tools on: the listed ones are released.
    f.btnCrearPlanta->setChecked(true);
    f.btnCrearPlanta->setChecked(false);
    f.ModoPlanta = f.ModoEspacio = f.ModoNavegacion = f.ModoZoom = f.ModoDesplazar = true;
    f.ModoBorrarVertices = f.ModoDividir = true;
    for (QToolButton* b : {f.btnBorrar, f.btnPoliLinea, f.btnInsertarVertice}) b->setEnabled(true);
    for (QToolButton* b : {f.btnMover, f.btnHacha, f.btnBorrar}) b->setChecked(true);
    sinCambios();
    ed.grabador().limpia();
    c.boton->click();
    EXPECT_TRUE(ed.textos().empty()) << que;
    EXPECT_TRUE(*c.modo && c.boton->isChecked()) << que;
    EXPECT_EQ(f.PanelEstado0->text().toStdString(), c.estado);
    EXPECT_TRUE(cambiado()) << que;
    for (QToolButton* b : {f.btnBorrar, f.btnPoliLinea, f.btnInsertarVertice}) EXPECT_FALSE(b->isEnabled()) << que;
    for (QToolButton* b : {f.btnMover, f.btnHacha, f.btnCrearPlanta, f.btnCrearEspacio})
      EXPECT_FALSE(b->isChecked()) << que << " " << b->objectName().toStdString();
    EXPECT_FALSE(f.ModoPlanta || f.ModoEspacio || f.ModoNavegacion || f.ModoZoom || f.ModoDesplazar || f.ModoDividir)
        << que;
    c.boton->click();
    EXPECT_FALSE(*c.modo || c.boton->isChecked()) << que;
    EXPECT_EQ(f.PanelEstado0->text(), " ");
  }
  // The shade tool ends the window tool and the singular-element tool.
  f.btnCrearVentana->click();
  f.btnCrearCubiertas->click();
  ASSERT_TRUE(f.ModoCubiertas);
  f.btnSombra->click();
  EXPECT_FALSE(f.ModoVentana || f.btnCrearVentana->isChecked());
  EXPECT_FALSE(f.ModoCubiertas || f.btnCrearCubiertas->isChecked());
  f.btnSombra->click();

  // The window tool's menu: selecting spaces keeps the tool on without defining windows.
  QAction* definir = f.PopupVentanas->findChild<QAction*>("btnDefinirVentana");
  QAction* seleccionar = f.PopupVentanas->findChild<QAction*>("btnSeleccionarEspacio");
  QAction* igual = f.PopupVentanas->findChild<QAction*>("mnuigualmuro");
  f.btnCrearVentana->click();
  seleccionar->trigger();
  EXPECT_TRUE(f.btnCrearVentana->isChecked());
  EXPECT_FALSE(f.ModoVentana);
  EXPECT_TRUE(seleccionar->isChecked() && !definir->isChecked());
  definir->trigger();
  EXPECT_TRUE(f.ModoVentana && definir->isChecked() && !seleccionar->isChecked());
  const bool antes = igual->isChecked();
  igual->trigger();
  EXPECT_NE(igual->isChecked(), antes);
  f.PopupVentanas->findChild<QAction*>("btnFin3")->trigger();
  EXPECT_FALSE(f.ModoVentana || f.btnCrearVentana->isChecked());
}

// A line being drawn: No keeps the line and the tools; Yes removes it, then the tool
// switches on.
TEST(HerramientasVista3D, LineaEnCursoSePreguntaAntes) {
  Planos ed("linea");
  TFormVisualizacion3D& f = *ed.forma;
  bdLineas* lineas = bdLineas::DameInstancia();
  const int antes = lineas->NumeroHijos();
  auto* l = dynamic_cast<Linea*>(lineas->BuscaPorNombre(lineas->CreaHijo("Linea", Linea::kTipo)));
  ASSERT_NE(l, nullptr);
  l->p0 = {1, 1, 0};
  l->p1 = {3, 1, 0};
  l->DibujaProvisional(DamePanelVista(*f.VentanaVisualizacion));
  f.PrimerPuntoLinea = true;
  for (QToolButton* boton : {f.btnSombra, f.btnCrearVentana}) {
    ed.grabador().limpia();
    ed.grabador().respuestas = {mensajes::Respuesta::No};
    boton->click();
    EXPECT_EQ(ed.textos(), std::vector<std::string>{"Va a cancelar la creación de una línea auxiliar ¿Desea continuar?"});
    EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Información");
    EXPECT_FALSE(boton->isChecked());
    EXPECT_FALSE(f.ModoSombra || f.ModoVentana);
    EXPECT_TRUE(f.PrimerPuntoLinea);
    EXPECT_EQ(lineas->NumeroHijos(), antes + 1);
  }
  ed.grabador().respuestas = {mensajes::Respuesta::Si};
  f.btnSombra->click();
  EXPECT_FALSE(f.PrimerPuntoLinea);
  EXPECT_EQ(lineas->NumeroHijos(), antes);
  EXPECT_EQ(lineas->BuscaPorNombre("Linea"), nullptr);
  EXPECT_TRUE(f.ModoSombra && f.btnSombra->isChecked());
}

// The popups' element commands, from the element context menu: a multiplied space, the
// roof's triangulation, and the choice in the pick menu.
TEST(HerramientasVista3D, OrdenesDeElementos) {
  Planos ed("ordenes");
  TFormVisualizacion3D& f = *ed.forma;
  ed.obra.elemento<ParedExterior>(ed.b, "B_ME", "ESPCO-V1", {{"Altura", "3"}});
  ed.a->PonPropiedad("TipoEspacio", std::string("No habitable"));
  auto tipo = [](Espacio* e) {
    std::string t;
    int m = 0;
    e->DamePropiedad("TipoEspacio", t);
    e->DamePropiedad("Multiplicado", m);
    return t + " " + std::to_string(m);
  };
  QAction* multiplicado = ed.orden(ed.nodo("A"), "Espacio Multiplicado");
  ASSERT_NE(multiplicado, nullptr);
  sinCambios();
  multiplicado->trigger();
  EXPECT_EQ(tipo(ed.a), "Multiplicado 1");
  EXPECT_TRUE(cambiado());
  ed.orden(ed.nodo("A"), "Espacio Multiplicado")->trigger();
  EXPECT_EQ(tipo(ed.a), "Acondicionado 0");
  ed.grabador().limpia();
  ed.orden(ed.nodo("B"), "Espacio Multiplicado")->trigger();
  EXPECT_EQ(ed.textos(),
            std::vector<std::string>{"No se puede marcar como Multiplicado un espacio que tiene cerramientos definidos"});
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Error");
  EXPECT_EQ(tipo(ed.b), "Acondicionado 0");

  // A roof with its own polygon gets a new one; without one it needs nothing.
  auto* cubierta = dynamic_cast<MuroCubierta*>(ed.singular(1.0));
  ASSERT_NE(cubierta, nullptr);
  const std::string viejo = cubierta->Npoligono;
  ASSERT_FALSE(viejo.empty());
  ASSERT_NE(ed.nodo(cubierta->nombre), nullptr);
  ed.orden(ed.nodo(cubierta->nombre), "Triangular")->trigger();
  EXPECT_TRUE(cubierta->PolCreado && cubierta->MuroCalculado);
  ASSERT_NE(bdPoligonos::DameInstancia()->DamePoligono(cubierta->Npoligono), nullptr);
  EXPECT_EQ(cubierta->DameCoordenadas()->DameNumeroPuntos(), 4);
  cubierta->BorraPoligono();
  ASSERT_TRUE(cubierta->Npoligono.empty());
  ed.grabador().limpia();
  ed.orden(ed.nodo(cubierta->nombre), "Triangular")->trigger();
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"La cubierta seleccionada no necesita triangulación"});
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Información");

  // The pick menu: the listed spaces green, the chosen one blue and kept.
  f.AnadeEspacioMenu(ed.a);
  f.AnadeEspacioMenu(ed.b);
  QAction* vacio = f.PopupMenu->addAction("sin espacio");
  f.MarcaCandidato(f.PopupMenu->actions().value(1));
  auto color = [&](const char* n) {
    double c[3];
    ed.nodo(n)->Actor->GetProperty()->GetColor(c);
    return std::array<double, 3>{c[0], c[1], c[2]};
  };
  EXPECT_EQ(color("A"), (std::array<double, 3>{0, 0.6, 0}));
  EXPECT_EQ(color("B"), (std::array<double, 3>{0, 0, 1}));
  EXPECT_EQ(f.NodoEspacioElegido, ed.nodo("B"));
  f.MarcaCandidato(vacio);
  EXPECT_EQ(f.NodoEspacioElegido, ed.nodo("B")) << "an item without a subject does nothing";
  // Opening an item's menu chooses it (the signal the menu sends as it opens).
  Q_EMIT f.PopupMenu->actions().value(0)->menu()->aboutToShow();
  EXPECT_EQ(f.NodoEspacioElegido, ed.nodo("A"));
}

// Each conversion: name and kind, construction by edition and orientation (|n.z| > 0.9
// is horizontal), the party wall's flags, the roof gone from its space and the scene,
// "Cambios", and the tree rebuilt only while its button is down.
TEST(HerramientasVista3D, ConversionesDeElementosSingulares) {
  Planos ed("conversiones");
  TFormVisualizacion3D& f = *ed.forma;
  Defectos* d = Defectos::DameInstancia();
  d->PEConstruccionV = "PEV";
  d->PEConstruccionH = "PEH";
  d->TEConstruccion = "TEV";
  d->ForjadosTerreno = "TEH";
  d->MedianerasConstruccion = "MED";
  Arbol arbol;
  f.forVentanaArbol = &arbol;
  using Conversion = Muro* (TFormVisualizacion3D::*)(Muro*);
  struct Caso {
    Conversion conversion;
    double nz;
    unsigned char edicion;
    const char* prefijo;
    int tipo;
    const char* construccion;
  };
  const Caso casos[] = {
      {&TFormVisualizacion3D::ConvierteEnCerramientoExterior, 0.899, Version::Brimsel, "A_ME", 3, "PEV"},
      {&TFormVisualizacion3D::ConvierteEnCerramientoExterior, 0.91, Version::Brimsel, "A_ME", 3, "PEH"},
      {&TFormVisualizacion3D::ConvierteEnContactoTerreno, 0.899, Version::Brimsel, "A_TER", 6, "TEV"},
      {&TFormVisualizacion3D::ConvierteEnContactoTerreno, 1.0, Version::Brimsel, "A_TER", 6, "TEH"},
      {&TFormVisualizacion3D::ConvierteEnMuroTrombe, 1.0, Version::Brimsel, "A_MT", 41, "PEV"},
      {&TFormVisualizacion3D::ConvierteEnMedianera, 0.5, Version::Brimsel, "A_MED", 5, "MED"},
      {&TFormVisualizacion3D::ConvierteEnMedianera, 0.5, Version::Duskarel, "A_MED", 5, "LAY_referencia_CMedianera"},
  };
  std::vector<std::string> nombres;
  bool abajo = false;
  for (const Caso& c : casos) {
    const std::string que = std::string(c.prefijo) + " " + std::to_string(c.nz);
    Version::DameInstancia()->PonVersion(c.edicion);
    Muro* roof = ed.singular(c.nz);
    const std::string nombreRoof = roof->nombre;
    ASSERT_NE(ed.nodo(nombreRoof), nullptr) << que;
    const int hijos = ed.a->NumeroHijos();
    abajo = !abajo;
    f.btnArbol->setChecked(abajo);
    arbol.rellenos = 0;
    sinCambios();
    Muro* m = (f.*c.conversion)(roof);
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    ASSERT_NE(m, nullptr) << que;
    EXPECT_EQ(m->nombre.rfind(c.prefijo, 0), 0u) << que << ": " << m->nombre;
    EXPECT_EQ(std::find(nombres.begin(), nombres.end(), m->nombre), nombres.end()) << "a unique name: " << m->nombre;
    nombres.push_back(m->nombre);
    EXPECT_EQ(m->DameTipo(), c.tipo) << que;
    EXPECT_EQ(m->DamePadre(), ed.a) << que;
    std::string construccion, paramento;
    m->DamePropiedad("Construcción", construccion);
    EXPECT_EQ(construccion, c.construccion) << que;
    if (c.tipo == 5) {
      m->DamePropiedad("TipoParamento", paramento);
      EXPECT_EQ(paramento, "ADIABATICO");
      EXPECT_TRUE(m->RequisitosMinimos);
    }
    EXPECT_EQ(ed.a->NumeroHijos(), hijos) << que << ": the roof gives its place";
    EXPECT_EQ(ed.a->BuscaPorNombre(nombreRoof), nullptr) << que;
    EXPECT_EQ(ed.nodo(nombreRoof), nullptr) << que << ": out of the scene";
    EXPECT_GE(m->DameCoordenadas()->DameNumeroPuntos(), 4) << que;
    EXPECT_TRUE(cambiado()) << que;
    EXPECT_EQ(arbol.rellenos, abajo ? 1 : 0) << que;
  }
  f.btnArbol->setChecked(false);
  f.forVentanaArbol = nullptr;
}

// Building shades: "Sombra002" first, "Sombra003" next; a name of the user's shades is
// passed over with the one after it; two clicked points leave no shade.
TEST(HerramientasVista3D, NombresDeSombrasDelEdificio) {
  Planos ed("sombras");
  TFormVisualizacion3D& f = *ed.forma;
  bdBuildingShades* lista = bdBuildingShades::DameLista();
  bdBuildingShades::Vacia(lista);
  auto crea = [&](int puntos) {
    f.Puntos.clear();
    for (int i = 0; i < puntos; ++i) f.Puntos.push_back({float(20 + 5 * (i % 2)), float(20 + 5 * (i / 2)), 0});
    f.NumeroPuntos = puntos;
    f.CreaElementoSombra(nullptr);
  };
  auto ultima = [&] { return lista->NumeroHijos() ? lista->DameHijo(lista->NumeroHijos() - 1)->nombre.str() : std::string(); };
  crea(3);
  EXPECT_EQ(ultima(), "Sombra002");
  EXPECT_EQ(f.SombrasEdificio, lista);
  EXPECT_EQ(dynamic_cast<BuildingShade*>(lista->DameHijo(0))->DameCoordenadas().DameNumeroPuntos(), 3);
  crea(4);
  EXPECT_EQ(ultima(), "Sombra003");
  bdSombras* usuario = bdSombras::DameInstancia();
  const std::string propia = usuario->CreaHijoConNombre("Sombra004", Sombra::kTipo, false);
  ASSERT_EQ(propia, "Sombra004");
  crea(3);
  EXPECT_EQ(ultima(), "Sombra006");
  EXPECT_EQ(f.NumeroPuntos, 0);

  ed.grabador().limpia();
  crea(2);
  EXPECT_EQ(ed.textos(), std::vector<std::string>{"No se puede crear un Elemento de Sombra con menos de 3 vértices"});
  EXPECT_EQ(ed.grabador().mensajes[0].titulo, "Información");
  EXPECT_EQ(lista->NumeroHijos(), 3) << "no empty shade is left";
  if (ObjetoBase* s = usuario->BuscaPorNombre("Sombra004")) usuario->QuitaHijo(s);  // the list destroys it
  bdBuildingShades::Vacia(lista);
}
