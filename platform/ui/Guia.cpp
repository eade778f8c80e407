/*
 * Opens a chapter of the user guide, first through a replaceable opener and, when that one returns
 * false, in a window of the program. Abre checks that the file exists before either way is tried.
 * The window fills its index from the links of the guide's first page, and clicks in the index and
 * links in the page end up as a new source of the same text browser, whose signals then update the
 * index and the history buttons. The opener and the window pointer are static and shared by all
 * callers.
 */
#include "platform/ui/Guia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Escritorio.h"
#include "platform/Mensajes.h"

namespace {

std::function<bool(const QUrl&)>& abridor() {
  static std::function<bool(const QUrl&)> abre = &guia::AbreEnEscritorio;
  return abre;
}

// The guide's chapters as its first page lists them in its navigation bar.
QList<QPair<QString, QString>> indice(const QString& carpeta) {
  // Stays empty when the first page cannot be read or has no navigation bar; the window then opens
  // with an empty index.
  QList<QPair<QString, QString>> capitulos;
  QFile inicio(carpeta + "/" + guia::kInicio);
  if (!inicio.open(QIODevice::ReadOnly)) return capitulos;
  const QString html = QString::fromUtf8(inicio.readAll());
  // The bar may span several lines, so the dot has to match line breaks as well.
  const QRegularExpression nav("<nav>(.*)</nav>", QRegularExpression::DotMatchesEverythingOption);
  // Takes only links whose sole attribute is href and that carry no anchor: <a
  // href="promedio.html"> Promedio </a> gives {"promedio.html", "Promedio"}, while
  // "promedio.html#tabla" is passed over.
  const QRegularExpression enlace("<a href=\"([^\"#]+)\">([^<]+)</a>");
  const QString barra = nav.match(html).captured(1);
  for (auto it = enlace.globalMatch(barra); it.hasNext();) {
    const auto m = it.next();
    capitulos.append({m.captured(1), m.captured(2).trimmed()});
  }
  return capitulos;
}

// The guide shown by the program itself: the chapters on the left, the page on the right,
// its links followed inside the window (links out of the guide go to the desktop).
class VentanaGuia : public QWidget {
 public:
  explicit VentanaGuia(const QString& carpeta) : carpeta_(carpeta) {
    setObjectName("VentanaGuia");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Guía del usuario"));
    resize(980, 700);
    auto* columna = new QVBoxLayout(this);
    auto* botones = new QHBoxLayout;
    atras_ = boton("atrasGuia", QString::fromUtf8("Atrás"), QKeySequence::Back);
    adelante_ = boton("adelanteGuia", "Adelante", QKeySequence::Forward);
    botones->addWidget(atras_);
    botones->addWidget(adelante_);
    botones->addStretch();
    columna->addLayout(botones);
    auto* partes = new QSplitter(this);
    lista_ = new QListWidget(partes);
    lista_->setObjectName("indiceGuia");
    pagina_ = new QTextBrowser(partes);
    pagina_->setObjectName("paginaGuia");
    pagina_->setOpenExternalLinks(false);
    // The browser must not follow links by itself: anchorClicked is still emitted, and Sigue
    // decides where each one goes.
    pagina_->setOpenLinks(false);
    pagina_->setSearchPaths({carpeta_});
    // Only the page grows with the window; the index keeps its width.
    partes->setStretchFactor(1, 1);
    partes->setSizes({220, 760});
    columna->addWidget(partes);
    for (const auto& [fichero, titulo] : indice(carpeta_)) {
      auto* item = new QListWidgetItem(titulo, lista_);
      item->setData(Qt::UserRole, fichero);
    }
    // Activation covers the keyboard, and the click below covers desktops where a single click
    // does not activate an item.
    connect(lista_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Muestra(item->data(Qt::UserRole).toString()); });
    connect(lista_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Muestra(item->data(Qt::UserRole).toString()); });
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Sigue(url); });
    connect(atras_, &QToolButton::clicked, pagina_, &QTextBrowser::backward);
    connect(adelante_, &QToolButton::clicked, pagina_, &QTextBrowser::forward);
    connect(pagina_, &QTextBrowser::backwardAvailable, atras_, &QToolButton::setEnabled);
    connect(pagina_, &QTextBrowser::forwardAvailable, adelante_, &QToolButton::setEnabled);
    connect(pagina_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { marcaCapitulo(url); });
    // There is no history yet; from here on the browser's two availability signals switch the
    // buttons.
    atras_->setEnabled(false);
    adelante_->setEnabled(false);
  }

  const QString& Carpeta() const { return carpeta_; }

  // A chapter of the guide, by its file name (an anchor after "#" allowed).
  void Muestra(const QString& capitulo) {
    pagina_->setSource(QUrl::fromLocalFile(carpeta_ + "/" + capitulo));
  }

 private:
  QToolButton* boton(const char* nombre, const QString& texto, QKeySequence::StandardKey tecla) {
    auto* b = new QToolButton(this);
    b->setObjectName(nombre);
    b->setText(texto);
    // Has to come after setText, which resets a button's shortcut.
    b->setShortcut(tecla);
    return b;
  }

  void Sigue(const QUrl& url) {
    // Links are relative to the page shown: from ayuda/index.html, "promedio.html#tabla" becomes
    // the full file URL with its anchor kept, and a bare "#tabla" stays on the same page. A web
    // address resolves to itself, is no local file and goes to the desktop.
    const QUrl destino = pagina_->source().resolved(url);
    if (destino.isLocalFile()) {
      pagina_->setSource(destino);
      return;
    }
    escritorio::AbreODiceDonde(destino.toString().toStdString(), "Ayuda");
  }

  // The index shows the chapter on the page (the signal comes before source() changes).
  void marcaCapitulo(const QUrl& url) {
    // The path leaves the anchor out, so promedio.html#tabla marks the row of promedio.html. A
    // page that is not in the index leaves the selection as it was.
    const QString fichero = QFileInfo(url.toLocalFile()).fileName();
    for (int i = 0; i < lista_->count(); ++i)
      if (lista_->item(i)->data(Qt::UserRole).toString() == fichero) {
        // Keeps the list from emitting signals, so marking a row is not mistaken for a choice of
        // the reader.
        QSignalBlocker bloqueo(lista_);
        lista_->setCurrentRow(i);
      }
  }

  // Absolute and without a closing slash, as muestraEnPrograma cleans it; Muestra adds the
  // separator.
  QString carpeta_;
  QListWidget* lista_;
  QTextBrowser* pagina_;
  QToolButton* atras_;
  QToolButton* adelante_;
};

// The QPointer turns null by itself once the window is destroyed, so Ventana gives no dangling
// pointer.
QPointer<VentanaGuia>& ventana() {
  static QPointer<VentanaGuia> v;
  return v;
}

void muestraEnPrograma(const std::string& carpeta, const std::string& capitulo) {
  const QString raiz = QDir::cleanPath(QFileInfo(QString::fromStdString(carpeta + "ayuda")).absoluteFilePath());
  QPointer<VentanaGuia>& v = ventana();
  if (v && QFileInfo(v->Carpeta()) != QFileInfo(raiz)) v->close();
  if (!v) v = new VentanaGuia(raiz);
  v->Muestra(QString::fromStdString(capitulo));
  v->show();
  // A guide window that is already open may lie behind others; show alone would not bring it
  // forward.
  v->raise();
  v->activateWindow();
}

}  // namespace

namespace guia {

bool AbreEnEscritorio(const QUrl& url) {
  // A local file is handed over as a plain path, anything else as its full address.
  return escritorio::Abre(url.isLocalFile() ? url.toLocalFile().toStdString() : url.toString().toStdString());
}

std::string Ruta(const std::string& carpeta, const std::string& capitulo) {
  return carpeta + "ayuda/" + capitulo;
}

bool Abre(const std::string& carpeta, const std::string& capitulo) {
  const std::string ruta = Ruta(carpeta, capitulo);
  const QString fichero = QString::fromStdString(ruta);
  // A folder does not count as a file, so an empty capitulo, which leaves just "ayuda/", is also
  // reported as not found.
  if (!QFileInfo(fichero).isFile()) {
    mensajes::muestra("No se encuentra la guía del usuario: falta el fichero " + ruta + ".", "Ayuda",
                      mensajes::Icono::Error);
    return false;
  }
  // Without a browser the program shows the guide itself.
  if (!abridor()(QUrl::fromLocalFile(fichero))) muestraEnPrograma(carpeta, capitulo);
  // Also true when the opener failed, since the program's own window has then shown the chapter.
  return true;
}

void PonAbridor(std::function<bool(const QUrl&)> nuevo) {
  // An empty function restores the default, so the stored opener can always be called; calling an
  // empty std::function would throw.
  abridor() = nuevo ? std::move(nuevo) : &guia::AbreEnEscritorio;
}

QWidget* Ventana() { return ventana().data(); }

}  // namespace guia
