// The editions other than demand limitation and certification in the program's own main
// window with the real engine and generator, on the bundled house: what the calculate
// button shows, what the report prints, and the engine's own files, read against each
// other.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoPrograma.h"
#include "FicherosPrueba.h"
#include "HerramientasPDF.h"
#include "RespondedorGuardar.h"
#include "app/ProgramaPrincipal.h"
#include "app/ui/ProgramaEscritorio.h"
#include "app/ui/TforVentanaPrincipal.h"
#include "core/Defectos.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "model/Espacio.h"
#include "results/BloqueCargas.h"
#include "core/ConfiguracionRegional.h"
#include "platform/Escritorio.h"
#include "results/PatronTarvo.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/TablaPunta.h"
#include "results/ShellAbre.h"
#include "results/ui/TforResEdificioTarvo.h"
#include "results/ui/TforResEspacio.h"
#include "schedules/bdCondicionOperacion.h"
#include "special/Ventilacion.h"
#include "special/bdVentilacion.h"

#if defined(ZEMBRA_EXE) && defined(FALMET_EXE)

namespace fs = std::filesystem;

namespace {

class EdicionesVentana : public EntornoPrograma {
 protected:
  void TearDown() override {
    programa_.reset();
    shellabre::PonAbridor("");
    EntornoPrograma::TearDown();
  }
  // The bundled house opened in the program's own main window of the installed edition
  // and calculated with "Calcular"; no message box on the way.
  void calculaCasa() {
    copiaEjemplo();
    shellabre::PonAbridor("/bin/true");
    programa_ = std::make_unique<ProgramaEscritorio>(true);
    TforVentanaPrincipal& v = programa_->Ventana();
    ASSERT_TRUE(v.FormCreate());
    v.resize(2400, 900);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.Programa().CargaProyecto(dir_ + "obra/vivienda.cte");
    ASSERT_EQ(v.Programa().rutaProyecto, dir_ + "obra/vivienda.cte");
    conRespuestas([&] { QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton); });
    EXPECT_TRUE(cajas_.empty()) << cajas_;
  }
  // Every message box that comes up while 'accion' runs, answered with its default and noted.
  void conRespuestas(const std::function<void()>& accion) {
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [&] {
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        cajas_ += caja->text().toStdString() + "\n";
        caja->defaultButton() ? caja->defaultButton()->click() : caja->reject();
      }
    });
    responde.start(50);
    accion();
  }
  static TforResEdificioTarvo* resultadoEdificio() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TforResEdificioTarvo*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
  // The building's annual heating and cooling demands of a kept engine results file: the
  // line after the one that follows "RESULTADOS A NIVEL EDIFICIO".
  static std::pair<float, float> demandasAnuales(const std::string& res) {
    std::ifstream f(res, std::ios::binary);
    std::string linea;
    while (std::getline(f, linea) && linea.rfind("RESULTADOS A NIVEL EDIFICIO", 0) != 0) {
    }
    std::getline(f, linea);
    float cal = NAN, ref = NAN;
    char coma = 0;
    f >> cal >> coma >> ref;
    EXPECT_TRUE(f && coma == ',') << res;
    return {std::fabs(cal), std::fabs(ref)};
  }
  std::unique_ptr<ProgramaEscritorio> programa_;
  std::string cajas_;
};

// Calculated in the capacities edition, the house's results, the engine's own, are shown
// as soon as the run ends and "Resultados" brings them back; the capacities report stays
// the special walls' own.
TEST_F(EdicionesVentana, CapacidadesMuestraLaLimitacionDeDemandaEImprimeSusMurosEspeciales) {
  instalaEntregada(8, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ASSERT_NO_FATAL_FAILURE(calculaCasa());
  TforVentanaPrincipal& v = programa_->Ventana();
  ProgramaPrincipal& p = v.Programa();
  TforResEdificioTarvo* f = resultadoEdificio();
  ASSERT_NE(f, nullptr) << "no results after the calculation";
  auto* arbol = v.findChild<QTreeWidget*>("tvResultadosTarvo");
  ASSERT_NE(arbol, nullptr);
  EXPECT_TRUE(arbol->isVisible());
  EXPECT_GT(arbol->topLevelItemCount(), 0);

  const std::string cumple = f->lbCumple->text().toStdString();
  ASSERT_TRUE(cumple == "CUMPLE" || cumple == "NO CUMPLE") << cumple;
  const Directorios* d = Directorios::DameInstancia();
  const auto [calObjeto, refObjeto] = demandasAnuales(d->DameRutaResultadosProyecto(p.nombreObjeto + ".res"));
  const auto [calReferencia, refReferencia] =
      demandasAnuales(d->DameRutaResultadosProyecto(p.nombreReferencia + ".res"));
  const std::string cal = f->edCalefaccion->text().toStdString(), ref = f->edRefrigeracion->text().toStdString();
  const std::string calRef = f->edCaleMinima->text().toStdString(), refRef = f->edRefriMinima->text().toStdString();
  EXPECT_EQ(cal, patrontarvo::Formatea(calObjeto, 1));
  EXPECT_EQ(ref, patrontarvo::Formatea(refObjeto, 1));
  EXPECT_EQ(calRef, patrontarvo::Formatea(calReferencia, 1));
  EXPECT_EQ(refRef, patrontarvo::Formatea(refReferencia, 1));
  EXPECT_GT(calObjeto, 1.0f);

  // Closed, the results come back with "Resultados".
  auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  ASSERT_NE(marco, nullptr);
  marco->close();
  QApplication::processEvents();
  ASSERT_EQ(resultadoEdificio(), nullptr);
  ASSERT_TRUE(v.Boton("btnResultados")->isVisible() && v.Boton("btnResultados")->isEnabled());
  conRespuestas([&] { QTest::mouseClick(v.Boton("btnResultados"), Qt::LeftButton); });
  ASSERT_NE(resultadoEdificio(), nullptr) << cajas_;
  EXPECT_EQ(resultadoEdificio()->edCalefaccion->text().toStdString(), cal);

  // The report is the special walls': for the house, which has none, its cover alone,
  // with no demand and no verdict. Where it went is said, and said again when the
  // desktop does not show it.
  const std::string informe = prueba::propio(dir_ + "documentos", "vivienda", "viviendaCMP.pdf").string();
  shellabre::PonAbridor("/bin/false");
  sumidero_->limpia();
  conRespuestas([&] { QTest::mouseClick(v.Boton("btnPDF"), Qt::LeftButton); });
  ASSERT_TRUE(fs::is_regular_file(informe)) << cajas_;
  std::vector<std::string> dichos;
  for (const auto& m : sumidero_->mensajes) dichos.push_back(m.texto);
  EXPECT_EQ(dichos, (std::vector<std::string>{"El informe se ha guardado en " + informe + ".", escritorio::NoSeMuestra(informe)}));
  EXPECT_EQ(herramientaspdf::Paginas(informe), 1);
  const std::string texto = herramientaspdf::Texto(informe);
  EXPECT_EQ(texto.find("CUMPLE"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Demanda"), std::string::npos) << texto;
}

// The engine simulates no airflow: a grille on a wall of the house, in the capacities
// edition, leaves every figure of the engine's results as the house without it gives.
TEST_F(EdicionesVentana, UnaRejillaNoCambiaLosResultadosDelMotor) {
  instalaEntregada(8, {{ZEMBRA_EXE, "Zembra"}, {FALMET_EXE, "Falmet"}});
  ASSERT_NO_FATAL_FAILURE(calculaCasa());
  TforVentanaPrincipal& v = programa_->Ventana();
  ProgramaPrincipal& p = v.Programa();
  const std::string res = Directorios::DameInstancia()->DameRutaResultadosProyecto(p.nombreObjeto + ".res");
  const std::string sinRejilla = prueba::lee(res);
  ASSERT_NE(sinRejilla.find("Paredes Exteriores"), std::string::npos);

  // The grille as the wall form's ventilation page keeps it: an element of the program
  // catalogue named after the wall, in the wall's list.
  Espacio* espacio = dynamic_cast<Espacio*>(p.edificio->DameHijo(0)->DameHijo(0));
  ASSERT_NE(espacio, nullptr);
  ObjetoBase* muro = nullptr;
  for (int j = 0; j < espacio->NumeroHijos() && !muro; ++j)
    if (espacio->DameHijo(j)->DameTipo() == 3) muro = espacio->DameHijo(j);
  ASSERT_NE(muro, nullptr);
  bdVentilacion* lista = bdVentilacion::DameLista(3);
  const std::string rejilla = lista->CreaHijoConNombre(muro->DameNombre() + "_Rejilla", Ventilacion::kTipo, false);
  lista->BuscaPorNombre(rejilla)->PonPropiedad("tipoVentilacion", std::string("CRACK"));
  muro->PonLista("Ventilacion", {rejilla});
  Cambios::DameInstancia()->PonIndicador("Cambios", true);
  conRespuestas([&] { QTest::mouseClick(v.Boton("btnCalcular"), Qt::LeftButton); });
  EXPECT_TRUE(cajas_.empty()) << cajas_;
  ASSERT_NE(prueba::lee(Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp")).find(rejilla),
            std::string::npos);
  EXPECT_EQ(prueba::lee(res), sinRejilla);
}

// Calculated in the demand and peak-load edition, the house's two reports print what the
// window shows and the engine wrote: the building's monthly energies whole, its two
// monthly charts drawn, values as typed, every condition of the project's catalogue, no
// section heading alone at the end of its page, and every space's peak breakdown adding
// up to its room load, bridges and interior walls included.
TEST_F(EdicionesVentana, DemandaYCargasImprimeLoQueCalcula) {
  instalaEntregada(1, {{ZEMBRA_EXE, "Zembra"}});
  ASSERT_NO_FATAL_FAILURE(calculaCasa());
  TforVentanaPrincipal& v = programa_->Ventana();
  ProgramaPrincipal& p = v.Programa();
  Resultados* resultados = p.DameResultados();
  ASSERT_TRUE(resultados && resultados->resEdificio);

  // Every space's peak tables: the breakdown but its ventilation row is the room's load,
  // and the ventilation row is the table's own; the constant-temperature cooling peak is
  // the engine's largest room load over the cooling days.
  const std::string tc = Directorios::DameInstancia()->DameRutaTemporalProyecto("Cargas1.TC");
  std::ifstream cargas(tc, std::ios::binary);
  ASSERT_TRUE(cargas) << tc;
  int espacios = 0;
  ResEspacio* primero = nullptr;
  for (int k = 0; k < resultados->resEdificio->NumeroHijos(); ++k) {
    ObjetoBase* planta = resultados->resEdificio->DameHijo(k);
    for (int i = 0; i < planta->NumeroHijos(); ++i) {
      auto* e = dynamic_cast<ResEspacio*>(planta->DameHijo(i));
      if (!e) continue;
      SCOPED_TRACE(e->nombre);
      if (!primero) primero = e;
      ++espacios;
      for (const ResEspacio::TablaPunta* t :
           {&e->cargasPuntaCalTV, &e->cargasPuntaRefTV, &e->cargasPuntaCalTC, &e->cargasPuntaRefTC,
            &e->cargasPuntaCalBateriaTV, &e->cargasPuntaRefBateriaTV, &e->cargasPuntaCalBateriaTC,
            &e->cargasPuntaRefBateriaTC})
        for (std::size_t c = 0; c < 3; ++c) {
          double local = 0;
          for (const tablapunta::FilaDesglose& f : tablapunta::kDesglose)
            if (f.fila == tablapunta::VentilacionDesglose)
              EXPECT_FLOAT_EQ((*t)[f.fila][c], (*t)[tablapunta::Ventilacion][c]);
            else
              local += (*t)[f.fila][c];
          EXPECT_NEAR(local, (*t)[tablapunta::Local][c], 0.01 + 1e-5 * std::fabs(local)) << "column " << c;
        }
      float maximo = -1e30f;
      for (int b = 84; b < 168; ++b) {
        ResEspacio::RegistroDia r;
        ASSERT_TRUE(bloquecargas::LeeDia(&cargas, e->indiceZona, b, r));
        for (int h = 0; h < 24; ++h)
          maximo = std::max(maximo, r[std::size_t(24 * ResEspacio::Q_T + h)] - r[std::size_t(24 * ResEspacio::Q_L + h)]);
      }
      EXPECT_FLOAT_EQ(e->cargasPuntaRefTC[tablapunta::Local][0], maximo);
      // The bridges and the interior walls are there to be counted.
      EXPECT_NE(e->cargasPuntaCalTV[tablapunta::Puentes][0], 0.0f);
    }
  }
  EXPECT_EQ(espacios, 6);
  ASSERT_NE(primero, nullptr);

  // The first space in its results window: the breakdown grid holds every row, and its
  // room load is the table's.
  QTreeWidget* arbol = v.ArbolTvResultados();
  ASSERT_TRUE(arbol && arbol->isVisible());
  const auto items = arbol->findItems(QString::fromStdString(primero->nombre), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(items.size(), 1);
  arbol->scrollToItem(items[0]);
  QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(items[0]).center());
  QApplication::processEvents();
  TforResEspacio* ventanaEspacio = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TforResEspacio*>(w); f && f->isVisible()) ventanaEspacio = f;
  ASSERT_NE(ventanaEspacio, nullptr);
  auto* desglose = ventanaEspacio->findChild<QTableWidget*>("sgDCalMax");
  auto* punta = ventanaEspacio->findChild<QTableWidget*>("sgCalMax");
  ASSERT_TRUE(desglose && punta);
  ASSERT_EQ(desglose->rowCount(), int(tablapunta::kFilasDesglose) + 1);
  double suma = 0;
  for (std::size_t k = 0; k < tablapunta::kFilasDesglose; ++k) {
    EXPECT_EQ(desglose->item(int(k) + 1, 0)->text().toStdString(), tablapunta::kDesglose[k].texto);
    if (tablapunta::kDesglose[k].fila != tablapunta::VentilacionDesglose)
      suma += desglose->item(int(k) + 1, 1)->text().toDouble();
  }
  EXPECT_NEAR(suma, punta->item(1, 1)->text().toDouble(), 0.006 * tablapunta::kFilasDesglose);
  EXPECT_NEAR(punta->item(1, 1)->text().toDouble(), 0.001 * primero->cargasPuntaCalTV[tablapunta::Local][0], 0.006);

  // Both reports, with the description chapters, the spaces and every peak table.
  Defectos* o = Defectos::DameInstancia();
  o->cbInformeDemanda = o->cbInformePunta = o->cbCarConst = o->cbResEsp = 1;
  o->cbTPCal = o->cbTPRef = o->cbTPCalC = o->cbTPRefC = 1;
  const std::string demanda = dir_ + "documentos/demanda.pdf", cargasPdf = dir_ + "documentos/punta.pdf";
  {
    Respondedor respuestas({demanda, cargasPdf});
    conRespuestas([&] { QTest::mouseClick(v.Boton("btnPDF"), Qt::LeftButton); });
    EXPECT_EQ(respuestas.titulos.size(), 2u) << cajas_;
  }
  ASSERT_TRUE(fs::is_regular_file(demanda)) << cajas_;
  ASSERT_TRUE(fs::is_regular_file(cargasPdf)) << cajas_;
  const std::string texto = herramientaspdf::Ejecuta("pdftotext -layout -enc UTF-8 '" + demanda + "' -");
  const std::string textoCargas = herramientaspdf::Ejecuta("pdftotext -layout -enc UTF-8 '" + cargasPdf + "' -");

  // The building's monthly energies, whole in their cells.
  ResEdificio* edificio = resultados->resEdificio.get();
  const double area = edificio->SuperficieTotal();
  for (const auto& [rotulo, serie] : {std::pair<std::string, const SerieResultados*>{"Calefacción (kWh)", &edificio->serieCalEdificio},
                                      {"Refrigeración (kWh)", &edificio->serieRefEdificio}}) {
    SCOPED_TRACE(rotulo);
    const size_t en = texto.find(rotulo);
    ASSERT_NE(en, std::string::npos) << texto;
    std::istringstream fila(texto.substr(en + rotulo.size(), texto.find('\n', en) - en - rotulo.size()));
    for (int m = 0; m < 12; ++m) {
      double valor = NAN;
      ASSERT_TRUE(fila >> valor) << "month " << m + 1;
      EXPECT_NEAR(valor, serie->Valor(m) * area, 0.51) << "month " << m + 1;
    }
  }
  // Values as typed: no single-precision tail.
  const std::regex cola("[0-9]\\.[0-9]{8,}");
  EXPECT_FALSE(std::regex_search(texto, cola)) << texto;
  EXPECT_FALSE(std::regex_search(textoCargas, cola));
  // The conditions the spaces are under, and no other of the project's catalogue.
  std::set<std::string> catalogo, enUso, impresas;
  ListaCadenas nombres;
  bdCondicionOperacion::DameInstancia(3)->LlenaListaHijos(nombres);
  catalogo.insert(nombres.begin(), nombres.end());
  for (int k = 0; k < p.edificio->NumeroHijos(); ++k)
    for (int i = 0; i < p.edificio->DameHijo(k)->NumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p.edificio->DameHijo(k)->DameHijo(i))) {
        std::string c;
        e->DamePropiedad("CondicionesOperacionales", c);
        enUso.insert(c);
      }
  const size_t condiciones = texto.find("Condiciones Operacionales");
  ASSERT_NE(condiciones, std::string::npos);
  const std::regex nombre("Nombre: ([^\\n]+)");
  const std::string capitulo = texto.substr(condiciones, texto.find("Horarios", condiciones) - condiciones);
  for (std::sregex_iterator i(capitulo.begin(), capitulo.end(), nombre), fin; i != fin; ++i) {
    std::string n = (*i)[1];
    while (!n.empty() && n.back() == ' ') n.pop_back();
    impresas.insert(n);
  }
  EXPECT_EQ(impresas, enUso);
  EXPECT_GT(catalogo.size(), enUso.size());
  // "Sin Infiltración" is the air-change method: never printed beside its rate.
  EXPECT_EQ(capitulo.find("Sin Infiltración"), std::string::npos) << capitulo;
  // The peaks to 0.01 kW, as the window shows them.
  EXPECT_NE(textoCargas.find(ConfiguracionRegional::RealATextoFijo(0.001 * primero->cargasPuntaCalTV[tablapunta::Local][0], 2)),
            std::string::npos)
      << textoCargas;
  // The building's two monthly charts drawn at a size to be read.
  const std::string imagenes = herramientaspdf::Ejecuta("pdfimages -list '" + demanda + "'");
  std::istringstream lineas(imagenes);
  std::string linea;
  int grandes = 0, diminutas = 0;
  std::getline(lineas, linea);
  std::getline(lineas, linea);
  while (std::getline(lineas, linea)) {
    std::istringstream campos(linea);
    int pagina = 0, numero = 0, ancho = 0, alto = 0;
    std::string tipo;
    if (!(campos >> pagina >> numero >> tipo >> ancho >> alto)) continue;
    if (ancho >= 400 && alto >= 200) ++grandes;
    if (ancho < 120 || alto < 40) ++diminutas;
  }
  EXPECT_GE(grandes, 2) << imagenes;
  EXPECT_EQ(diminutas, 0) << imagenes;
  // No page ends on a section's heading with nothing of it under it, and no page holds
  // headings alone (beneath the running title and the footer).
  const std::regex seccion("^\\s*[0-9]+\\.[0-9]+(\\.[0-9]+)*\\. ");
  const std::regex titulo("^\\s*[0-9]+(\\.[0-9]+)*\\. ");
  for (const std::string& informe : {texto, textoCargas}) {
    std::istringstream paginas(informe);
    std::string pagina;
    int n = 0;
    while (std::getline(paginas, pagina, '\f')) {
      ++n;
      std::string ultima;
      int cuerpo = 0, titulos = 0;
      std::istringstream ls(pagina);
      for (std::string l; std::getline(ls, l);)
        if (l.find_first_not_of(' ') != std::string::npos && l.find("Fecha:") == std::string::npos &&
            l.find(": Informe de") == std::string::npos) {
          ultima = l;
          ++cuerpo;
          titulos += std::regex_search(l, titulo);
        }
      EXPECT_FALSE(std::regex_search(ultima, seccion)) << "page " << n << " ends on: " << ultima;
      EXPECT_FALSE(cuerpo > 0 && cuerpo == titulos) << "page " << n << " holds headings alone: " << pagina;
    }
  }
  // The peak-load report's tables carry the window's figures, the new rows with them.
  for (const tablapunta::FilaDesglose& f : tablapunta::kDesglose)
    EXPECT_NE(textoCargas.find(f.texto), std::string::npos) << f.texto;
}

}  // namespace

#endif
