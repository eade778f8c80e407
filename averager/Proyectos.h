#pragma once
// The averaging program's list of projects: for each project named in the window, its
// name and folder, the two results files the main program keeps for it (building and
// reference building), the annual heating and cooling demands and the floor area read
// from them as the texts found there, and its multiplier. It also keeps the four
// figures of the last calculation and the compliance verdict drawn from them.
// Rebuilt on every calculation; nothing of it is stored.
#include <string>
#include <vector>

class Proyectos {
 public:
  Proyectos() = default;

  void Anade(const std::string& nombre, const std::string& carpeta, const std::string& ficheroObjeto,
             const std::string& ficheroReferencia, const std::string& calefaccionObjeto,
             const std::string& refrigeracionObjeto, const std::string& calefaccionReferencia,
             const std::string& refrigeracionReferencia, const std::string& superficie,
             const std::string& multiplicador);
  int NumeroProyectos() const { return static_cast<int>(nombres.size()); }

  std::string DameNombre(int posicion) const;
  std::string DameCarpeta(int posicion) const;
  std::string DameFicheroObjeto(int posicion) const;
  std::string DameFicheroReferencia(int posicion) const;
  std::string DameCalefaccionObjeto(int posicion) const;
  std::string DameRefrigeracionObjeto(int posicion) const;
  std::string DameCalefaccionReferencia(int posicion) const;
  std::string DameRefrigeracionReferencia(int posicion) const;
  std::string DameSuperficie(int posicion) const;
  int DameMultiplicador(int posicion) const;

  void PonPorcentajeCalefaccion(float v) { porcentajeCalefaccion = v; }
  void PonPorcentajeRefrigeracion(float v) { porcentajeRefrigeracion = v; }
  void PonProporcionCalefaccion(float v) { proporcionCalefaccion = v; }
  void PonProporcionRefrigeracion(float v) { proporcionRefrigeracion = v; }
  float DamePorcentajeCalefaccion() const { return porcentajeCalefaccion; }
  float DamePorcentajeRefrigeracion() const { return porcentajeRefrigeracion; }
  float DameProporcionCalefaccion() const { return proporcionCalefaccion; }
  float DameProporcionRefrigeracion() const { return proporcionRefrigeracion; }

  // Result codes of CargaProyecto.
  static constexpr int kCorrecto = 0;
  static constexpr int kSinProyecto = 2;
  static constexpr int kSinObjeto = 3;
  static constexpr int kObjetoAlterado = 4;
  static constexpr int kSinReferencia = 5;
  static constexpr int kReferenciaAlterada = 6;
  // The project has no results of its own: none were computed from this file as it is
  // now (core/SelloCalculo.h), whatever another project of its name left, or their
  // record holds no verdict.
  static constexpr int kSinSello = 7;

  // Derives the entry's name, folder and results files from the project's path (split
  // at its last "/" or "\"), then checks, in this order, the project file, the stamp of
  // its results, the building's results and their code, the reference's results and
  // their code. The results are looked for in the project's own folder of the
  // installation's results folder (case-insensitively). Each results
  // file is kept in memory exactly as its code was checked, so the figures read later
  // are those of the verified bytes.
  int CargaProyecto(int posicion, const std::string& ruta, const std::string& carpetaResultados);
  // Takes the annual demands (tipo 0 building, 1 reference) and the floor area out of
  // the verified results. False when they were not loaded or a title, the TOTAL row or
  // one of the numbers is missing.
  bool LeeResultados(int tipo, int posicion);
  bool Cumple() const;
  // The verdict rule on a pair of percentages of the reference's demands (the average's);
  // a percentage that is not a number never passes.
  static bool CumpleCon(float calefaccion, float refrigeracion);
  // One project on its own: its demands over its reference's, in percent (not a number
  // when the reference's is 0 or a text is none), and its verdict: the one its
  // calculation record holds (minimum requirements included), and never a pass while a
  // share is not a number.
  float PorcentajeCalefaccion(int posicion) const;
  float PorcentajeRefrigeracion(int posicion) const;
  bool CumpleProyecto(int posicion) const;
  // A text of the project file's general data ("LOCALITY", "COMMUNITY", "PROJECTNAME"),
  // as UTF-8; empty when the file or the keyword is not there.
  std::string DameDatoGeneral(int posicion, const std::string& clave) const;
  // A digest of the verified results read for every project, with their paths: the
  // report's reference, so a printed report can be tied to the files it was made from.
  std::string DameHuella() const;

  // The text of an integer, 1 when the text is none ("2.5", "", "x").
  static int EnteroODefecto(const std::string& texto, int defecto = 1);
  // The results file of a code-checked text, kept as the original reading gave it (CR
  // before LF dropped, byte 26 ends it): the heating, cooling and area texts. False when
  // the layout is not there.
  // Whether the results file has its code file beside it (same stem, ".cl", its case
  // aside). The regional reference run writes none, so such a project cannot be checked.
  static bool TieneCodigo(const std::string& rutaResultados);
  static bool SeparaResultados(const std::string& texto, std::string& calefaccion, std::string& refrigeracion,
                               std::string& superficie);

 private:
  static std::string entrada(const std::vector<std::string>& lista, int posicion);

  std::vector<std::string> nombres, carpetas, ficherosObjeto, ficherosReferencia;
  std::vector<std::string> calefaccionObjeto, refrigeracionObjeto, calefaccionReferencia,
      refrigeracionReferencia, superficies, multiplicadores;
  // The verified bytes of each entry's two results files (building, reference).
  std::vector<std::string> bytesObjeto, bytesReferencia;
  // Each entry's verdict as its calculation record gives it (false until loaded).
  std::vector<bool> veredictos;
  float porcentajeCalefaccion = 0, porcentajeRefrigeracion = 0, proporcionCalefaccion = 0,
        proporcionRefrigeracion = 0;
};
