#pragma once
// The correction factor given as a performance curve: a sum of terms over one to three
// independent variables, each term a coefficient and one exponent per variable, with
// each variable's name and limits. Exponents are stored term after term: that of
// variable i in term t at t * numeroVariablesIndependientes + i. Numbers are kept as
// the "%g" text of the single value.
#include "systems/factors/FactCorreccion.h"

class Curvas : public FactCorreccion {
 public:
  static constexpr std::uint8_t kTipo = 65;

  explicit Curvas(std::string nombre);

  using FactCorreccion::Copia;
  using FactCorreccion::DamePropiedad;
  using FactCorreccion::ImprimePropiedadesPDF;
  using FactCorreccion::LeeTabla;
  using FactCorreccion::LeeTablaEquipo;
  using FactCorreccion::PonPropiedad;

  void AnadeCoeficiente(const std::string& texto) { anade(coeficientes, texto); }
  void AnadeExponente(const std::string& texto) { anade(exponentes, texto); }
  void AnadeNombreVI(const std::string& texto) { nombresVI.push_back(texto); }
  void AnadeMaxVI(const std::string& texto) { anade(maxVI, texto); }
  void AnadeMinVI(const std::string& texto) { anade(minVI, texto); }
  int DameNumeroCoeficientes() const { return static_cast<int>(coeficientes.size()); }
  int DameNumeroExponentes() const { return static_cast<int>(exponentes.size()); }
  // The entry at the index; empty outside the list.
  std::string DameCoeficiente(int i) const { return en(coeficientes, i); }
  std::string DameExponente(int i) const { return en(exponentes, i); }
  std::string DameNombreVI(int i) const { return en(nombresVI, i); }
  std::string DameMaxVI(int i) const { return en(maxVI, i); }
  std::string DameMinVI(int i) const { return en(minVI, i); }
  void BorraCoeficientes() {
    coeficientes.clear();
    exponentes.clear();
  }
  void BorraVariables() {
    nombresVI.clear();
    maxVI.clear();
    minVI.clear();
  }
  static std::string ComaAPunto(const std::string& texto);

  // The count, the changed mark ("0" when set) and every list entry, run together.
  std::string DameTextoCurva() const;
  // Same count, mark and lists, entry by entry (texts that only run together alike do
  // not make two curves equal).
  static bool SonIguales(const Curvas& a, const Curvas& b);
  // Replaces the destination's terms and variables by the source's; the name, full name
  // and changed mark stay. Returns the destination's name.
  static std::string Copia(Curvas& destino, Curvas& fuente);

  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void DameColor(const std::string&, int&) override {}
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // Any key: the count, truncated.
  void PonPropiedad(const std::string& clave, float valor) override;
  void EscribeXML(pugi::xml_node& padre) override;
  void EscribeXMLEquipo(pugi::xml_node& padre) override;
  void ImprimePropiedadesPDF(InformeSistemas& informe) override;
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::string LeeTabla(ObjetoBase* fuente, bool nombreNuevo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  // Appends the element's variables and terms; sets the changed mark when present.
  void LeeXML(int numero, const pugi::xml_node& nodo);

  int numeroVariablesIndependientes = 1;
  ListaCadenas nombresVI, maxVI, minVI, coeficientes, exponentes;

 protected:
  void CopiaDatos(FactCorreccion& fuente) override;

 private:
  void anade(ListaCadenas& lista, const std::string& texto);
  static std::string en(const ListaCadenas& lista, int i) {
    return i >= 0 && static_cast<size_t>(i) < lista.size() ? lista[static_cast<size_t>(i)] : std::string();
  }
  // A count below one is refused with the message, the current one kept.
  void PonNumero(int n);
  std::string CopiaEn(ObjetoBase* fuente, bool nombreNuevo, int tipoLista);
  pugi::xml_node escribeComun(pugi::xml_node& padre, bool simulador);
};
