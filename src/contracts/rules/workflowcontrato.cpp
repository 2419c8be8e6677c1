#include "contracts/rules/workflowcontrato.h"

#include "core/routines/log.h"
#include "core/services/insercaoprazos.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

std::optional<QDateTime> vencimentoWorkflow(int prazoTipo, int prazo, const QDateTime& agora,
                                            const core::Calendario& calendario)
{
    switch (prazoTipo) {
    case 1:
        return calendario.SomaDiasUteis(agora, prazo);
    case 2:
        return agora.addDays(prazo);
    case 3:
        return agora.addDays(30LL * prazo);
    case 4:
        return agora.addDays(365LL * prazo);
    case 5:
        return calendario.SomaDiasMistos(agora, prazo);
    default:
        return std::nullopt;
    }
}

bool Checa_Dependencia_WorkFlow(db::Database& db, const QString& pasta, const QString& codMov)
{
    return codMov.trimmed().isEmpty() || dados::pastaTemMovimentacao(db, pasta, codMov);
}

int InserePrazoWorkFlow(db::Database& db, const QString& pasta, const QString& cliente, const QString& texto, int ident,
                        const OpcoesWorkflowContrato& o)
{
    const std::optional<RegraWorkflowContrato> r = dados::regraWorkflow(db, ident);
    if (!r) return 0;
    const std::optional<QDateTime> vencimento = vencimentoWorkflow(r->prazoTipo, r->prazo, o.agora, o.calendario);
    if (!vencimento) {
        core::GravaLog(QString(), QString(),
                       s("Workflow de contrato ") + QString::number(ident) + s(": tipo de prazo ") +
                           QString::number(r->prazoTipo) + s(" sem data de vencimento; nenhum prazo foi criado."));
        return 0;
    }
    const QStringList grupo = r->grupoAdv.isEmpty() ? QStringList() : dados::advogadosAtivosGrupo(db, r->grupoAdv);
    core::NovoPrazo p;
    p.pasta = pasta;
    p.advogado = !r->advogado.isEmpty() ? r->advogado : grupo.value(0);
    p.advogadoOr = o.usuario;
    p.codMov = r->resultante;
    p.data = o.agora;
    p.dataPrazo = QDateTime(vencimento->date(), QTime(0, 0));
    p.avisoDias = 3;
    p.obs = s("Prazo gerado automaticamente ao cadastrar a movimentação ") + r->descricaoDisparo + s(" na pasta ") + pasta +
            s(". ") + texto;
    p.wfId = ident;
    p.cliente = cliente;
    try {
        db::Transaction t(db);
        const int id = core::insereNovoPrazo(db, p);
        for (const QString& advogado : grupo)
            if (advogado != p.advogado) dados::insereCopiaPrazo(db, id, advogado);
        t.commit();
        return id;
    } catch (const db::DbError& e) {
        ui::error(s("Ocorreu algum erro ao inserir o prazo : ") + e.text() + s("\nContate o Administrador."));
        throw ui::Abort();
    }
}

bool Contrato_WorkFlow(db::Database& db, const QString& contrato, const QString& pasta, const QString& cliente,
                       const QString& texto, int ident, const OpcoesWorkflowContrato& o)
{
    Q_UNUSED(contrato);
    const std::optional<RegraWorkflowContrato> r = dados::regraWorkflow(db, ident);
    if (!r) return true;
    const QString nota = texto + s(" - ") + r->observacao;
    bool cumpridas = true;
    if (r->tratamento != 3)
        for (const QString& codigo : r->dependencias)
            if (!Checa_Dependencia_WorkFlow(db, pasta, codigo)) cumpridas = false;
    if (cumpridas) {
        InserePrazoWorkFlow(db, pasta, cliente, nota, ident, o);
        return true;
    }
    if (r->tratamento == 1) {
        ui::information(s("A dependência no workflow desta movimentação não foi cumprida. A inclusão foi cancelada."));
        return false;
    }
    if (r->tratamento == 2)
        ui::information(s("A dependência no workflow desta movimentação não foi cumprida.\r\nA movimentação será "
                          "inserida, mas nenhum prazo será criado."));
    // Any other treatment lets the movement in without a deadline.
    return true;
}

bool Multi_Contrato_WorkFlow(db::Database& db, core::RegrasContrato& regras, const core::ChavesContrato& chaves,
                             const QString& codMov, const QString& contrato, const QString& texto,
                             const OpcoesWorkflowContrato& o)
{
    const QString numero = contrato.isEmpty() ? regras.Get_Contrato_Num(db, chaves) : contrato;
    if (numero.isEmpty()) return true;
    for (int ident : dados::regrasDisparadas(db, numero, codMov))
        if (!Contrato_WorkFlow(db, numero, chaves.pasta, chaves.cliente, texto, ident, o)) return false;
    return true;
}

} // namespace lavrix::contracts
