// The schedules window: its tree, commands and the editing of profiles and calendar.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest/QTest>
#include <map>

#include "EntornoVentanas.h"
#include "schedules/ui/TforCargarHA.h"
#include "schedules/ui/TforVentanaCargarHD.h"
#include "schedules/ui/TforVentanaGuardarHD.h"
#include "schedules/ui/TforVentanaHorarios.h"

namespace {

const std::string& F = PalabrasHorario::kFraccion;
const std::string& T = PalabrasHorario::kTemperatura;

// The index g is the group's position under the single root: 0 internal sources, 1 temperatures, 2
// conditioning equipment, 3 ventilation. The item is looked up on each call, so tests can use it
// again after a refill.
QTreeWidgetItem* grupo(TforVentanaHorarios& v, int g) { return v.Arbol->topLevelItem(0)->child(g); }

// Lists direct children in tree order, so comparing the result checks the order of the nodes as
// well as their names.
QStringList hijos(QTreeWidgetItem* n) {
  QStringList t;
  for (int i = 0; i < n->childCount(); ++i) t << n->child(i)->text(0);
  return t;
}

// Gives null when the project list has no annual schedule of that name. The rename test relies on
// this to see that the old name is gone.
HorarioAnual* proyecto(const std::string& nombre) {
  return dynamic_cast<HorarioAnual*>(bdHorariosAnuales::DameInstancia(3)->BuscaPorNombre(nombre));
}

// Row 1 holds the shown profile's values. Column c stands for hour index c - 1, so column 3 shows
// valoresPerfil[p][2] of the current profile p.
QString hora(TforVentanaHorarios& v, int c) { return v.cuadricula->item(1, c)->text(); }

// visualRect answers in viewport coordinates, so the click is sent to the viewport and not to the
// table itself.
void clic(QTableWidget* t, int r, int c, Qt::KeyboardModifiers m = {}) {
  QTest::mouseClick(t->viewport(), Qt::LeftButton, m, t->visualRect(t->model()->index(r, c)).center());
}

// Leaves a picture of the widget in the work folder. The result of save is not checked, so a
// failed write does not fail the test.
void guarda(QWidget& w, const std::string& nombre) {
  w.grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK) + "/" + nombre + ".png"));
}

}  // namespace

// Starts each test with a shown window over three project schedules, one each in groups 0, 1 and
// 3; group 2 stays empty. In each schedule profile 0 is 20 at every hour, and profile 1, "Noche",
// is 5 at every hour and applies to every seventh day.
class VentanaHorarios : public EntornoVentanas {
 protected:
  void SetUp() override {
    EntornoVentanas::SetUp();
    // List 3 is the open project's list, which the window edits. The user's library is a separate
    // list, reached through DameInstanciaUsuario.
    bdHorariosAnuales* l = bdHorariosAnuales::DameInstancia(3);
    for (auto [nombre, grupoHorario, tipo] : {std::tuple{"Oficina", PalabrasHorario::kInternas, F},
                                              std::tuple{"Consigna", PalabrasHorario::kTemperaturas, T},
                                              std::tuple{"Aire", PalabrasHorario::kVentilacionEspacio, F}}) {
      auto* h = dynamic_cast<HorarioAnual*>(l->BuscaPorNombre(l->CreaHijoConNombre(nombre, HorarioAnual::kTipo, false)));
      h->grupo = grupoHorario;
      h->tipo = tipo;
      // Fills all profiles first; profile 1 is overwritten with 5 below, so these two steps cannot
      // be swapped.
      for (auto& perfil : h->valores) perfil.fill(20);
      h->diarios[1] = "Noche";
      h->valores[1].fill(5);
      // Sets days 0, 7, ... 364, which is 53 days and includes 31 December. The other days keep
      // profile 0.
      for (int d = 0; d < 365; d += 7) h->diaAnual[size_t(d)] = 1;
    }
    ventana = std::make_unique<TforVentanaHorarios>();
    // Stands in for the main window's tool bar: it keeps the last state asked for each button
    // name, for the activation test to read.
    ventana->ponBotonPrincipal = [this](const std::string& b, bool h) { botones[b] = h; };
    ventana->resize(1200, 800);
    ventana->show();
    // The tree is built from the list as it stands at this call, so the schedules have to be
    // created before it.
    ventana->RellenaArbol();
  }
  void TearDown() override {
    // The window goes before the base class releases Cambios. It also has to go before botones,
    // which its callback writes to and which, being declared later, would be destroyed ahead of
    // it.
    ventana.reset();
    EntornoVentanas::TearDown();
  }

  // Selects the schedule node of that label.
  void selecciona(int g, int i) { ventana->Arbol->setCurrentItem(grupo(*ventana, g)->child(i)); }

  std::unique_ptr<TforVentanaHorarios> ventana;
  std::map<std::string, bool> botones;
};

TEST_F(VentanaHorarios, TreeGroupsSchedulesByTheirGroupAndARefillShowsOnlyTheList) {
  EXPECT_EQ(ventana->windowTitle(), "Horarios");
  EXPECT_EQ(ventana->Arbol->topLevelItem(0)->text(0), "Horarios Anuales");
  EXPECT_EQ(hijos(ventana->Arbol->topLevelItem(0)),
            (QStringList{"Fuentes Internas", "Temperaturas", "Equipo Acondicionador",
                         QString::fromUtf8("Ventilación / Infiltración")}));
  EXPECT_EQ(hijos(grupo(*ventana, 0)), QStringList{"Oficina"});
  EXPECT_EQ(hijos(grupo(*ventana, 1)), QStringList{"Consigna"});
  // A group without schedules still has its node.
  EXPECT_EQ(hijos(grupo(*ventana, 2)), QStringList{});
  EXPECT_EQ(hijos(grupo(*ventana, 3)), QStringList{"Aire"});  // "Ventilación-Espacio"
  guarda(*ventana, "TforVentanaHorarios");

  // A second project: only its schedules.
  bdHorariosAnuales::DameInstancia(3)->Vacia();
  // No group is set on this schedule, and the checks below expect it under the first one.
  bdHorariosAnuales::DameInstancia(3)->CreaHijoConNombre("Otro", HorarioAnual::kTipo, false);
  ventana->RellenaArbol();
  EXPECT_EQ(hijos(grupo(*ventana, 0)), QStringList{"Otro"});
  EXPECT_EQ(hijos(grupo(*ventana, 1)), QStringList{});
  EXPECT_EQ(hijos(grupo(*ventana, 3)), QStringList{});
}

TEST_F(VentanaHorarios, RenameRefusesAnyLabelOfTheTreeAndRenamesTheShownSchedule) {
  selecciona(0, 0);
  QTreeWidgetItem* nodo = ventana->Arbol->currentItem();
  // In turn: a group's label, another schedule's name, the schedule's own name, the root's label
  // and an empty text. The sink is cleared each time so that exactly one message per attempt can
  // be required.
  for (const char* etiqueta : {"Temperaturas", "Consigna", "Oficina", "Horarios Anuales", ""}) {
    sumidero_->limpia();
    ventana->ArbolEdited(nodo, QString::fromUtf8(etiqueta));
    ASSERT_EQ(sumidero_->mensajes.size(), 1u) << etiqueta;
    EXPECT_EQ(sumidero_->mensajes[0].texto, "El nombre no es válido");
    EXPECT_EQ(sumidero_->mensajes[0].titulo, "Error");
    EXPECT_EQ(nodo->text(0), "Oficina");
  }
  EXPECT_NE(proyecto("Oficina"), nullptr);
  ventana->ArbolEdited(nodo, "Despacho");
  EXPECT_EQ(nodo->text(0), "Despacho");
  // The old name no longer resolves, so the schedule was renamed and not copied. The view must
  // still point to it under its new name.
  EXPECT_EQ(proyecto("Oficina"), nullptr);
  ASSERT_NE(proyecto("Despacho"), nullptr);
  EXPECT_EQ(ventana->vista->horario, proyecto("Despacho"));
}

TEST_F(VentanaHorarios, TreeMenuOffersByNodeLevel) {
  struct Caso {
    QTreeWidgetItem* nodo;
    bool nuevo, guardar;
  };
  // The root offers nothing, a group offers new and load, a schedule offers save and delete. Group
  // 2 has no children here, so the result depends on the node's level and not on its contents.
  for (const Caso& c : {Caso{ventana->Arbol->topLevelItem(0), false, false}, Caso{grupo(*ventana, 2), true, false},
                        Caso{grupo(*ventana, 1)->child(0), false, true}}) {
    ventana->Arbol->setCurrentItem(c.nodo);
    ventana->PopUpArbolPopup();
    EXPECT_EQ(ventana->mnuNuevoHorario->isEnabled(), c.nuevo) << c.nodo->text(0).toStdString();
    EXPECT_EQ(ventana->mnuCargarHorario->isEnabled(), c.nuevo);
    EXPECT_EQ(ventana->mnuGuardarHorario->isEnabled(), c.guardar);
    EXPECT_EQ(ventana->mnuEliminarHorario->isEnabled(), c.guardar);
  }
}

TEST_F(VentanaHorarios, NewScheduleTakesItsGroupsWordsRangeAndTopValue) {
  // Takes the plain name beforehand, so the new schedule has to receive a variant that still
  // begins with "Horario".
  bdHorariosAnuales::DameInstancia(3)->CreaHijoConNombre("Horario", HorarioAnual::kTipo, false);
  ventana->Arbol->setCurrentItem(grupo(*ventana, 1));
  ventana->mnuNuevoHorarioClick();
  QTreeWidgetItem* nodo = ventana->Arbol->currentItem();
  ASSERT_EQ(nodo->parent(), grupo(*ventana, 1));
  const std::string nombre = nodo->text(0).toStdString();
  EXPECT_NE(nombre, "Horario");  // taken: the list's unique variant
  EXPECT_EQ(nombre.rfind("Horario", 0), 0u);
  HorarioAnual* h = proyecto(nombre);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(ventana->vista->horario, h);
  EXPECT_EQ(h->tipo, T);
  EXPECT_EQ(h->grupo, PalabrasHorario::kTemperaturas);
  EXPECT_EQ(ventana->ejeIzquierdo->min(), 0);
  EXPECT_EQ(ventana->ejeIzquierdo->max(), 35);
  // Six ticks over 0 to 35 make five steps of 7.
  EXPECT_EQ(ventana->ejeIzquierdo->tickCount(), 6);
  for (int c = 1; c <= 24; ++c) EXPECT_EQ(hora(*ventana, c), "35") << c;
  // Row r of this grid belongs to profile r - 1 and column 1 holds its name, so row 1 is profile
  // 0.
  EXPECT_EQ(ventana->cuadriculaColor->item(1, 1)->text(), "Diario");
  EXPECT_TRUE(ventana->btnAsignar->isEnabled());
  // What is shown is what the schedule holds once it is stored.
  ventana->btnAceptarClick();
  EXPECT_EQ(h->valores[0][0], 35);
  EXPECT_EQ(h->diarios[0], "Diario");
}

TEST_F(VentanaHorarios, ActivationDisablesTheTenToolButtonsAndAcceptEnablesThemAndMarksTheProject) {
  bool asignacion = false;
  ventana->muestraAsignacion = [&] { asignacion = true; };
  ventana->FormActivate();
  // Checking the count first keeps the loop below from passing on an empty map.
  ASSERT_EQ(botones.size(), 10u);
  for (const auto& [b, h] : botones) EXPECT_FALSE(h) << b;
  // Activating the window does not count as a change; accepting it does.
  EXPECT_FALSE(cambiado());
  ventana->btnAceptar->click();
  for (const char* b : {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btn3D", "btnBaseDatos",
                        "btnExportar", "btnCOF", "btnCalcular"})
    EXPECT_TRUE(botones.at(b)) << b;
  EXPECT_TRUE(asignacion);
  EXPECT_TRUE(cambiado());
}

TEST_F(VentanaHorarios, SelectingAGroupClearsAndDisablesTheEditor) {
  selecciona(0, 0);
  EXPECT_TRUE(ventana->cuadriculaColor->isEnabled());
  EXPECT_EQ(ventana->cuadriculaColor->item(2, 1)->text(), "Noche");
  ventana->Arbol->setCurrentItem(grupo(*ventana, 2));
  EXPECT_EQ(ventana->vista->horario, nullptr);
  for (QWidget* w : {static_cast<QWidget*>(ventana->cuadriculaColor), static_cast<QWidget*>(ventana->CuadAn),
                     static_cast<QWidget*>(ventana->grafico)})
    EXPECT_FALSE(w->isEnabled());
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(ventana->cuadriculaColor->item(r, 1)->text(), "") << r;
  // Day 7 had profile 1 in Oficina, so a 0 here shows that the view's calendar was reset and not
  // just the grids.
  EXPECT_EQ(ventana->vista->diaPerfil[7], 0);
}

TEST_F(VentanaHorarios, SavingToTheLibraryKeepsEveryStoredScheduleOnceWithTheShownContent) {
  // The stored Oficina has 60 in profile 0 while the project's has 20, which lets the checks below
  // tell which of the two was kept.
  escribeHAnual({{"Uno", F}, {"Dos", F}, {"Oficina", F}}, 60);
  bdHorariosAnuales::DameInstanciaUsuario()->CargaFicheroUsuario();  // loaded earlier in the session
  selecciona(1, 0);                                                  // Consigna, new to the library
  ventana->mnuGuardarHorarioClick();
  EXPECT_EQ(nombresHAnual(), (ListaCadenas{"Uno", "Dos", "Oficina", "Consigna"}));
  selecciona(0, 0);  // Oficina replaces the stored one
  // Changes the view's copy and not the schedule, so a 9 in the library proves that saving takes
  // what is shown.
  ventana->vista->valoresPerfil[1][3] = 9;
  ventana->mnuGuardarHorarioClick();
  EXPECT_EQ(nombresHAnual(), (ListaCadenas{"Uno", "Dos", "Oficina", "Consigna"}));
  // nombresHAnual has just reread the file into this list, so the values checked below come from
  // disk.
  auto* l = bdHorariosAnuales::DameInstanciaUsuario();
  auto* oficina = dynamic_cast<HorarioAnual*>(l->BuscaPorNombre("Oficina"));
  auto* consigna = dynamic_cast<HorarioAnual*>(l->BuscaPorNombre("Consigna"));
  ASSERT_TRUE(oficina && consigna);
  EXPECT_EQ(oficina->valores[1][3], 9);
  EXPECT_EQ(oficina->valores[0][0], 20);
  EXPECT_EQ(oficina->diaAnual[7], 1);
  EXPECT_EQ(consigna->tipo, T);
  EXPECT_EQ(consigna->diarios[1], "Noche");
}

TEST_F(VentanaHorarios, LoadingALibraryScheduleAddsItsNodeUnselected) {
  escribeHAnual({{"Biblioteca", F}}, 60);
  ventana->Arbol->setCurrentItem(grupo(*ventana, 0));
  // Has to be armed before the command, which blocks in the dialog's exec; the timer fires inside
  // that nested event loop.
  alAbrirModal([](QWidget* w) {
    auto* f = dynamic_cast<TforCargarHA*>(w);
    ASSERT_NE(f, nullptr);
    f->ListaHA->setCurrentRow(0);
    f->btnAceptar->click();
  });
  ventana->mnuCargarHorarioClick();
  EXPECT_EQ(hijos(grupo(*ventana, 0)), (QStringList{"Oficina", "Biblioteca"}));
  EXPECT_EQ(ventana->Arbol->currentItem(), grupo(*ventana, 0));
  ASSERT_NE(proyecto("Biblioteca"), nullptr);
}

// ---- Profiles, hours and the chart.

TEST_F(VentanaHorarios, TypedHoursAreBoundedByTheGroupAndANonNumberEmptiesTheCell) {
  selecciona(0, 0);  // fraction: 0 to 100
  QTableWidget* g = ventana->cuadricula;
  g->setCurrentCell(1, 4);
  g->editItem(g->item(1, 4));
  ASSERT_NE(ventana->editorHora, nullptr);
  QLineEdit* e = ventana->editorHora;
  e->clear();
  // Each key acts at once on the whole text: "1" gives 1, then "15" gives 15, then "150" is cut to
  // the group's top of 100. Column 4 is hour index 3.
  const std::pair<const char*, float> pasos[] = {{"1", 1}, {"5", 15}, {"0", 100}};
  for (const auto& [tecla, valor] : pasos) {
    QTest::keyClicks(e, tecla);
    EXPECT_EQ(ventana->vista->valoresPerfil[0][3], valor) << tecla;
    EXPECT_EQ(ventana->vista->horario->valores[0][3], valor);
  }
  EXPECT_EQ(e->text(), "100");
  EXPECT_EQ(ventana->vista->serie->at(3).y(), 100);
  e->clear();
  // A lone minus sign is not a number: the editor is emptied and the hour keeps its last valid
  // value, 100.
  QTest::keyClicks(e, "-");
  EXPECT_EQ(e->text(), "");
  EXPECT_EQ(ventana->vista->valoresPerfil[0][3], 100);
  QTest::keyClick(e, Qt::Key_Escape);
}

TEST_F(VentanaHorarios, ChartClicksAndDragsStayInsideTheGroupsRange) {
  selecciona(1, 0);  // temperatures: 0 to 35
  VistaHorario& v = *ventana->vista;
  QtCharts::QChart* chart = ventana->grafico->chart();
  // Turns a value into a pixel height on the current axis. The 2 is just a place on the horizontal
  // axis, since the height alone is used.
  auto altura = [&](double valor) { return chart->mapToPosition(QPointF(2, valor), v.serie).y(); };
  const double arriba = chart->plotArea().top() - 10;  // above the axis' top
  v.PonArrastre();
  // The press picks hour 2 as the active point and sets its value. The later drags pass a height
  // alone and act on that same hour.
  v.PulsaPunto(2, arriba);
  EXPECT_EQ(v.valoresPerfil[0][2], 35);  // not 39
  // 12.3 is stored as the whole number 12, in the view, the grid and the schedule alike.
  v.ArrastraPunto(altura(12.3));
  EXPECT_EQ(v.valoresPerfil[0][2], 12);
  EXPECT_EQ(hora(*ventana, 3), "12");
  EXPECT_EQ(v.horario->valores[0][2], 12);
  v.ArrastraPunto(chart->plotArea().bottom() + 30);
  EXPECT_EQ(v.valoresPerfil[0][2], 0);
  v.PonPunto(-1);
  v.ArrastraPunto(altura(20));
  EXPECT_EQ(v.valoresPerfil[0][2], 0);  // the drag has ended

  // On/off: anywhere gives 0 or 1, through the real mouse.
  ventana->Arbol->setCurrentItem(grupo(*ventana, 2));
  ventana->mnuNuevoHorarioClick();
  // Worked out after the new schedule is shown, because the position depends on the range its
  // group gives the axis.
  const QPoint p = chart->mapToPosition(QPointF(5, 1), v.serie).toPoint();
  QTest::mousePress(ventana->grafico->viewport(), Qt::LeftButton, {}, p);
  for (int dy : {-200, -3, 40, 400}) {
    // A move event names no button of its own; the held left button goes in the next argument,
    // which is what marks it as a drag.
    QMouseEvent mover(QEvent::MouseMove, QPointF(p.x(), p.y() + dy), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(ventana->grafico->viewport(), &mover);
    EXPECT_TRUE(v.valoresPerfil[0][5] == 0 || v.valoresPerfil[0][5] == 1) << dy;
  }
  QTest::mouseRelease(ventana->grafico->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(v.puntoActivo, -1);
}

TEST_F(VentanaHorarios, EmptyingTheProfileNameDisablesAssign) {
  selecciona(0, 0);
  ventana->cuadriculaColor->setCurrentCell(2, 1);
  ventana->cuadriculaColorClick();
  EXPECT_TRUE(ventana->btnAsignar->isEnabled());
  ventana->cuadriculaColorSetEditText(2, "");
  EXPECT_FALSE(ventana->btnAsignar->isEnabled());
  // An emptied name is stored as a single space, not as an empty string.
  EXPECT_EQ(ventana->vista->horario->diarios[1], " ");
  ventana->cuadriculaColorSetEditText(2, "Tarde");
  EXPECT_TRUE(ventana->btnAsignar->isEnabled());
  EXPECT_EQ(ventana->vista->horario->diarios[1], "Tarde");
}

// ---- Calendar.

TEST_F(VentanaHorarios, CalendarHeadingsSelectWholeColumnsOrWeeksAndAssignSkipsNonDays) {
  // Row 0 and column 0 are headings. A cell stands for day index (row - 1) × 7 + column - 1, so
  // row 53, column 1 is 364, 31 December, and the cells after it are empty.
  QTableWidget* cal = ventana->CuadAn;
  EXPECT_EQ(cal->item(1, 1)->text(), "1");
  EXPECT_EQ(cal->item(5, 5)->text(), "2");  // day index 32: 2 February
  EXPECT_EQ(cal->item(53, 0)->text(), "53 Dic");
  EXPECT_EQ(cal->item(53, 1)->text(), "31");
  EXPECT_EQ(cal->item(53, 2)->text(), "");
  selecciona(0, 0);
  VistaHorario& v = *ventana->vista;
  ventana->cuadriculaColor->setCurrentCell(3, 1);  // profile 2
  ventana->cuadriculaColorSetEditText(3, "Fiesta");
  // Column 3 holds the days with d mod 7 = 2. Its last row would be index 366, past the year's
  // end, so assigning has to skip that cell.
  clic(ventana->CuadAn, 0, 3);  // the third weekday's heading
  ventana->btnAsignar->click();
  for (int d = 0; d < 365; ++d) EXPECT_EQ(v.diaPerfil[size_t(d)] == 2, d % 7 == 2) << d;
  // Day 359 is 51 × 7 + 2, the last one in that column; assigning writes to the schedule as well
  // as to the view.
  EXPECT_EQ(v.horario->diaAnual[359], 2);

  clic(ventana->CuadAn, 53, 0);  // week 53: only 31 December is a day
  ventana->btnAsignar->click();
  EXPECT_EQ(v.diaPerfil[364], 2);
  EXPECT_EQ(v.diaPerfil[363], 0);  // 30 December untouched (week 52)
  int cambiados = 0;
  for (int d = 0; d < 365; ++d) cambiados += v.diaPerfil[size_t(d)] == 2;
  // The column gave days 2, 9, ... 359, which is 52 days, and the week's heading added day 364.
  EXPECT_EQ(cambiados, 52 + 1);

  // Cells after 31 December show profile 0's colour, headings the heading colour.
  QColor f, t, f0, t0;
  v.ColoresCeldaCalendario(53, 4, false, f, t);
  EXPECT_EQ(f, v.colorPerfil[0]);
  v.ColoresCeldaCalendario(53, 1, false, f, t);
  EXPECT_EQ(f, v.colorPerfil[2]);
  EXPECT_EQ(t, QColor(Qt::white));
  v.ColoresCeldaCalendario(0, 3, false, f0, t0);
  EXPECT_EQ(t0, QColor(Qt::black));
  EXPECT_NE(f0, v.colorPerfil[2]);
}

TEST_F(VentanaHorarios, DoubleClickShowsTheDaysProfileOrNothingOutsideTheYear) {
  selecciona(0, 0);  // Mondays (d mod 7 = 0) have profile 1 (5 every hour), other days 0 (20)
  VistaHorario& v = *ventana->vista;
  struct Caso {
    int r, c;
    int perfil;  // -1: nothing changes
  };
  // By the cell formula, 2,1 is day 7, 2,2 is day 8 and 53,1 is day 364. Cell 53,3 would be 366,
  // 0,2 would be -6 and 1,0 would be -1, all outside 0 to 364, so nothing may change.
  for (const Caso& k : {Caso{2, 1, 1}, Caso{2, 2, 0}, Caso{3, 0, 0} /* week 3's heading: day 13, the last of week 2 */, Caso{53, 1, 1}, Caso{53, 3, -1}, Caso{0, 2, -1},
                        Caso{1, 0, -1}}) {
    // Each case starts from profile 4, which none of these days uses, so "nothing changed" cannot
    // be confused with a switch to profile 0 or 1.
    ventana->cuadriculaColor->setCurrentCell(5, 1);
    v.perfilActual = 4;
    ventana->CuadAn->setCurrentCell(k.r, k.c);
    ventana->CuadAnDblClick();
    EXPECT_EQ(v.perfilActual, k.perfil < 0 ? 4 : k.perfil) << k.r << "," << k.c;
    if (k.perfil < 0) continue;
    EXPECT_EQ(ventana->cuadriculaColor->currentRow(), k.perfil + 1);
    EXPECT_EQ(hora(*ventana, 1), k.perfil == 1 ? "5" : "20");
  }
}

// ---- Library profiles.

TEST_F(VentanaHorarios, ProfilesLoadFromAndSaveToTheDailyLibrary) {
  // escribeHDiario adds the hour to the base value, so "Manana" runs from 30 at hour 0 to 53 at
  // hour 23. "Frio" has the other type and must not be offered for Oficina.
  escribeHDiario({{"Manana", F, 30}, {"Frio", T, 1}});
  selecciona(0, 0);
  ventana->cuadriculaColor->setCurrentCell(4, 1);
  ventana->cuadriculaColorClick();
  alAbrirModal([](QWidget* w) {
    auto* d = dynamic_cast<TforVentanaCargarHD*>(w);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ListaHD->count(), 1);  // only the fraction profile
    d->ListaHD->setCurrentRow(0);
    d->Button1->click();
  });
  ventana->btnCargarPefilClick();
  VistaHorario& v = *ventana->vista;
  EXPECT_EQ(ventana->cuadriculaColor->item(4, 1)->text(), "Manana");
  EXPECT_EQ(v.valoresPerfil[3][0], 30);
  EXPECT_EQ(v.valoresPerfil[3][23], 53);
  // Loading fills the schedule as well as the view, without waiting for the window to be accepted.
  EXPECT_EQ(v.horario->valores[3][23], 53);
  EXPECT_EQ(v.horario->diarios[3], "Manana");
  EXPECT_EQ(hora(*ventana, 24), "53");
  EXPECT_TRUE(ventana->btnAsignar->isEnabled());

  // Saved under a new name typed in the dialog: the library gains it, the row shows it.
  alAbrirModal([](QWidget* w) {
    auto* d = dynamic_cast<TforVentanaGuardarHD*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edtNombre->text(), "Manana");
    d->edtNombre->setText("Tarde");
    d->btnAceptar->click();
  });
  ventana->btnGuardarPerfilClick();
  EXPECT_EQ(ventana->cuadriculaColor->item(4, 1)->text(), "Tarde");
  bdHorariosDiarios* l = bdHorariosDiarios::DameInstanciaUsuario();
  // Rereads the file, so the names and values below are those that were written to disk, with the
  // new profile after the existing ones.
  l->CargaFichero();
  EXPECT_EQ(l->nombresFichero, (ListaCadenas{"Manana", "Frio", "Tarde"}));
  auto* tarde = dynamic_cast<HorarioDiario*>(l->BuscaPorNombre("Tarde"));
  ASSERT_NE(tarde, nullptr);
  EXPECT_EQ(tarde->valores[23], 53);
  EXPECT_EQ(tarde->tipo, F);
}
