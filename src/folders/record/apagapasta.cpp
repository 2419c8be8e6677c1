/*
 * Deletes one folder after a chain of checks and two confirmations, where a refusal returns before
 * any row is deleted. The participants registered in exclusaopasta take part twice: their
 * podeExcluir guards are asked here by stage, and their apaga callbacks run through
 * ApagaDependentesPasta. Dependent rows go first and the folder row last, in one transaction, so a
 * refused or failed delete of the folder also undoes the dependents. The audit row, the refresh
 * and the count follow only after the commit.
 */
#include "folders/record/apagapasta.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/segurancaregistro.h"
#include "core/services/dadospastas.h"
#include "folders/record/apoioregistropasta.h"
#include "folders/record/exclusaopasta.h"
#include "folders/record/tpastas.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::folders {

using ::lavrix::text::texto;

bool ApagaPasta(Tpastas& pasta)
{
    // A closed or empty record set and a row still in edit or insert are refused without a
    // message.
    if (!pasta.isActive() || pasta.isEmpty() || pasta.isEditing()) return false;
    db::Database db = pasta.database();
    // Codigo_Comp and Cliente are read up front because the audit row needs them after the delete,
    // when the record no longer stands on this folder.
    const QString codigo = texto(pasta.value(QStringLiteral("Codigo_Comp")));
    const QString cliente = texto(pasta.value(QStringLiteral("Cliente")));
    const int idPasta = pasta.value(QStringLiteral("id_pasta")).toInt();
    const bool comRegistros = apoio::parametro("PermiteExcluirPastaComRegistro");
    const QList<ParticipanteExclusaoPasta> participantes = participantesExclusaoPasta();
    // Asks the participants of one stage in their sorted order and stops at the first refusal. A
    // participant without podeExcluir passes, and an empty mensagemRecusa refuses with no message
    // from here. Only stages 4 and 6 are asked below, so a guard given another etapa has no say.
    const auto guardas = [&](int etapa) {
        for (const ParticipanteExclusaoPasta& p : participantes) {
            if (p.etapa != etapa || !p.podeExcluir || p.podeExcluir(db, codigo, idPasta)) continue;
            if (!p.mensagemRecusa.isEmpty()) ui::warning(p.mensagemRecusa);
            return false;
        }
        return true;
    };
    // 2. Rows that keep the folder, as the folder data module counts them.
    if (!comRegistros) {
        // Without the service the dependencies cannot be counted, so the delete is refused instead
        // of going on unchecked.
        core::DadosPastas* dados = core::service<core::DadosPastas>();
        if (!dados) {
            ui::information(core::notAvailableMessage());
            return false;
        }
        QString restricoes;
        if (!dados->VerificaDependenciasPasta(codigo, restricoes)) {
            ui::warning(QStringLiteral("Não foi permitido excluir a pasta devido as seguintes restrições : \n") + restricoes);
            return false;
        }
    }
    // 3.
    const QString unidade = texto(pasta.value(QStringLiteral("Unidade"))).trimmed();
    // A folder with a blank Unidade belongs to no unit and skips this check.
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return false;
    // 4. Synchronisation.
    if (!guardas(4)) return false;
    // 5.
    if (!core::PodeMovimentarPasta(codigo, true)) return false;
    // 6. Receivables and other owners' guards.
    if (!guardas(6)) return false;
    // 7. Access and the confirmations.
    const QString confirmacaoCurta =
        QStringLiteral("Apagar este registro, esta operação vai apagar também todos os registros associados a este?");
    bool confirmado = false;
    // Values 1 and 2 try a right of their own first and fall back to the general one; 3 has its
    // own right and no fallback. With 1 and no PastaApagarPirk, the first condition fails, 1
    // differs from 3, and PastaApagar decides with the longer question.
    const int acessoProprio = ValorDiferenca(apoio::instalacao(), DiferencaPasta::PastaExclusaoAcesso);
    if ((acessoProprio == 1 && core::acessoPermitido(core::access::PastaApagarPirk, false)) ||
        (acessoProprio == 2 && core::acessoPermitido(core::access::PastaApagarErlum, false))) {
        confirmado = ui::confirm(confirmacaoCurta);
    } else if (acessoProprio != 3) {
        if (!core::acessoPermitido(core::access::PastaApagar, true)) return false;
        confirmado = ui::confirm(QStringLiteral("Deseja apagar este registro? Esta operação vai apagar também todos os "
                                                "registros associados a este! Confirma?"));
    } else {
        if (!core::acessoPermitido(core::access::PastaApagarSarvek, true)) return false;
        confirmado = ui::confirm(confirmacaoCurta);
    }
    if (!confirmado) return false;
    if (!ui::confirm(QStringLiteral("**ATENÇÃO**\nTem certeza que deseja apagar TODA A PASTA? Ela não poderá ser "
                                    "recuperada."),
                     {}, ui::PromptKind::Warning))
        return false;
    // 8-9. Everything that hangs on the folder and the folder row, together.
    if (apoio::diferenca(DiferencaPasta::PastaExclusaoMarcada)) pasta.estado.excluindo = true;
    // Stays false unless the commit is reached, so a false answer from ApagaDataSet and an
    // exception share the failure path below.
    bool apagada = false;
    try {
        db::Transaction t(db);
        ApagaDependentesPasta(db, codigo, idPasta);
        if (core::ApagaDataSet(pasta, false)) {
            t.commit();
            apagada = true;
        }
    } catch (const std::exception& e) {
        // TrataErroRede gets the error first; only what it does not handle is reported on the
        // record.
        if (!core::TrataErroRede(nullptr, e)) ui::reportException(&pasta, e);
    }
    // Reached after success, refusal and a caught exception alike, so the flag does not outlive
    // the attempt.
    pasta.estado.excluindo = false;
    if (!apagada) {
        // The rolled-back row is shown again.
        try {
            pasta.refresh();
        } catch (const std::exception&) {
        }
        return false;
    }
    // audita swallows a failing audit writer, so a committed delete is not turned into an error
    // here.
    apoio::audita(QStringLiteral("TPastas"), QStringLiteral("Apagar"), codigo, cliente);
    try {
        // The folder is already gone at this point, so a failed refresh is ignored and the answer
        // stays true.
        pasta.refresh();
    } catch (const std::exception&) {
    }
    pasta.informaQuantidade(pasta.recordCount());
    // 10.
    if (comRegistros) {
        ui::information(apoio::diferenca(DiferencaPasta::PastaExclusaoAvisoCurto)
                            ? QStringLiteral("Os registros foram apagados, Fichas Tempo, Debites e prazos foram mantidos "
                                             "por segurança. Se desejar apague-os manualmente")
                            : QStringLiteral("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos "
                                             "por segurança. Se desejar, apague-os manualmente."));
        emit pasta.pesquisaPedida();
    }
    return true;
}

} // namespace lavrix::folders
