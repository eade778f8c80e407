#pragma once
// The page "Ventilación  " of the wall forms: one sub-page per airflow opening of the
// wall (grille, openable window, open door and crack on an exterior wall; grille and
// crack on an interior wall), each a pair "No existe" / "Existe" and a panel of numbers.
// The same control names serve both forms.
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class PaginaVentilacion : public QWidget {
 public:
  // One sub-page: its radio pair, its panel and, per value, the label, the field and the
  // unit label, in the order of the element's properties.
  struct Grupo {
    std::string clave;  // "Rejilla", "Grieta", "Ventana", "Puerta"
    QRadioButton* rbNo = nullptr;
    QRadioButton* rbExiste = nullptr;
    QFrame* panel = nullptr;
    std::vector<QLabel*> etiquetas;
    std::vector<QLineEdit*> campos;
    std::vector<QLabel*> unidades;
  };

  // With exterior true the four sub-pages of the exterior wall, else grille and crack.
  PaginaVentilacion(bool exterior, QWidget* padre = nullptr);

  // The group of a key; null for any other text (and for the window and door of an
  // interior wall).
  Grupo* DameGrupo(const std::string& clave);
  const std::vector<Grupo>& Grupos() const { return grupos_; }

  // What the ventilation elements change: said under every ventilation page (the walls'
  // and the space's).
  static const char* const kAvisoVentilacion;
  QLabel* lbAvisoVentilacion;

  // A radio clicked: the group's key and true for "Existe".
  std::function<void(const std::string& clave, bool existe)> alPulsar;

  QTabWidget* pcVentilacion;
  QRadioButton *rbNoRejilla, *rbExisteRejilla, *rdNoGrieta, *rbExisteGri;
  QRadioButton *rdNoVentana = nullptr, *rbExisteVen = nullptr, *rbNoPuerta = nullptr, *rbExistePue = nullptr;
  QFrame *pnRejilla, *pnGrieta, *pnVentana = nullptr, *pnPuerta = nullptr;
  QLineEdit *edAltRej, *edAreRej, *edCoeCRej, *edCoeNRej;
  QLineEdit *edAltGri, *edLarGri, *edCoeCGri, *edCoeNGri;
  QLineEdit *edAlturaVen = nullptr, *edAltVen = nullptr, *edAncVen = nullptr, *edCoeDesVen = nullptr,
            *edFacRedVen = nullptr;
  QLineEdit *edAltPue = nullptr, *edAncPue = nullptr, *edCoeDesPue = nullptr, *edFacRedPue = nullptr;

 private:
  struct Campo {
    const char* etiqueta;
    const char* unidad;
    double inicial;
    const char* nombreCampo;
  };
  QWidget* CreaGrupo(const std::string& clave, const char* rbNo, const char* rbSi, const char* panel,
                     const std::vector<Campo>& campos);

  std::vector<Grupo> grupos_;
};
