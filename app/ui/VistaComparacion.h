#pragma once
// The preprocessor edition's view of its two projects: opens "BASE.sdb" and "CAPA.sdb" of
// the temporary directory, shows the capacities project's building as a tree with the
// capacity element type of each exterior wall, and the special wall's descriptive text
// of the selected exterior wall. On request it compares both databases table by table
// first; any difference is then listed instead of the window.
#include <QPointer>
#include <string>
#include <vector>

#include "app/Subsistemas.h"
#include "app/ui/TfrmVentanaComparar.h"

class Directorios;
class InspectorBD;
class QMdiArea;
class QTextBrowser;
class QTreeWidgetItem;
class VentanaPrograma;

class VistaComparacion : public Vista, public ComparacionProyectos {
 public:
  // ventana: where the difference list is shown; mdi: where the window goes.
  VistaComparacion(VentanaPrograma& ventana, QMdiArea* mdi);
  ~VistaComparacion() override;

  bool Aceptar() override { return true; }
  void Configura() override {}
  void CargaDatos() override {}
  // Compara without the table comparison.
  void Mostrar() override;
  void Compara(bool comparar);
  void ConstruyeArbol();
  // The SQL runs on the capacities database with its parameters bound; each row's
  // columns 0, 1 (and 2) appended to the lists.
  void ConsultaDos(const std::string& sql, const std::vector<std::string>& parametros, std::vector<std::string>& l1,
                   std::vector<std::string>& l2);
  void ConsultaTres(const std::string& sql, const std::vector<std::string>& parametros, std::vector<std::string>& l1,
                    std::vector<std::string>& l2, std::vector<std::string>& l3);
  void SeleccionaNodo(QTreeWidgetItem* nodo);
  void MuestraInformacionMuro(const std::string& muro);
  static void MuestraHTML(QTextBrowser* navegador, const std::string& texto);
  static std::string CortaNombre(const std::string& texto);

  // The table comparison.
  void ComparaTabla(const std::string& tabla, const std::string& textoCuenta);
  void ComparaParedesExteriores();
  void ComparaParedesInteriores();
  void ComparaParedesTerreno();
  void ComparaVentanas();

  bool DameIgual() const { return igual != 0; }
  // The window of the last show (null when it was not shown).
  TfrmVentanaComparar* DameVentana() const { return ventana; }

 private:
  void comparaElementos(const std::string& tabla, const std::string& prefijo, const std::vector<std::string>& fuera,
                        const std::string& mensaje);
  void muestraArbolCapacidades();

  Directorios* directorios;
  InspectorBD* inspector;
  QPointer<TfrmVentanaComparar> ventana;
  unsigned char igual = 1;
  VentanaPrograma& ventanaPrograma_;
  QMdiArea* mdi_;
};
