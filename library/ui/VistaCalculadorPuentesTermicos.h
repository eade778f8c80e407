#pragma once
// The controller of the options window's thermal-bridge length calculator: the total
// length of each junction kind in the building, read from the temporary folder's file
// "puentes", and the catalogue details of the kind's group (with their pictures) the user
// spreads that length over in the page's grid.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QPixmap>

#include "core/Vista.h"

class PuentesTermicos;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class VistaCalculadorPuentesTermicos : public Vista {
 public:
  // The page's controls (owned by the options window) and how its tab is hidden.
  struct Pagina {
    QComboBox* cbTipoPuente = nullptr;
    QLineEdit* edLonTot = nullptr;
    QTableWidget* grdPuentes = nullptr;
    QLabel* imgPuente = nullptr;
    std::function<void()> ocultaPestana;
  };

  static constexpr int kTipos = 9;
  // Label, key in the lengths file, in the calculator's order.
  struct Tipo {
    const char* etiqueta;
    const char* clave;
  };
  static const std::array<Tipo, kTipos>& Tipos();

  explicit VistaCalculadorPuentesTermicos(PuentesTermicos* puentes);
  ~VistaCalculadorPuentesTermicos() override;

  void AsignaPadre(const Pagina& pagina);
  bool Aceptar() override { return true; }
  void Configura() override {}
  void Mostrar() override;
  void CargaDatos() override;  // the nine labels, the first selected

  // The lengths read; the page shown, or its tab hidden when the file reports an error.
  void ActualizaPestana();
  // False when the file reports a failed calculation or cannot be read; a missing file
  // keeps the lengths and answers true.
  bool LeeLongitudes();
  void PreparaRejilla();
  void MuestraLongitud();
  // The library group of a kind's label: the editor page's, so both offer the same details.
  static std::string DameGrupo(const std::string& etiqueta);
  // The details of the chosen kind's group into the list, and their pictures, one per
  // detail in the same order (an empty picture where the file is missing).
  void CargaImagenes(QComboBox* lista);
  void MuestraImagen(const std::string& texto, int columna, int fila, int indice);

  float DameLongitud(int i) const { return longitudes[static_cast<size_t>(i)]; }
  const std::vector<QPixmap>& DameImagenes() const { return imgPuentes; }

 private:
  static std::string RutaBMP(const std::string& imagen);

  PuentesTermicos* puentes;
  std::vector<std::string> etiquetas;
  bool hayPagina_ = false;
  Pagina formulario;
  std::array<float, kTipos> longitudes{};
  std::vector<QPixmap> imgPuentes;
};
