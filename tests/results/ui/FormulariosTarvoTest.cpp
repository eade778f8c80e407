// The demand-limitation result forms: the building forms' per-space headers, the space
// form's cell painting and its export button, the window form's series choice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <filesystem>

#include "../EntornoResultados.h"
#include "core/ObjetoBase.h"
#include "results/AbridorDocumentos.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/ui/TforResEdificioKweltTarvo.h"
#include "results/ui/TforResEdificioTarvo.h"
#include "results/ui/TforResEspacioTarvo.h"
#include "results/ui/TforResVentanaTarvo.h"
#include "results/ui/VistaResultadosTarvo.h"

namespace {

using FormulariosTarvoTest = EntornoResultados;

std::string t(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text().toStdString() : "<none>"; }

TEST_F(FormulariosTarvoTest, BuildingFormsSetUpTheirSpaceHeaders) {
  TforResEdificioTarvo estandar(nullptr);
  TforResEdificioKweltTarvo regional(nullptr);
  struct Caso {
    QTableWidget* g;
    std::vector<int> anchos;
    std::vector<std::pair<int, int>> fusiones;  // first column, columns
    std::vector<std::string> fila0;             // texts at the merges
    std::vector<std::string> fila1;
    int ancho;
  };
  // The merges cover row 0 without gaps: 3 + 2 + 2 for the seven columns of the standard form, 2 +
  // 2 + 2 for the six of the regional one.
  const Caso casos[] = {
      {estandar.sgEspacios, {122, 80, 80, 80, 80, 80, 80}, {{0, 3}, {3, 2}, {5, 2}}, {"", "Calefacción", "Refrigeración"},
       {"Espacios", "m²", "nº espacios iguales", "% de max", "% de ref", "% de max", "% de ref"}, 622},
      {regional.sgEspacios, {122, 80, 100, 100, 100, 100}, {{0, 2}, {2, 2}, {4, 2}},
       {"", "Demanda Calefacción", "Demanda Refrigeración"},
       {"Espacios", "m²", "Proyecto (KWh/m² año)", "Referencia (KWh/m² año)", " Proyecto (KWh/m² año)",
        "Referencia (KWh/m² año)"},
       650},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ancho);
    // An ASSERT, since the checks below take the columns by index.
    ASSERT_EQ(c.g->columnCount(), int(c.anchos.size()));
    // The given widths, or wider where a heading's word would not fit.
    for (size_t k = 0; k < c.anchos.size(); ++k) EXPECT_GE(c.g->columnWidth(int(k)), c.anchos[k]);
    for (size_t k = 0; k < c.fusiones.size(); ++k) {
      EXPECT_EQ(c.g->columnSpan(0, c.fusiones[k].first), c.fusiones[k].second);
      EXPECT_EQ(t(c.g, 0, c.fusiones[k].first), c.fila0[k]);
    }
    for (size_t k = 0; k < c.fila1.size(); ++k) {
      EXPECT_EQ(t(c.g, 1, int(k)), c.fila1[k]);
      EXPECT_EQ(c.g->item(1, int(k))->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_GE(c.g->rowHeight(1), 40);
    EXPECT_GE(c.g->width(), c.ancho);
    // Every heading fits its cell, wrapped at its blanks: none is cut.
    const QFontMetrics medida(c.g->font());
    for (int k = 0; k < c.g->columnCount(); ++k) {
      const QString texto = c.g->item(1, k)->text();
      // Lays the heading out as the cell would: wrapped in the column's width less 10 pixels, with
      // 1000 pixels of height as ample room. Wrapping breaks only between words, so a word that is
      // too long makes the result wider than the rectangle, and the width check catches it. In a
      // column of 80 pixels the text wraps at 70 and may take up to 76.
      const QRect ocupa = medida.boundingRect(QRect(0, 0, c.g->columnWidth(k) - 10, 1000),
                                              Qt::AlignCenter | Qt::TextWordWrap, texto);
      EXPECT_LE(ocupa.width(), c.g->columnWidth(k) - 4) << texto.toStdString();
      EXPECT_LE(ocupa.height(), c.g->rowHeight(1) - 4) << texto.toStdString();
    }
  }
  EXPECT_EQ(estandar.windowTitle().toStdString(), "Resultados Edificio");
  EXPECT_EQ(regional.pcEdificio->tabText(1).toStdString(), "Espacios  ");
  EXPECT_EQ(regional.pcGlobal->tabText(1).toStdString(), "Consumo  ");
}

// Each of the four forms maximises itself whenever it is activated.
TEST_F(FormulariosTarvoTest, FormsAreMaximisedOnActivation) {
  TforResEdificioTarvo estandar(nullptr);
  TforResEdificioKweltTarvo regional(nullptr);
  TforResEspacioTarvo espacio;
  TforResVentanaTarvo ventana;
  for (QWidget* w : std::initializer_list<QWidget*>{&estandar, &regional, &espacio, &ventana}) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    // Without this the last check would prove nothing, as the form could have been maximised from
    // the start.
    ASSERT_FALSE(w->windowState() & Qt::WindowMaximized);
    QEvent activa(QEvent::WindowActivate);
    // sendEvent calls the handler before it returns and does not take ownership, so the event can
    // live on the stack and the state can be read at once, with no event loop running.
    QCoreApplication::sendEvent(w, &activa);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  }
}

TEST_F(FormulariosTarvoTest, SpaceGridsPaintABlueHeaderAndGreenBands) {
  TforResEspacioTarvo f;
  QTableWidget* g = f.sgConceptos;
  g->setRowCount(4);
  g->setColumnCount(3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) g->setItem(r, c, new QTableWidgetItem(r == 0 ? QStringLiteral("Calefacción") : QString()));
  // A current or selected cell could be painted with its own highlight and spoil the colours read
  // below.
  g->setCurrentCell(-1, -1);
  g->clearSelection();
  g->resize(400, 200);
  // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the whole table:
  // the rectangles then match the picture's pixels.
  const QImage img = g->viewport()->grab().toImage();
  // Row 0 (a fixed row) in solid blue with white text; row 1 in the grid's colour,
  // row 2 in light green, the fixed column 0 like the other cells.
  const QRect cabecera = g->visualItemRect(g->item(0, 1));
  // Read next to the corner, because the heading's white text may cover the middle of the cell.
  EXPECT_EQ(QColor(img.pixel(cabecera.left() + 1, cabecera.top() + 1)), QColor(0, 0, 255));
  // Pure blue has a lightness of 127, so a pixel above 200 in this cell can only come from the
  // white text.
  bool blanco = false;
  for (int x = cabecera.left(); x < cabecera.right(); ++x)
    for (int y = cabecera.top(); y < cabecera.bottom(); ++y)
      if (QColor(img.pixel(x, y)).lightness() > 200) blanco = true;
  EXPECT_TRUE(blanco);
  // Rows 1 and 2 hold empty texts, so the centre of their cells shows the bare background.
  for (int c : {0, 2}) {
    const QRect par = g->visualItemRect(g->item(2, c));
    EXPECT_EQ(QColor(img.pixel(par.center())), QColor(224, 255, 224)) << c;
    const QRect impar = g->visualItemRect(g->item(1, c));
    EXPECT_EQ(QColor(img.pixel(impar.center())), g->palette().color(QPalette::Base)) << c;
  }
}

TEST(PintaDegradado, EqualColoursFillSolidAndTheStepsFollowTheRows) {
  QImage img(10, 32, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The block ends the painter before the pixels are read and before a second one is opened on
    // the same image.
    QPainter p(&img);
    TforResEspacioTarvo::PintaDegradado(p, QRect(0, 0, 10, 32), QColor(0, 0, 255), QColor(0, 0, 255), 32);
  }
  for (int y : {0, 15, 31}) EXPECT_EQ(QColor(img.pixel(5, y)), QColor(0, 0, 255));
  {
    QPainter p(&img);
    // Four steps from red 0 to 64 rise by 64 / 4 = 16 each, so the last band stays at 48 and the
    // end colour itself is not reached.
    TforResEspacioTarvo::PintaDegradado(p, QRect(0, 0, 10, 32), QColor(0, 0, 0), QColor(64, 0, 0), 4);
  }
  // s = trunc(y · 4 / 32): red 0, 16, 32, 48 in bands of eight rows.
  for (auto [y, rojo] : {std::pair{0, 0}, std::pair{7, 0}, std::pair{8, 16}, std::pair{31, 48}})
    EXPECT_EQ(QColor(img.pixel(5, y)).red(), rojo) << y;
}

// Under the English edition the space export writes the standard tree's space.
TEST_F(FormulariosTarvoTest, ExportButtonWritesTheSelectedSpaceInEveryStandardEdition) {
  // Stands in for the program's document opener while it lives, noting each path and reporting
  // success. Since the destructor takes it out again, an ASSERT that leaves the test early does
  // not leave a dangling opener installed.
  struct Abridor : AbridorDocumentos {
    Abridor() { Instala(this); }
    ~Abridor() override { Instala(nullptr); }
    bool Abre(const std::string& ruta) override {
      rutas.push_back(ruta);
      return true;
    }
    std::vector<std::string> rutas;
  } abridor;
  for (auto [fixture, nombre] : {std::pair{"objeto.res", "obj.res"}, std::pair{"referencia.res", "ref.res"}})
    std::filesystem::copy_file(std::string(RESULTADOS_FIXTURES) + "/" + fixture, dir_ + "resultados/" + nombre,
                               std::filesystem::copy_options::overwrite_existing);
  for (unsigned char idioma : {0, 1}) {
    SCOPED_TRACE(int(idioma));
    Idioma::DameInstancia()->PonIdioma(idioma);
    ResultadosTarvo r;
    ASSERT_TRUE(r.LeeResultados("obj", "ref", "casa"));
    QTreeWidget arbol;
    // The view puts itself into the one shared space form when it is made. Being local to the
    // round, it is destroyed before the tree and the results it was given, and the check after the
    // loop sees that the form has let go of it.
    VistaResultadosTarvo v(&r, &arbol);
    EXPECT_EQ(forResEspacioTarvo()->vista, &v);
    v.RellenaArbol();
    // The second space of the first floor. The items exist only once RellenaArbol has run.
    QTreeWidgetItem* espacio = arbol.topLevelItem(0)->child(0)->child(1);
    v.MuestraSeleccion(espacio);
    ASSERT_NE(dynamic_cast<ResEspacioTarvo*>(v.DameSeleccion()), nullptr);
    const std::string fichero = dir_ + "documentos/" + v.DameSeleccion()->nombre + ".txt";
    // Both rounds may write the same file name, so the earlier file goes first: finding it
    // afterwards then proves this round's click. The noted paths are emptied for the same reason.
    std::filesystem::remove(fichero);
    abridor.rutas.clear();
    forResEspacioTarvo()->btnExportar->click();
    EXPECT_TRUE(std::filesystem::exists(fichero));
    EXPECT_EQ(abridor.rutas.size(), 1u);
  }
  // The form outlives the view without keeping it.
  EXPECT_EQ(forResEspacioTarvo()->vista, nullptr);
  LiberaForResEspacioTarvo();
}

// Stands in for the window's result object and counts how often the form asks it to redraw.
class Actualizable : public ObjetoBase {
 public:
  Actualizable() : ObjetoBase("V1") {}
  void Actualiza() override { ++veces; }
  int veces = 0;
};

TEST_F(FormulariosTarvoTest, WindowFormChoosesAtMostFourSeries) {
  TforResVentanaTarvo f;
  Actualizable ventana;
  f.etiqueta = &ventana;
  // The form asks this function which form belongs to the selected node, and redraws the window
  // only when the answer is the form itself.
  f.formularioSeleccionado = [&f] { return static_cast<QWidget*>(&f); };
  EXPECT_EQ(f.windowTitle().toStdString(), "Resultados de Ventanas");
  // Twelve months at 0 to 11 and "Total" at 12.
  ASSERT_EQ(f.CBMes->count(), 13);
  EXPECT_EQ(f.CBMes->itemText(12).toStdString(), "Total");
  EXPECT_EQ(f.CBMes->currentIndex(), 0);

  // CheckBoxes counts from 0 and DameMarcada from 1, so box 4 is series 5 and box 1 is series 2.
  // Each accepted tick asks for one redraw.
  for (int k = 0; k < 4; ++k) f.CheckBoxes[size_t(k)]->click();
  EXPECT_EQ(f.DameMarcadas(), 4);
  EXPECT_EQ(ventana.veces, 4);
  f.CheckBoxes[4]->click();  // a fifth one is unticked again
  EXPECT_FALSE(f.CheckBoxes[4]->isChecked());
  EXPECT_FALSE(f.DameMarcada(5));
  EXPECT_EQ(f.DameMarcadas(), 4);
  EXPECT_EQ(ventana.veces, 4);
  f.CheckBoxes[1]->click();  // one of the four is let go
  EXPECT_EQ(f.DameMarcadas(), 3);
  EXPECT_FALSE(f.DameMarcada(2));
  f.CheckBoxes[4]->click();
  EXPECT_EQ(f.DameMarcadas(), 4);
  EXPECT_TRUE(f.DameMarcada(5));

  f.btGrafico->click();
  EXPECT_TRUE(f.DameGraficoPedido());
  EXPECT_TRUE(sumidero_->mensajes.empty());
  f.CBMes->setCurrentIndex(3);
  // Four ticks, one untick, one new tick, the chart button and the month make eight. The refused
  // fifth tick added none.
  EXPECT_EQ(ventana.veces, 8);
  // Another form on the selected node: the window is not asked to redraw.
  QWidget otro;
  f.formularioSeleccionado = [&otro] { return &otro; };
  f.CBMes->setCurrentIndex(4);
  EXPECT_EQ(ventana.veces, 8);
}

TEST_F(FormulariosTarvoTest, WindowFormChartNeedsASeries) {
  TforResVentanaTarvo f;
  Actualizable ventana;
  f.etiqueta = &ventana;
  f.formularioSeleccionado = [&f] { return static_cast<QWidget*>(&f); };
  // With no series ticked the button has to stop at the message: neither a chart request nor a
  // redraw may follow.
  f.btGrafico->click();
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "Perdone, debe de elegir algunos de los datos a representar.\n");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Información");
  EXPECT_FALSE(f.DameGraficoPedido());
  EXPECT_EQ(ventana.veces, 0);
}

}  // namespace
