/*
 * Keeps a folder's enrolment in step with the rule it names, and turns an instance's enrolment
 * into a status text with a colour. The folder code reaches both through two lambdas that
 * instalaGanchosPastaVigilo puts into the shared folders::ganchosPasta(), so they take effect only
 * after it has run. On a save, the rule field's new and old values decide between a removal, an
 * enrolment or both, on the database handle the caller passes in. On a status request, the
 * enrolment is read and StatusMembro's answer selects the line.
 */
#include "monitoring/rules/regrapastavigilo.h"

#include "core/session.h"
#include "folders/record/tpastas.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/regrasvigilo.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace regrapasta {

// Text that is not a whole number, blank included, counts as 0, which the caller takes for no
// rule; " 12 " gives 12.
int codigoRegra(const QVariant& v)
{
    bool ok = false;
    const int c = texto(v).trimmed().toInt(&ok);
    return ok ? c : 0;
}

// Runs one step; a lost connection goes on as it came, any other failure
// becomes the step's message with the database's text.
template <typename F>
void passo(const char* mensagem, F&& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        // The bare throw keeps the exception's type and kind, so a caller can still tell a lost
        // connection from a refused write.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        throw folders::ErroGravacaoPasta(s(mensagem) + e.text());
    } catch (const folders::ErroGravacaoPasta&) {
        // This error already carries its own text, so it goes on without the step's message in
        // front.
        throw;
    } catch (const std::exception& e) {
        throw folders::ErroGravacaoPasta(s(mensagem) + QString::fromUtf8(e.what()));
    }
}

} // namespace regrapasta

void AtualizaRegraVigilo(db::Database& db, const RegraDaPasta& r, const QString& usuario)
{
    // Editing rule 5 to 8 takes the folder off 5, then enrols it in 8. From 5 to blank only the
    // removal runs; from 5 to 5 only the enrolment runs again.
    const int nova = regrapasta::codigoRegra(r.regra);
    const int antiga = regrapasta::codigoRegra(r.regraGravada);
    // 1. The replaced rule's lawsuits of this folder leave it.
    if (r.emEdicao && antiga != 0 && antiga != nova)
        regrapasta::passo("Erro ao tentar excluir processo na regra. \nErro :",
                          [&] { RetiraPastaDaRegra(db, antiga, r.pasta); });
    // 2. The current lawsuit joins the folder's rule.
    if (nova != 0)
        regrapasta::passo("Erro ao tentar criar processo na regra. \nErro :",
                          [&] { InscreveProcessoAtual(db, nova, r.pasta, usuario); });
}

folders::LinhaStatusVigilo LinhaStatusInstancia(const std::optional<MembroRegra>& inscricao,
                                               const QDateTime& ultimoRecebimento, const QString& sufixo)
{
    using folders::CorStatusVigilo;
    if (!inscricao) return {};
    // The texts below are matched literally against StatusMembro's. Rewording one there without
    // changing it here sends the row to the last return, shown as a problem.
    const QString status = StatusMembro(*inscricao);
    if (status.isEmpty()) return {s("Sem monitoramento"), CorStatusVigilo::Problema};
    if (status == s("Monitorando")) {
        const QString texto = ultimoRecebimento.isValid()
                                  ? s("Vigilo Monitorando. \nÚltimo recebimento em: ") +
                                        ultimoRecebimento.toString(s("dd/MM/yyyy hh:mm:ss"))
                                  : s("Vigilo Monitorando. Nenhuma informação atualizada");
        return {texto + sufixo, CorStatusVigilo::Painel};
    }
    if (status == s("Sem integração"))
        return {s("Pendente integração. Aguardando sincronismo com a Nuvem"), CorStatusVigilo::Pendente};
    return {s("Sem monitoramento. Msg: ") + status, CorStatusVigilo::Problema};
}

void instalaGanchosPastaVigilo()
{
    folders::ganchosPasta().AtualizaRegraVigilo = [](folders::Tpastas& p, db::Database& db) {
        const db::Field& regra = p.fieldByName(s("Cod_Regra"));
        AtualizaRegraVigilo(db,
                            {texto(p.value(s("Codigo_Comp"))), regra.value(), regra.oldValue(),
                             p.state() == db::DataSetState::Edit},
                            core::session().userCode);
    };
    folders::ganchosPasta().StatusVigilo = [](db::Database& db, qlonglong dCodigo, const QString& sufixo) {
        // Stays invalid unless the read fills it in, and an invalid date selects the text that
        // says nothing has been updated.
        QDateTime ultimo;
        const std::optional<MembroRegra> m = LeInscricaoInstancia(db, dCodigo, &ultimo);
        return LinhaStatusInstancia(m, ultimo, sufixo);
    };
}

} // namespace lavrix::monitoring
