#pragma once
// The catalogues of special walls, one per list kind (0, 2 and 3). The program list
// holds the special wall of each exterior wall under the wall's name followed by "111".
// Each wall is written with its own block writer; the three report operations head the
// wall's description with their section title.
#include <cstdint>
#include <string>

#include "core/ObjetoBase.h"
#include "special/CatalogoEspecial.h"

// What the special walls' report pages need of a report: numbered headings and the
// rows of a table (texts, width shares and styles), written by the report layout.
class DocumentoMurosEspeciales {
 public:
  virtual ~DocumentoMurosEspeciales() = default;
  virtual void EscribeTitulo(const std::string& texto, int nivel) = 0;
  virtual void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos,
                                const ListaCadenas& estilos) = 0;
};

class bdMEspeciales : public CatalogoEspecial {
 public:
  // The catalogue of the kind, made on first call; null for a kind without one.
  static bdMEspeciales* DameLista(std::uint8_t tipoLista);
  ~bdMEspeciales() override;

  // Each writes its level-0 heading ("Descripción del Elemento", "Informe Detallado",
  // "Informe Resumido"), then the element's part.
  void DameDescripcionElemento(DocumentoMurosEspeciales& documento, int indice);
  void DameInformeDetallado(DocumentoMurosEspeciales& documento, int indice);
  void DameInformeResumido(DocumentoMurosEspeciales& documento, int indice);

 private:
  explicit bdMEspeciales(std::uint8_t tipoLista);
  void Olvida() override;
};
