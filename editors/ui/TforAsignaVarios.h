#pragma once
// One value for several elements selected together in the project tree, each getting it as
// its own dialog would give it: a list of the values that suit them all, the one they share
// shown chosen, their names beneath. A form accepted without a choice, or with the value
// they all have already, changes nothing.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class TforAsignaVarios : public QDialog {
 public:
  void btnAceptarClick();
  // How many elements the accepted form changed.
  int Cambiados() const { return cambiados_; }

  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 protected:
  TforAsignaVarios(QWidget* propietario, const char* nombre, const QString& titulo, const QString& etiqueta,
                   const char* nombreLista, const char* nombreElementos, const QStringList& elementos);

  // Once the list is filled: the value they all share chosen (none when empty), the form
  // sized and centred on the screen.
  void Termina(const std::string& comun);
  // Gives the chosen value to every element that has another; how many it changed.
  virtual int Aplica(const std::string& elegido) = 0;

  template <class T>
  static QStringList Nombres(const std::vector<T*>& elementos) {
    QStringList nombres;
    for (T* e : elementos) nombres << Visible(e->DameNombre());
    return nombres;
  }
  // The value every element has, or empty when they differ.
  template <class T, class F>
  static std::string Comun(const std::vector<T*>& elementos, F valor) {
    std::string comun = elementos.empty() ? std::string() : valor(elementos.front());
    for (T* e : elementos)
      if (valor(e) != comun) return std::string();
    return comun;
  }
  static QString Visible(const std::string& nombre);

  QLabel* etiqueta_;
  QComboBox* lista_;
  QLabel* elementos_;

 private:
  int cambiados_ = 0;
};
