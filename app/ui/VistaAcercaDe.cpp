/*
 * Runs the About box as a modal dialog and decides which texts may be opened as documents or web
 * addresses. Both kinds end in one replaceable opener shared by the whole process.
 */
#include "app/ui/VistaAcercaDe.h"

#include <QDir>
#include <QPushButton>
#include <QUrl>

#include "app/ui/TforAcercaDe.h"
#include "platform/ui/Guia.h"

namespace {

std::function<bool(const QUrl&)>& abridor() {
  static std::function<bool(const QUrl&)> abre = &guia::AbreEnEscritorio;
  return abre;
}

}  // namespace

void VistaAcercaDe::PonAbridor(std::function<bool(const QUrl&)> abre) {
  // An empty function restores the default, so the opener can be called unchecked.
  abridor() = abre ? std::move(abre) : &guia::AbreEnEscritorio;
}

VistaAcercaDe::VistaAcercaDe() : formulario_(new TforAcercaDe(nullptr, this)) {
  formulario_->btnAccesoCTE->setVisible(false);
  formulario_->btnAccesoForo->setVisible(false);
  formulario_->setFixedHeight(294);
  formulario_->ColocaAceptar(216);
}

// Null after OlvidaFormulario, which makes this delete do nothing.
VistaAcercaDe::~VistaAcercaDe() { delete formulario_; }

void VistaAcercaDe::Mostrar() {
  if (formulario_) formulario_->exec();
}

void VistaAcercaDe::OlvidaFormulario() { formulario_ = nullptr; }

bool VistaAcercaDe::AbreDocumento(const std::string& texto) {
  const QString t = QString::fromStdString(texto).trimmed();
  if (t.isEmpty()) return false;
  const QUrl url(t, QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (url.isValid() && (esquema == "http" || esquema == "https") && !url.host().isEmpty()) return abridor()(url);
  // Anything else with a scheme ("file:", "javascript:", a drive letter is not one) is
  // not opened; a path names a local document.
  if (esquema.size() > 1) return false;
  return abridor()(QUrl::fromLocalFile(QDir::cleanPath(t)));
}
