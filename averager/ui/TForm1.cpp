/*
 * Lets the user list project files with a multiplier each, averages their heating and cooling
 * demands and writes the report. The grid cells hold the list; a calculation copies them into a
 * new Proyectos, loads and reads each project's results and fills the read-only boxes. The flag
 * calculado ties those figures to the list: a change clears it through invalida, and the report is
 * refused without it, giving motivoSinCalculo as the reason. Form rows count from 1 and widget
 * rows from 0, so the cell helpers subtract one. FormCreate sets the folder the results are loaded
 * from, so it comes before a calculation.
 */
#include "averager/ui/TForm1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>

#include "averager/InformePromedio.h"
#include "averager/Proyectos.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Util.h"
#include "platform/Mensajes.h"
#include "platform/ui/AplicacionEscritorio.h"
#include "platform/ui/Guia.h"
#include "platform/Escritorio.h"
#include "results/ShellAbre.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The text of the last plain message, the reason a calculation stopped.
std::string& ultimoAviso() {
  // One string for the whole process, built on the first call; aviso writes it and CalcularClick
  // empties and reads it.
  static std::string texto;
  return texto;
}

// A plain message box with an OK button and no caption of the program's own.
void aviso(const std::string& texto) {
  ultimoAviso() = texto;
  mensajes::muestra(texto, "");
}

// Text that does not parse counts as 0, so in calcula such a figure adds nothing to the sums.
float real(const std::string& texto) {
  double v = 0;
  if (!Util::TextoAReal(texto, v)) v = 0;
  return static_cast<float>(v);
}

std::string uno(float v) { return ConfiguracionRegional::RealATextoFijo(v, 1); }

// Serves both opening and saving. Without a display, on cancel or with no selection it returns
// false and leaves fichero as it was.
bool eligeFichero(QWidget* padre, bool guardar, const std::string& carpeta, std::string& fichero) {
  if (!HayPantalla()) return false;
  QFileDialog d(padre, guardar ? "Guardar como" : QString(), QFile::decodeName(carpeta.c_str()));
  d.setObjectName(guardar ? "Save" : "dialogo");
  // Qt's own dialog stays an ordinary widget that keeps the object name set above.
  d.setOption(QFileDialog::DontUseNativeDialog);
  // With ReadOnly off the user can create a folder from inside the dialog.
  d.setOption(QFileDialog::ReadOnly, false);
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening takes only a file that exists; saving also takes a name that is not there yet.
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setFilter(d.filter() | QDir::Hidden);
  d.setNameFilter(guardar ? "PDF (*.PDF *.pdf)" : "*.CTE (*.cte *.CTE)");
  // A name typed without an extension gets this one: "informe" is returned as "informe.PDF".
  if (guardar) d.setDefaultSuffix("PDF");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  fichero = QFile::encodeName(d.selectedFiles().first()).toStdString();
  return true;
}

}  // namespace

// Every widget made here has this window or one of its children as parent, so Qt deletes them with
// it and the raw member pointers need no delete.
TForm1::TForm1(QWidget* owner) : QWidget(owner) {
  setObjectName("Form1");
  setWindowTitle("Calculo promedio");
  setGeometry(261, 151, 936, 425);
  setFont(QFont("MS Sans Serif", 8));

  GridConPre = new QTableWidget(2, 4, this);
  GridConPre->setObjectName("GridConPre");
  GridConPre->setGeometry(8, 8, 817, 209);
  GridConPre->setFont(QFont("Tahoma", 8));
  GridConPre->setHorizontalHeaderLabels({"Proyecto", "", "", "multiplicador"});
  QFont negrita("Tahoma", 8);
  negrita.setBold(true);
  GridConPre->horizontalHeader()->setFont(negrita);
  GridConPre->verticalHeader()->hide();
  GridConPre->verticalHeader()->setDefaultSectionSize(21);
  // The widths add up to 813 of the grid's 817 pixels, so the columns fit without a horizontal
  // scroll bar until one is widened.
  const int anchos[] = {527, 100, 104, 82};
  for (int c = 0; c < 4; ++c) GridConPre->setColumnWidth(c, anchos[c]);
  GridConPre->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridConPre->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridConPre->setToolTip("prueba");
  // Row 0 of the grid is its header: the widget's row r is the form's row r + 1, so the
  // widget starts with the one project row.
  GridConPre->setRowCount(1);

  // The literals are UTF-8, so the captions go through fromUtf8 to keep their accents.
  const auto boton = [this](const char* nombre, const char* texto, int x, int y, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(nombre);
    b->setGeometry(x, y, w, h);
    return b;
  };
  anadir = boton("anadir", "Añadir proyecto", 832, 8, 89, 25);
  Calcular = boton("Calcular", "Calcular ", 152, 232, 217, 25);
  Informe = boton("Informe", "Generar Informe", 392, 232, 217, 25);
  // The guide's chapter on this program (F1 too).
  Ayuda = boton("Ayuda", "Ayuda", 832, 40, 89, 25);
  Ayuda->setShortcut(QKeySequence::HelpContents);
  Ayuda->setToolTip(QString::fromUtf8("Abrir la guía del usuario en el navegador"));
  connect(Ayuda, &QPushButton::clicked, this, [] {
    guia::Abre(Directorios::DameInstancia()->DameDirectorioPrograma(), guia::kPromedio);
  });
  connect(anadir, &QPushButton::clicked, this, [this] { anadirClick(); });
  connect(Calcular, &QPushButton::clicked, this, [this] { CalcularClick(); });
  connect(Informe, &QPushButton::clicked, this, [this] { InformeClick(); });
  // A project or multiplier changed after a calculation; a new empty row changes nothing.
  connect(GridConPre, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Column 0 counts even when its text is now empty, since clearing a project changes the list
    // too. Other columns count only beside a project, so the "1" that PreparaFila writes in a new
    // row is ignored.
    if (item->column() == 0 || !celda(item->row() + 1, 0).empty()) invalida();
  });

  GroupBox1 = new QGroupBox("Resultados", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(88, 272, 569, 105);
  // The labels are children of GroupBox1, so their coordinates are relative to the box and not to
  // the window; GroupBox1 has to exist first.
  const auto etiqueta = [this](const char* nombre, const char* texto, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(texto), GroupBox1);
    l->setObjectName(nombre);
    l->move(x, y);
    return l;
  };
  Label3 = etiqueta("Label3", "Calefacción", 288, 16);
  Label4 = etiqueta("Label4", "Refrigeración", 440, 16);
  Label3->setAlignment(Qt::AlignCenter);
  Label4->setAlignment(Qt::AlignCenter);
  Label1 = etiqueta("Label1", "% de la demanda de Referencia", 24, 40);
  Label2 = etiqueta("Label2", "Proporción relativa calefacción refrigeración", 24, 72);
  // Its text is wider than the room before the boxes: it wraps onto two lines.
  Label2->setWordWrap(true);
  Label2->setGeometry(24, 64, 226, 34);
  const auto caja = [this](const char* nombre, int x, int y) {
    auto* e = new QLineEdit(GroupBox1);
    e->setObjectName(nombre);
    e->setGeometry(x, y, 121, 21);
    e->setReadOnly(true);
    return e;
  };
  EdTotalCalefaccion = caja("EdTotalCalefaccion", 256, 36);
  EdTotalRefrigeracion = caja("EdTotalRefrigeracion", 416, 36);
  EdPorcenCal = caja("EdPorcenCal", 256, 68);
  EdPorcenRef = caja("EdPorcenRef", 416, 68);

  // Comes after the connections, which is harmless: the row has no project yet and nothing has
  // been calculated.
  PreparaFila(1);
}

// Defined here because the header only declares Proyectos, and unique_ptr needs the complete type
// to delete it.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  // The main program's results of this installation, wherever the program was started.
  carpetaResultados = Directorios::DameInstancia()->DameRutaResultados("");
}

// Drops the projects but leaves calculado alone, which is why InformeClick tests the pointer as
// well as the flag.
void TForm1::closeEvent(QCloseEvent* evento) {
  proyectos.reset();
  QWidget::closeEvent(evento);
}

// A cell that was never written has no item and reads as empty text, as the project column of a
// new row does.
std::string TForm1::celda(int fila, int columna) const {
  const QTableWidgetItem* item = GridConPre->item(fila - 1, columna);
  return item ? item->text().toStdString() : std::string();
}

void TForm1::ponCelda(int fila, int columna, const std::string& texto) {
  QTableWidgetItem* item = GridConPre->item(fila - 1, columna);
  if (!item) {
    item = new QTableWidgetItem;
    // The table owns the item from here on and deletes it with its row.
    GridConPre->setItem(fila - 1, columna, item);
  }
  item->setText(q(texto));
}

// The button sits in a plain frame, since a cell widget is stretched to fill its cell; inside the
// frame it keeps its 100 by 20 pixels. The table takes ownership of the frame.
void TForm1::celdaBoton(int fila, int columna, const char* texto) {
  auto* marco = new QWidget;
  auto* b = new QPushButton(texto, marco);
  b->setObjectName(QString("celda%1").arg(columna));
  b->setGeometry(0, 0, 100, 20);
  // The button reports the row it stands in now, not the one it was made in.
  connect(b, &QPushButton::clicked, this, [this, marco, columna] {
    // Finds the frame's present row, as rows removed above it shift it up. The search ends with
    // the call, because the click may remove that very row.
    for (int r = 0; r < GridConPre->rowCount(); ++r)
      if (GridConPre->cellWidget(r, columna) == marco) return GridConPreButtonClick(columna, r + 1);
  });
  GridConPre->setCellWidget(fila - 1, columna, marco);
}

// Columns 1 and 2 are the numbers GridConPreButtonClick tells the two buttons apart by. The
// project cell is left unwritten, so the row counts as empty.
void TForm1::PreparaFila(int fila) {
  celdaBoton(fila, 1, "Buscar Proyecto");
  celdaBoton(fila, 2, "Eliminar Proyecto");
  ponCelda(fila, 3, "1");
}

void TForm1::anadirClick() {
  GridConPre->insertRow(GridConPre->rowCount());
  // After the insertion the row count is also the new row's form number: a grid of one row grows
  // to two and row 2 is prepared.
  PreparaFila(GridConPre->rowCount());
}

void TForm1::GridConPreButtonClick(int columna, int fila) {
  if (columna == 2) {
    // Read before the row goes, since afterwards the same number would name the next row or an
    // emptied one.
    const bool conProyecto = !celda(fila, 0).empty();
    // The grid keeps one row to type into: the last one is emptied instead.
    if (GridConPre->rowCount() > 1) {
      GridConPre->removeRow(fila - 1);
    } else {
      ponCelda(fila, 0, "");
      ponCelda(fila, 3, "1");
    }
    // Removing a row raises no itemChanged, so the figures are dropped here. For an emptied row
    // the signal has already done it and this second call returns at once.
    if (conProyecto) invalida();
  } else if (columna == 1) {
    std::string fichero;
    if (dialogo(carpetaBusqueda(fila), fichero)) {
      // Writing the cell raises itemChanged, which drops the figures of an earlier calculation; a
      // cancelled dialog touches nothing.
      ponCelda(fila, 0, fichero);
      ultimaCarpeta = std::filesystem::path(fichero).parent_path().string();
    }
  }
}

// Tries each folder in turn and skips one that is no longer there, so a project moved or deleted
// since does not open the dialog nowhere.
std::string TForm1::carpetaBusqueda(int fila) const {
  // With an error code, is_directory answers false for a folder it cannot examine instead of
  // throwing.
  std::error_code ec;
  // "/a/b" becomes "/a/b/", while "/" and an empty text stay as they are.
  const auto conBarra = [](std::string c) { return c.empty() || c.back() == '/' ? c : c + "/"; };
  const std::filesystem::path actual = std::filesystem::path(celda(fila, 0)).parent_path();
  if (!actual.empty() && std::filesystem::is_directory(actual, ec)) return conBarra(actual.string());
  if (!ultimaCarpeta.empty() && std::filesystem::is_directory(ultimaCarpeta, ec)) return conBarra(ultimaCarpeta);
  // Never the installation's own data folder: the user's projects are not there.
  const char* casa = std::getenv("HOME");
  return conBarra(casa && *casa ? casa : QDir::homePath().toStdString());
}

// Acts only on a finished calculation, so after a failed one the recorded reason survives further
// edits. The Proyectos object stays in memory, but the cleared flag keeps it out of a report.
void TForm1::invalida() {
  if (!calculado) return;
  calculado = false;
  vaciaResultados();
  motivoSinCalculo = "la lista de proyectos ha cambiado desde el último cálculo";
}

// Virtual, like Save, so a subclass can supply a path without opening a window.
bool TForm1::dialogo(const std::string& carpeta, std::string& fichero) {
  return eligeFichero(this, false, carpeta, fichero);
}

bool TForm1::Save(const std::string& carpeta, std::string& fichero) {
  return eligeFichero(this, true, carpeta, fichero);
}

bool TForm1::ValidaMultiplicadores() {
  for (int fila = 1; fila <= GridConPre->rowCount(); ++fila) {
    // A row without a project adds nothing, whatever its multiplier says.
    if (celda(fila, 0).empty()) continue;
    const std::string texto = celda(fila, 3);
    // The default passed is 0, which the test below refuses along with zero and negative numbers.
    const int v = Proyectos::EnteroODefecto(texto, 0);
    if (v < 1) {
      // The cell keeps what was typed, so the user sees what to mend.
      aviso("El multiplicador \"" + texto + "\" de la fila " + std::to_string(fila) + " (" +
            std::filesystem::path(celda(fila, 0)).filename().string() +
            ") no es un valor válido: ha de ser un número entero de 1 en adelante. "
            "No se calcula el promedio.");
      return false;
    }
    // Puts the number back in plain digits, the text calcula then passes to Anade. As calcula has
    // already cleared calculado, the signal this raises invalidates nothing.
    ponCelda(fila, 3, std::to_string(v));
  }
  return true;
}

void TForm1::vaciaResultados() {
  for (QLineEdit* e : {EdTotalCalefaccion, EdTotalRefrigeracion, EdPorcenCal, EdPorcenRef}) e->clear();
}

// The old message is emptied first, so a failure is never explained with the text of an earlier
// one. calcula reports success only through calculado.
void TForm1::CalcularClick() {
  ultimoAviso().clear();
  calcula();
  if (!calculado)
    motivoSinCalculo = ultimoAviso().empty() ? std::string("el cálculo no se completó")
                                             : "el último cálculo falló: " + ultimoAviso();
}

// Works in stages: check the multipliers, load every project, read every result, then sum. Each
// failure returns early, and as the flag and boxes are cleared first, no partial or old figures
// remain.
void TForm1::calcula() {
  calculado = false;
  vaciaResultados();
  if (!ValidaMultiplicadores()) return;
  // A new object for each run, so positions start at 0 and projects of the previous run are not
  // summed again.
  proyectos = std::make_unique<Proyectos>();
  for (int fila = 1; fila <= GridConPre->rowCount(); ++fila) {
    const std::string ruta = celda(fila, 0);
    if (ruta.empty()) continue;
    proyectos->Anade(" ", ruta, " ", " ", " ", " ", " ", " ", " ", celda(fila, 3));
    // The position counts only rows with a project: with rows 1 and 3 filled, row 3 is position 1.
    const int pos = proyectos->NumeroProyectos() - 1;
    const int codigo = proyectos->CargaProyecto(pos, ruta, carpetaResultados);
    // The continue goes on to the next row of the outer loop; every other case shows its message
    // and breaks out to the return below, so the first project that fails ends the calculation.
    switch (codigo) {
      case Proyectos::kCorrecto:
        continue;
      case Proyectos::kSinProyecto:
        // The file as it was looked for: its folder already ends in its separator.
        aviso("no se encontro el fichero \n " +
              (std::filesystem::path(proyectos->DameCarpeta(pos)) / (proyectos->DameNombre(pos) + ".cte"))
                  .lexically_normal()
                  .string());
        break;
      case Proyectos::kSinSello:
        aviso("el proyecto " + ruta +
              " no tiene resultados propios: no se ha calculado este fichero tal como está ahora. "
              "Calcúlelo en el programa principal.");
        break;
      case Proyectos::kSinObjeto:
        aviso("no se encontraron resultados objeto:\n " + proyectos->DameFicheroObjeto(pos));
        break;
      case Proyectos::kObjetoAlterado:
        aviso("el fichero de resultados no es valido (Objeto " + proyectos->DameNombre(pos) + ")");
        break;
      case Proyectos::kSinReferencia:
        aviso("no se encontraron resultados referencia:\n " + proyectos->DameFicheroReferencia(pos));
        break;
      default: {
        std::string texto = "el fichero de resultados no es valido (Referencia" + proyectos->DameNombre(pos) + ")";
        // Without its code file the user would not learn why: the regional edition's
        // reference run writes none, so its projects cannot be averaged.
        if (!Proyectos::TieneCodigo(proyectos->DameFicheroReferencia(pos)))
          texto += "\n Los resultados de referencia no tienen fichero de código (.cl); los proyectos calculados en la "
                   "edición regional no lo llevan y no se pueden promediar.";
        aviso(texto);
        break;
      }
    }
    return;
  }
  // Runs once all projects have loaded, so the sums below never start with one missing.
  for (int j = 0; j < proyectos->NumeroProyectos(); ++j) {
    if (!proyectos->LeeResultados(0, j) || !proyectos->LeeResultados(1, j)) {
      aviso("Error en la lectura de los resultados");
      return;
    }
  }
  float HO = 0, HR = 0, CO = 0, CR = 0;
  for (int j = 0; j < proyectos->NumeroProyectos(); ++j) {
    // Each demand is weighted by area times multiplier. Object demands of 30 on 100 (multiplier 2)
    // and 60 on 50 (multiplier 1) give HO = 6000 + 3000 = 9000; with references 40 and 80, HR is
    // 12000 and pH is 75.
    const float A = real(proyectos->DameSuperficie(j));
    const int k = proyectos->DameMultiplicador(j);
    HO += real(proyectos->DameCalefaccionObjeto(j)) * A * static_cast<float>(k);
    HR += real(proyectos->DameCalefaccionReferencia(j)) * A * static_cast<float>(k);
    CO += real(proyectos->DameRefrigeracionObjeto(j)) * A * static_cast<float>(k);
    CR += real(proyectos->DameRefrigeracionReferencia(j)) * A * static_cast<float>(k);
  }
  // A reference sum of exactly 0 gives 0 instead of a division by zero.
  const float pH = HR == 0 ? 0.0f : HO / HR * 100;
  const float pC = CR == 0 ? 0.0f : CO / CR * 100;
  // The formula gives a share when HO is negative and CO positive: HO = -30 and CO = 10 give 30 /
  // 40 * 100 = 75, leaving 25 for cooling.
  const float sH = CO - HO == 0 ? 0.0f : -HO / (CO - HO) * 100;
  const float sC = 100 - sH;
  EdTotalCalefaccion->setText(q(uno(pH)));
  EdTotalRefrigeracion->setText(q(uno(pC)));
  EdPorcenCal->setText(q(uno(sH)));
  EdPorcenRef->setText(q(uno(sC)));
  // The report's object receives the unrounded values, not the text formatted for the boxes.
  proyectos->PonPorcentajeCalefaccion(pH);
  proyectos->PonPorcentajeRefrigeracion(pC);
  proyectos->PonProporcionCalefaccion(sH);
  proyectos->PonProporcionRefrigeracion(sC);
  // Set last, when the boxes and the object both hold this run's figures.
  calculado = true;
}

void TForm1::InformeClick() {
  if (!calculado || !proyectos) {
    // The reason may be a message that ends its own sentence.
    std::string motivo = motivoSinCalculo;
    while (!motivo.empty() && (motivo.back() == '.' || motivo.back() == ' ')) motivo.pop_back();
    mensajes::muestra("No se genera el informe: " + motivo + ". Pulse \"Calcular\" con la lista de proyectos del informe.",
                      "Información", mensajes::Icono::Informacion);
    return;
  }
  std::string fichero;
  // A cancelled dialog writes nothing, not even the report named last time.
  if (!Save(Directorios::DameInstancia()->DameRutaDocumentos(""), fichero) || fichero.empty()) return;
  // A report that could not be written ends here, with no attempt to open it.
  if (!EscribeInformePromedio(*proyectos, fichero)) return;
  // Without a desktop that can open it the report is still where it was written.
  if (ShellAbre(fichero, "", "", 3) <= 32)
    mensajes::muestra(escritorio::NoSeMuestra(fichero), "Información", mensajes::Icono::Informacion);
}
