#include "platform/ui/Iconos.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace {

struct Dibujo {
  const char* clave;
  // Freedesktop icon name, or null where no theme name fits.
  const char* tema;
};

// Keys without a theme name are the files data/iconos/<key>.svg.
const Dibujo kDibujos[] = {
    {"nuevo", "document-new"},
    {"abrir", "document-open"},
    {"guardar", "document-save"},
    {"descripcion", "document-properties"},
    {"libreria", nullptr},
    {"opciones", "preferences-system"},
    {"vista3d", nullptr},
    {"condiciones", nullptr},
    {"sistemas", nullptr},
    {"calcular", "accessories-calculator"},
    {"calificar", nullptr},
    {"resultados", nullptr},
    {"informe", "document-print-preview"},
    {"copia", nullptr},
    {"exportar", "document-send"},
    {"exportar-limitacion", "document-save-as"},
    {"ayuda", "help-browser"},
    {"acerca", "help-about"},
    {"edicion-certificacion", nullptr},
    {"edicion-limitacion", nullptr},
    {"programa-externo", "system-run"},
    {"comparar", nullptr},
    {"geometria", nullptr},
    {"ventanas", "preferences-system-windows"},
    {"arbol", nullptr},
    {"desplazar", nullptr},
    {"zoom", "zoom-in"},
    {"girar", "object-rotate-right"},
    {"puntos-vista", nullptr},
    {"visibles", nullptr},
    {"modo-visualizacion", nullptr},
    {"modo-seleccion", "edit-select-all"},
    {"imagen", "camera-photo"},
    {"plano", nullptr},
    {"regla", nullptr},
    {"vertices", nullptr},
    {"puentes", nullptr},
    {"sol", nullptr},
    {"propiedades", nullptr},
    {"planta", nullptr},
    {"espacio", nullptr},
    {"muros", nullptr},
    {"ventana", nullptr},
    {"forjados-auto", nullptr},
    {"forjados", nullptr},
    {"sombra", nullptr},
    {"cubierta", nullptr},
    {"linea2d", nullptr},
    {"linea3d", nullptr},
    {"linea-cubierta", nullptr},
    {"dividir", "edit-cut"},
    {"unir", nullptr},
    {"borrar-vertice", nullptr},
    {"polilinea", nullptr},
    {"insertar-vertice", nullptr},
    {"mover-vertice", nullptr},
    {"rectangulo", nullptr},
    {"vista-planta", nullptr},
    {"terminar", "emblem-default"},
};

}  // namespace

// Q_INIT_RESOURCE names a function of the global namespace; calling it also keeps the
// drawings in a program linked from the static library.
static void iniciaDibujos() {
  static const bool hecho = [] {
    Q_INIT_RESOURCE(iconos);
    return true;
  }();
  (void)hecho;
}

namespace {

QIcon dibujo(const QString& ruta) {
  iniciaDibujos();
  return QFile::exists(ruta) ? QIcon(ruta) : QIcon();
}

}  // namespace

namespace iconos {

QIcon Orden(const std::string& clave) {
  static const bool tema = [] {
    PreparaTema();
    return true;
  }();
  (void)tema;
  for (const Dibujo& d : kDibujos) {
    if (clave != d.clave) continue;
    if (d.tema) {
      const QIcon tema = QIcon::fromTheme(QString::fromLatin1(d.tema));
      if (!tema.isNull()) return tema;
      // A desktop whose theme lacks the name still gets a picture: the drawing of its own.
    }
    return dibujo(QStringLiteral(":/iconos/%1.svg").arg(QString::fromLatin1(d.clave)));
  }
  return {};
}

QIcon Programa(const std::string& programa) {
  return dibujo(QStringLiteral(":/iconos/aplicaciones/%1.svg").arg(QString::fromStdString(programa)));
}

std::vector<std::string> Claves() {
  std::vector<std::string> claves;
  for (const Dibujo& d : kDibujos) claves.emplace_back(d.clave);
  return claves;
}

void PreparaTema() {
  iniciaDibujos();
  // Platforms without a desktop theme (offscreen, a bare X server) search no folder of
  // the freedesktop themes: the XDG data folders are added.
  QStringList rutas = QIcon::themeSearchPaths();
  const QString datos = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
  for (const QString& carpeta : datos.split(':', Qt::SkipEmptyParts))
    if (!rutas.contains(carpeta + "/icons")) rutas << carpeta + "/icons";
  QIcon::setThemeSearchPaths(rutas);
  // A desktop theme that lacks a name falls back on the Debian theme, not on nothing.
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  if (!QIcon::hasThemeIcon(QStringLiteral("document-open"))) QIcon::setThemeName(QStringLiteral("Adwaita"));
}

}  // namespace iconos
