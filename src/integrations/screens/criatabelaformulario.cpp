#include "integrations/screens/criatabelaformulario.h"

#include "core/access/accesscodes.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

namespace lavrix::integrations {

bool criarTabelaHabilitado(int statusFormulario)
{
    return podeCriarTabela(statusFormulario)
           && ui_common::acessoPermitido(QString::fromLatin1(core::access::Nivel8), false);
}

bool btnCriarTabelaClick(const QString& formularioId, int statusFormulario)
{
    if (!criarTabelaHabilitado(statusFormulario)) return false;
    const CriacaoTabela r = criaOuAtualizaTabelaRespostas(core::database(), formularioId, papelPortalConfigurado());
    // The structure changed: the kept column descriptions are read again.
    core::limpaCacheColunas();
    if (r.sucesso()) {
        ui::information(r.mensagem());
        return true;
    }
    // The database's own text goes to the log for support; the user sees the message.
    if (!r.detalhe.isEmpty())
        core::GravaLog(QString(), QString(), QStringLiteral("Tabela de respostas %1: %2").arg(formularioId, r.detalhe));
    if (r.resultado == ResultadoTabela::IdentificadorInvalido) ui::warning(r.mensagem());
    else ui::prompts().ask(ui::PromptKind::Warning, QStringLiteral("Erro"), r.mensagem(), ui::Buttons::Ok, ui::Answer::Ok);
    return false;
}

} // namespace lavrix::integrations
