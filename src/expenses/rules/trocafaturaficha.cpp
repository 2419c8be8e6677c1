/*
 * Checks each step of moving time sheets from one receivable to another and then carries out the
 * move. The Verifica functions return a MensagemTroca whose empty text lets the wizard advance,
 * and FaturaDaReceita keeps the values of the receivable found for the later steps.
 * TrocaFaturaFichas does not rely on those earlier answers: it reads both receivables again inside
 * its own transaction before writing.
 */
#include "expenses/rules/trocafaturaficha.h"

#include "core/audit/audit.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;
using ui::PromptKind;

// Decodes the literal as UTF-8, which the accented Portuguese messages need.
MensagemTroca recusaTroca(PromptKind tipo, const char* texto) { return {tipo, QString::fromUtf8(texto)}; }

} // namespace

// The type is checked before the number, so with both blank the user hears of the type first. The
// flag origem changes only the wording of the number's message.
MensagemTroca VerificaPesquisaTroca(const QString& tipoDoc, const QString& numero, bool origem)
{
    if (tipoDoc.trimmed().isEmpty()) return recusaTroca(PromptKind::Warning, "Preencha o tipo do documento.");
    if (numero.trimmed().isEmpty())
        return recusaTroca(PromptKind::Warning, origem ? "Preencha o número da fatura de origem"
                                                       : "Preencha o número da fatura de destino.");
    return {};
}

// Exactly one receivable passes silently. With several the text is not empty, so passou() is false
// even though the message is only a warning.
MensagemTroca AvisoReceitasEncontradas(int quantidade)
{
    if (quantidade == 0) return recusaTroca(PromptKind::Information, "Nenhuma fatura foi localizada");
    if (quantidade > 1)
        return {PromptKind::Warning, s("***ATENÇÃO***\rO sistema localizou ") + QString::number(quantidade) +
                                         s(" faturas com este número, selecione no Grid qual fatura deseja realizar a "
                                           "troca e clique em próximo. ")};
    return {};
}

MensagemTroca VerificaOrigemTroca(db::Database& db, const ReceitaTroca& origem, const QString& lanVenda, int& fichas)
{
    // Reset first, so a refusal over the entry type hands back 0 and not the caller's earlier
    // count.
    fichas = 0;
    // The empty test is needed besides the comparison: a blank entry type would otherwise match a
    // blank lanVenda and pass.
    if (origem.tipoLan.trimmed().isEmpty() || origem.tipoLan.trimmed() != lanVenda.trimmed())
        return recusaTroca(PromptKind::Error,
                           "Tipo de lançamento da fatura diferente do tipo de lançamento estipulado nos parâmetros.");
    // Without links the time sheets are counted by the receivable's number,
    // the very rows the exchange moves.
    fichas = ContaAssociacoes(db, origem.cprIdent);
    // The number is used only when there are no links; the two counts are never added together.
    if (fichas == 0) fichas = ContaFichasDaFatura(db, origem.cliente, origem.numDoc);
    if (fichas == 0)
        return recusaTroca(PromptKind::Error, "Não foi localizada nenhuma Ficha Tempo referente à fatura de origem.");
    return {};
}

MensagemTroca VerificaDestinoTroca(const FaturaTroca& origem, const FaturaTroca& destino)
{
    // Takes the two FaturaTroca values as kept by the wizard and does not touch the database. The
    // entry type is tested first, so it is the one reported when both rules fail.
    if (destino.tipoLan == origem.tipoLan)
        return recusaTroca(PromptKind::Error, "O tipo de lançamento da fatura de origem deve ser diferente do tipo de "
                                              "lançamento da fatura de destino.");
    if (destino.cliente != origem.cliente)
        return recusaTroca(PromptKind::Error, "O cliente da fatura de origem deve ser igual ao cliente da fatura de destino.");
    return {};
}

FaturaTroca FaturaDaReceita(const ReceitaTroca& r) { return {r.cprIdent, r.tipoLan, r.cliente, r.numDoc, r.tipoDoc}; }

QString LinhaHistoricoTroca(const QString& origem, const QString& destino, const QDateTime& momento, const QString& login)
{
    return s("Alterado número de fatura de ") + origem + s(" para ") + destino + s(" em ") +
           momento.toString(s("dd/MM/yyyy HH:mm:ss")) + s(" por ") + login;
}

MensagemTroca TrocaFaturaFichas(db::Database& db, const FaturaTroca& origem, const FaturaTroca& destino,
                                const QString& login, const QDateTime& momento)
{
    const auto falha = [] { return recusaTroca(PromptKind::Error, "Falha ao realizar a operação. Procedimento cancelado."); };
    // Numbers of 0 or below mean a side was not chosen, and equal numbers would cancel the very
    // receivable that should receive the sheets. Both are refused before a transaction is opened.
    if (origem.cprIdent <= 0 || destino.cprIdent <= 0 || origem.cprIdent == destino.cprIdent) return falha();
    // The leading carriage return puts the line on its own row of the history. The same suffix
    // goes to the time sheets and to the cancelled receivable, so both show the same moment and
    // user.
    const QString sufixo = QLatin1Char('\r') + LinhaHistoricoTroca(origem.numDoc, destino.numDoc, momento, login);
    try {
        db::Transaction t(db);
        // The pair is read again inside the transaction: an origin already
        // cancelled (the exchange done once) or changed meanwhile is refused.
        const ReceitaTroca o = ReceitaDaTroca(db, origem.cprIdent);
        const ReceitaTroca d = ReceitaDaTroca(db, destino.cprIdent);
        // Returning here, or after the update count below, leaves the transaction without its
        // commit, so nothing written so far is kept.
        if (o.cprIdent == 0 || d.cprIdent == 0 || o.status == 5 || o.numDoc != origem.numDoc || o.cliente != d.cliente)
            return falha();
        MoveFichasDaFatura(db, o.cliente, o.numDoc, d.numDoc, sufixo);
        // Exactly one receivable must change. Any other count abandons the exchange, including the
        // time sheets already moved by the line above.
        if (CancelaReceitaTroca(db, o.cprIdent, sufixo) != 1) return falha();
        MoveAssociacoes(db, o.cprIdent, d.cprIdent);
        // Written through the same db as the changes, so the audit row stands or falls with them.
        core::GravaSegNaConexao(db, login, s("TCpr"), s("Troca Fatura FT"), QString::number(o.cprIdent),
                                QString::number(d.cprIdent), o.cliente);
        t.commit();
    } catch (const std::exception&) {
        return falha();
    }
    return {PromptKind::Information, s("Operação realizada com sucesso!")};
}

} // namespace lavrix::expenses
