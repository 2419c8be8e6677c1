/*
 * Keeps the preview page on disk: the form's data is read, turned into HTML and written to a
 * single page that each refresh replaces. AtualizaPreVisualizacao() removes the old page before
 * anything else, so abrePreviaNoNavegador() can take the file's existence as the sign that there
 * is a preview.
 */
#include "integrations/screens/previsualizacaoformulario.h"

#include "core/routines/log.h"
#include "core/session.h"
#include "integrations/data/designerformularios.h"
#include "integrations/rules/paginahtmlformulario.h"
#include "ui_common/shellopen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

// Stands outside the namespace because Q_INIT_RESOURCE can't be used inside one.
static void iniciaRecursoPreviaFormulario() { Q_INIT_RESOURCE(previaformulario); }

namespace lavrix::integrations {

namespace {

void copiaFiguras(const QString& pasta)
{
    iniciaRecursoPreviaFormulario();
    for (const char* nome : {"ged.jpg", "debite2.png", "cal.gif"}) {
        const QString destino = pasta + QLatin1Char('/') + QLatin1String(nome);
        if (QFile::exists(destino)) continue;
        const QString origem = QStringLiteral(":/integrations/previa/") + QLatin1String(nome);
        // Resource files are read-only and QFile::copy() carries permissions over, so the owner's
        // write permission is set afterwards.
        if (QFile::copy(origem, destino))
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ReadOther);
    }
}

} // namespace

// cleanPath() leaves no doubled or trailing slash: a base of "/home/u/" gives "/home/u/Forms", to
// which callers append "/pagina.html".
QString pastaPreviaFormularios()
{
    const QString pasta = QDir::cleanPath(core::PastaBaseLavrix() + QStringLiteral("/Forms"));
    QDir().mkpath(pasta);
    return pasta;
}

QString arquivoPreviaFormulario() { return pastaPreviaFormularios() + QStringLiteral("/pagina.html"); }

QString GeraPaginaHtml(const QString& formularioId, const QString& caminho, bool simulacao)
{
    const DadosPrevia dados = lePrevia(core::database(), formularioId);
    const QByteArray texto = paginaHtml(dados, simulacao, QDate::currentDate()).toUtf8();
    // QSaveFile puts the text in place at commit(), so a failed write throws and leaves no
    // half-written page.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(QDir::toNativeSeparators(caminho), f.errorString())
                                     .toStdString());
    return caminho;
}

QString AtualizaPreVisualizacao(const QString& formularioId, bool simulacao)
{
    const QString pasta = pastaPreviaFormularios();
    const QString pagina = pasta + QStringLiteral("/pagina.html");
    // Removed first, so that an empty form or an exception further down leaves no outdated page to
    // open.
    if (QFile::exists(pagina)) QFile::remove(pagina);
    if (formularioId.isEmpty()) return {};
    copiaFiguras(pasta);
    return GeraPaginaHtml(formularioId, pagina, simulacao);
}

bool abrePreviaNoNavegador()
{
    const QString pagina = arquivoPreviaFormulario();
    if (!QFile::exists(pagina)) return false;
    return ui_common::abreComProgramaPadrao(QUrl::fromLocalFile(pagina).toString()) == ui_common::ResultadoAbertura::Aberto;
}

} // namespace lavrix::integrations
