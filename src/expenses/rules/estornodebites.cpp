/*
 * Reverses the payment of expenses found by invoice number, asking the user at each decision.
 * ProcuraFaturaEstornoDebites finds the target, which the caller puts into PedidoEstornoDebites
 * for EstornaPagamentoDebites. That second call asks again, checks the financial month, and then
 * changes the data in one transaction. Audit rows written outside that transaction record the
 * start and the outcome.
 */
#include "expenses/rules/estornodebites.h"

#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/money/moneycommon.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

const QString kArquivoEstorno = QStringLiteral("TDebiteP");
const QString kOperacaoEstorno = QStringLiteral("Estorno_Deb");

// The wording follows the number of matches, and the preselected answer is No, so a hasty Enter
// does not confirm a reversal.
bool confirmaAlvoEstorno(qsizetype quantos, const QString& muitos, const QString& um)
{
    return ui::confirm(quantos > 1 ? muitos : um, {}, ui::PromptKind::Confirmation, ui::Answer::No);
}

// 12 and 15 give "12,15", and an empty list gives an empty string.
QString listaSimplesEstorno(const QList<int>& numeros)
{
    QStringList t;
    for (int n : numeros) t << QString::number(n);
    return t.join(QLatin1Char(','));
}

} // namespace

QString LinhaEstornoDebite(const QString& numeroFatura, const QDateTime& momento, const QString& login)
{
    return s("Debite referente à fatura ") + numeroFatura + s(" estornado em ") + core::money::dataHoraTexto(momento) +
           s(" por ") + login;
}

std::optional<AlvoEstornoDebites> ProcuraFaturaEstornoDebites(db::Database& db, const QString& numeroFatura)
{
    AlvoEstornoDebites alvo;
    alvo.cprs = ProcuraCprsEstornoDebites(db, numeroFatura);
    // A hit here ends the search, so the target carries receivables/payables or payments, not
    // both, and baixas stays empty in this branch.
    if (!alvo.cprs.isEmpty()) {
        if (!confirmaAlvoEstorno(alvo.cprs.size(),
                                 s("Foi encontrada mais de uma fatura de pagamentos de debites com esse número. Todas "
                                   "serão estornadas. Confirma?"),
                                 s("Foi encontrada uma fatura de pagamento de debites com esse número. Confirma seu "
                                   "estorno?")))
            return std::nullopt;
        return alvo;
    }
    alvo.baixas = ProcuraBaixasEstornoDebites(db, numeroFatura);
    if (alvo.baixas.isEmpty()) {
        ui::information(s("Não foi encontrada Baixa ou Fatura de pagamento de debites com esse número."));
        return std::nullopt;
    }
    if (!confirmaAlvoEstorno(alvo.baixas.size(),
                             s("Foi encontrada mais de uma Baixa de pagamentos de debites com esse número. Todas serão "
                               "estornadas. Confirma?"),
                             s("Foi encontrada uma Baixa de pagamento de debites com esse número. Confirma seu "
                               "estorno?")))
        return std::nullopt;
    return alvo;
}

ResultadoEstornoDebites EstornaPagamentoDebites(db::Database& db, const PedidoEstornoDebites& p)
{
    if (!ui::confirm(s("Deseja realmente estornar a fatura ") + p.numDocPag +
                         s("? Todos os debites pagos por esse número de fatura terão seu pagamento estornado."),
                     s("Estornar"), ui::PromptKind::Warning, ui::Answer::No))
        return ResultadoEstornoDebites::Desistiu;
    // Deleting payments and cancelling receivables of a closed month is
    // refused, as every other cancellation of them is.
    if (!core::VerificaMesFechadoFin(PrimeiraDataEstornoDebites(db, p.alvo))) return ResultadoEstornoDebites::MesFechado;

    // Written before the transaction opens, so rolling back the reversal does not remove the
    // record of the attempt.
    core::GravaSegNaConexao(db, p.usuario, kArquivoEstorno, kOperacaoEstorno, p.numeroFatura, {}, {});
    EstornoDebites e;
    e.alvo = p.alvo;
    e.debites = p.debites;
    e.linhaHistorico = LinhaEstornoDebite(p.numeroFatura, p.agora, p.usuario);
    // One expense still counted as invoiced is enough to turn this off for the whole list; the
    // flag is not decided expense by expense.
    e.voltaStatus = ContaDebitesFaturados(db, p.debites) == 0;
    // The extra audit row keeps the numbers of the expenses whose status goes back, since the
    // other rows name just the invoice.
    if (e.voltaStatus)
        core::GravaSegNaConexao(db, p.usuario, kArquivoEstorno, kOperacaoEstorno, p.numeroFatura, s("Sem Associação"),
                                {}, {}, s("Debites: ") + listaSimplesEstorno(p.debites));
    try {
        // Declared inside the try so that the transaction object is already gone when the handler
        // runs; the "Erro" row is then not part of the failed transaction.
        db::Transaction t(db);
        ExecutaEstornoDebites(db, e);
        t.commit();
    } catch (const std::exception& ex) {
        core::auditLog(s("Estorno de debites da fatura ") + p.numeroFatura + s(": ") + QString::fromUtf8(ex.what()));
        // A failure to write this row is swallowed, because the user must still get the message
        // and the caller the Falhou result.
        try {
            core::GravaSegNaConexao(db, p.usuario, kArquivoEstorno, kOperacaoEstorno, p.numeroFatura, s("Erro"), {});
        } catch (const std::exception&) {
        }
        ui::error(s("Não foi possível realizar o estorno do pagamento de debites referente a esta fatura."));
        return ResultadoEstornoDebites::Falhou;
    }
    // Comes after the commit, so a "Fim" row stands for a reversal that reached the database.
    core::GravaSegNaConexao(db, p.usuario, kArquivoEstorno, kOperacaoEstorno, p.numeroFatura, s("Fim"), {});
    ui::information(s("Estorno realizado com sucesso."));
    return ResultadoEstornoDebites::Realizado;
}

} // namespace lavrix::expenses
