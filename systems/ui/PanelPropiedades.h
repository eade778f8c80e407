#pragma once
// The systems window's property panel, built at run time from a section of
// "control.txt": its controls on the window, in the window's tab sheets and group
// boxes, and four parallel lists (keys, conditions, control records, limits) that the
// panel's readers walk by position. It recomputes the computed fields and the
// enabling conditions and destroys the controls again.
#include <QChar>

#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QTabWidget;
class QWidget;
class TCombo;
namespace panel {
struct LineaPanel;
}

class PanelPropiedades {
 public:
  // One control of the panel. The record does not own it: its container does.
  struct ListaDeControles {
    // "TLabel", "TEdit", "TBevel", "TImage", "TChequeo", "TRadio", "TPageControl",
    // "TTabSheet", "TComboBox" or "TGroupBox".
    std::string clase;
    QWidget* control = nullptr;
    // The panel container it was placed in: the window, a tab sheet, a group box, or
    // for a tab sheet its page control.
    QWidget* padre = nullptr;
    int numero = 0;
  };
  // Limits and default of an edit field; the expression is "no" unless it is computed.
  struct ValLimYDef {
    std::string formato;
    float minimo = 0;
    float maximo = 0;
    float defecto = 0;
    std::string expresion = "no";
  };
  // The last condition evaluated.
  struct ControlActual {
    int numero = 0;
    std::string operador;
    int valor = 0;
  };

  // The panel lives on that window (its first parent).
  explicit PanelPropiedades(QWidget* ventana);
  ~PanelPropiedades();
  PanelPropiedades(const PanelPropiedades&) = delete;
  PanelPropiedades& operator=(const PanelPropiedades&) = delete;

  // The section's controls onto the current parent; false after the reader's message
  // when the file or the section is missing.
  bool CargaSeccion(const std::string& seccion);
  void ActualizaPanel();
  // Every panel control destroyed, children before their containers; nothing when
  // already cleared.
  void VaciaPanel();
  // Only on a cleared panel: a fresh load of the section, refreshed; true when loaded.
  // A failed load leaves the panel empty and the window as it is.
  bool CambiaSeccion(const std::string& seccion);
  // The value of a computed field's expression; 'valida' false when the calculator
  // failed (a zero divisor, an empty or full stack).
  float EvaluaExpresion(const std::string& expresion, bool* valida = nullptr);
  bool EvaluaCondicion(const std::string& condicion);
  // A drop-down list's dependency rules applied for its selected item.
  void AplicaReglasCombo(TCombo* combo);
  // Every drop-down list of the panel applies its rules on a change; those with rules
  // apply them now.
  void ConectaListas();

  const std::vector<std::string>& Claves() const { return claves_; }
  const std::vector<std::string>& Condiciones() const { return condiciones_; }
  const std::vector<ListaDeControles>& Controles() const { return controles_; }
  // Null for every control that is not an edit field.
  const ValLimYDef* Limites(size_t i) const { return limites_[i].get(); }
  size_t NumeroControles() const { return controles_.size(); }
  bool Limpio() const { return limpio_; }
  const std::string& Seccion() const { return seccion_; }
  const ControlActual& Actual() const { return actual_; }
  // The first control bearing that number; null when none does.
  QWidget* BuscaControl(int numero) const;

  // A real formatted with a panel format (one printf conversion for a real, as the
  // file gives it; a string conversion gives an empty text), with the regional
  // decimal separator. A format that is not such a conversion shows the real as "%g".
  static std::string Formatea(const std::string& formato, double valor);
  // Whether a limits format marks a text field (a string conversion): its text is not a
  // number and is neither checked against limits nor formatted.
  static bool EsTexto(const std::string& formato);
  // Whether a text field takes that character: printable, held by the Windows-1252 files
  // and reports the text reaches, and no double quote (which ends a name there).
  static bool AdmiteEnTexto(QChar c);
  // Whether the building is tertiary ("Tipo edificio" is "Terciario").
  static bool EsTerciario();

 private:
  void CreaControl(const panel::LineaPanel& linea);
  void CreaEtiqueta(const panel::LineaPanel& linea);
  void CreaEdicion(const panel::LineaPanel& linea);
  void CreaLinea(const panel::LineaPanel& linea);
  void CreaImagen(const panel::LineaPanel& linea);
  void CreaChequeo(const panel::LineaPanel& linea, bool radio);
  void CreaPagina(const panel::LineaPanel& linea);
  void CreaPestana(const panel::LineaPanel& linea);
  void CreaCombo(const panel::LineaPanel& linea);
  void CreaGrupo(const panel::LineaPanel& linea);
  void LlenaCombo(TCombo* combo, const panel::LineaPanel& linea);
  static void ColocaControl(QWidget* control, const std::string& alineacion, int x, int y, int ancho);
  static void PonAyuda(QWidget* control, const std::string& texto);
  void Anota(const std::string& clase, QWidget* control, QWidget* padre, int numero, const std::string& clave,
             const std::string& condicion, std::unique_ptr<ValLimYDef> limites = nullptr);
  // A control line went into the open group.
  void CuentaGrupo();
  void BorraControl(size_t posicion);
  bool TieneHijos(size_t posicion) const;
  void ConectaReglas(TCombo* combo);
  // The lists on the way of this application: one met again stops there.
  void AplicaReglas(TCombo* combo, std::vector<TCombo*>& enCurso);

  QWidget* ventana_;
  std::vector<std::string> claves_;
  std::vector<std::string> condiciones_;
  std::vector<ListaDeControles> controles_;
  std::vector<std::unique_ptr<ValLimYDef>> limites_;
  QWidget* padreActual_;
  QWidget* padreGuardado_ = nullptr;
  QTabWidget* ultimaPagina_ = nullptr;
  QWidget* ultimaPestana_ = nullptr;
  QGroupBox* ultimoGrupo_ = nullptr;
  int cuentaGrupo_ = -1;
  bool limpio_ = false;
  std::string seccion_;
  ControlActual actual_;
};
