#pragma once
// The designer's preview files: "pagina.html" and its pictures in the
// folder "Forms" of the user's base folder, written again on every refresh,
// and opening the page in the workstation's browser.
#include <QString>

namespace lavrix::integrations {

// PastaBaseLavrix() + "/Forms", created when missing.
QString pastaPreviaFormularios();
QString arquivoPreviaFormulario();  // the folder's "pagina.html"

// Deletes the page; with a form, copies the missing pictures beside it and
// writes the page of the form (simulation or all pages). Answers the page
// written, empty without a form.
QString AtualizaPreVisualizacao(const QString& formularioId, bool simulacao);

// Writes the form's page to the path and answers it.
QString GeraPaginaHtml(const QString& formularioId, const QString& caminho, bool simulacao);

// Opens "file://" + the page in the default browser when it exists;
// answers whether it was handed over.
bool abrePreviaNoNavegador();

} // namespace lavrix::integrations
