/*
 * Applies apportionment by sector and value to stored records and payments, with the amounts
 * worked out by pure functions and written through the data routines. A formula passes through
 * alocaFormula to become lines, which are either added to one origin or used to rebuild a record
 * together with its payments. Deleting a record's lines also releases the time sheets of their
 * sectors, whereas for payments the Ident_Rate mark is maintained. The public routines that change
 * several rows open their own transaction; the helpers in the unnamed namespace rely on the
 * caller's.
 */
#include "payables/rules/rateiovalor.h"

#include "payables/data/rateioscusteio.h"

#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QList<Currency> alocaFormula(const QList<Currency>& percentuais, Currency valor)
{
    QList<Currency> partes;
    Currency soma;
    for (int i = 0; i < percentuais.size(); ++i) {
        // The last share is a subtraction, so its own percentage is not read: 10.00 over three
        // details of 33.33 % gives 3.33, 3.33 and 3.34, and a single detail of 50 % receives the
        // whole value. It is also not rounded, keeping any further decimals of valor.
        const Currency parte = i + 1 < percentuais.size()
                                   ? mulDiv(percentuais[i], valor, Currency(100), Rounding::HalfAwayFromZero).rounded(2)
                                   : valor - soma;
        soma += parte;
        partes << parte;
    }
    return partes;
}

QList<Currency> recalculaSemArredondar(const QList<Currency>& valores, Currency novo)
{
    Currency soma;
    for (Currency v : valores) soma += v;
    QList<Currency> novos;
    Currency somaNovos;
    for (Currency v : valores) {
        const Currency n = soma.isZero() ? Currency() : mulDiv(novo, v, soma, Rounding::HalfAwayFromZero);
        somaNovos += n;
        novos << n;
    }
    // Rescaling three equal values to 100 gives 33.3333 each, 99.9999 in all, and the last becomes
    // 33.3334. Only a shortfall is made up: for 200 the shares are 66.6667 and their sum of
    // 200.0001 stays.
    if (!novos.isEmpty() && novo > somaNovos) novos.last() += novo - somaNovos;
    return novos;
}

QString textoPercentualValor(Currency valorLinha, Currency liquido)
{
    // Requiring a net value above zero also keeps zero from being the divisor.
    if (!(liquido > Currency()) || !(valorLinha > Currency())) return s("0,00 %");
    return mulDiv(valorLinha, Currency(100), liquido, Rounding::HalfAwayFromZero).toBr(2) + s(" %");
}

QString verificaLinhaValor(db::Database& db, const OrigemRateio& origem, int idLinha, const QString& setor,
                           const QString& setorAnterior, Currency valor)
{
    // The checks run from cheap to costly, and the first that fails gives the message; the
    // database is consulted only after sector and value are filled in.
    if (setor.trimmed().isEmpty()) return s(MsgSelecioneSetor);
    if (valor.isZero()) return s(MsgSemValor);
    // A line that keeps its sector skips the lookup. A new line has an empty setorAnterior, so its
    // sector is always checked.
    if (setor != setorAnterior && LinhaDoSetor(db, origem.modo, origem.id, setor, idLinha) != 0)
        return s("Já existe um lançamento para o setor de custo ") + DescricaoSetor(db, setor) + s(" ");
    return {};
}

int GravaLinhaValor(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha)
{
    // Builds a fresh line from id, sector and value, so unit, entry type and costing fields of the
    // line passed in are not written.
    return GravaLinhaRateio(db, origem.modo, origem.id, LinhaRateioCusteio{linha.id, linha.setor, {}, {}, 0, {}, linha.valor});
}

namespace {

QList<LinhaRateioCusteio> linhasFormulaValor(const QList<DetalheFormula>& detalhes, Currency valor)
{
    QList<Currency> percentuais;
    for (const DetalheFormula& d : detalhes) percentuais << d.percentual;
    // alocaFormula returns one share per percentage in the same order, which is what makes
    // partes[i] match detalhes[i] below.
    const QList<Currency> partes = alocaFormula(percentuais, valor);
    QList<LinhaRateioCusteio> linhas;
    for (int i = 0; i < detalhes.size(); ++i) linhas << LinhaRateioCusteio{0, detalhes[i].setor, {}, {}, 0, {}, partes[i]};
    return linhas;
}

// A record's lines deleted one by one, each freeing its sector's sheets.
void apagaLinhasComFichas(db::Database& db, int cprIdent, const QString& usuario, const QDateTime& agora)
{
    // The document number is the same for all lines, so it is read once before the loop.
    const QString numDoc = NumDocCPR(db, cprIdent);
    for (const LinhaRateioCusteio& l : LinhasRateio(db, 0, cprIdent)) {
        // The sheets are released by the line's sector, which is taken from the list read before
        // anything was deleted.
        LiberaFichasRateio(db, cprIdent, l.setor, usuario, agora, numDoc);
        ApagaLinhaRateio(db, 0, l.id);
    }
}

// The record's lines and its payments' rebuilt from the formula.
void refazRegistro(db::Database& db, int cprIdent, Currency valor, const QList<DetalheFormula>& detalhes,
                   const QString& usuario, const QDateTime& agora)
{
    // Old lines go first, since the new ones are inserted with id 0 and would otherwise be added
    // beside them. This runs several writes without a transaction of its own, so callers must open
    // one.
    apagaLinhasComFichas(db, cprIdent, usuario, agora);
    const QList<LinhaRateioCusteio> linhas = linhasFormulaValor(detalhes, valor);
    for (const LinhaRateioCusteio& l : linhas) GravaLinhaRateio(db, 0, cprIdent, l);
    // The mark follows the result: a formula without details leaves the record with no lines and a
    // mark of 0.
    DefineIdentRate(db, 0, cprIdent, linhas.isEmpty() ? 0 : 1);
    // Each payment is allocated over its own value, not scaled from the record's lines, so its
    // last line absorbs its own rounding. A payment without a readable value gets lines of zero.
    for (int b : BaixasDaCPR(db, cprIdent))
        SubstituiLinhasBaixa(db, b, linhasFormulaValor(detalhes, ValorOrigemRateio(db, 1, b).value_or(Currency())));
}

} // namespace

void AplicaFormulaValor(db::Database& db, const OrigemRateio& origem, int formula, bool geral,
                        const QList<int>& registros, const QString& usuario, const QDateTime& agora)
{
    const QList<DetalheFormula> detalhes = DetalhesFormula(db, formula);
    if (!geral) {
        db::Transaction t(db);
        for (const LinhaRateioCusteio& l : linhasFormulaValor(detalhes, origem.liquido))
            GravaLinhaRateio(db, origem.modo, origem.id, l);
        // The shares add up already; lines typed before are not there (the
        // screen refuses a formula over existing lines).
        t.commit();
        return;
    }
    // An empty list means the origin itself, whose net value is used as already loaded; listed
    // records have theirs read again inside the loop.
    if (registros.isEmpty()) {
        db::Transaction t(db);
        refazRegistro(db, origem.id, origem.liquido, detalhes, usuario, agora);
        t.commit();
        return;
    }
    for (int id : registros) {
        // One transaction per record: when a later record fails, those already committed stay
        // rebuilt.
        db::Transaction t(db);
        refazRegistro(db, id, ValorOrigemRateio(db, 0, id).value_or(Currency()).rounded(2), detalhes, usuario, agora);
        t.commit();
    }
}

void ApagaLinhaValor(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha,
                     const QString& usuario, const QDateTime& agora)
{
    db::Transaction t(db);
    if (origem.pagamento()) {
        // Counted before the delete, so a size of 1 means the line about to go is the last.
        // Counting afterwards would clear the mark with one line still left.
        if (LinhasRateio(db, 1, origem.id).size() <= 1) DefineIdentRate(db, 1, origem.id, 0);
    } else {
        LiberaFichasRateio(db, origem.id, linha.setor, usuario, agora, NumDocCPR(db, origem.id));
    }
    ApagaLinhaRateio(db, origem.modo, linha.id);
    t.commit();
}

bool ApagaTodasValor(db::Database& db, const OrigemRateio& origem, const QString& usuario, const QDateTime& agora)
{
    db::Transaction t(db);
    try {
        // The table name is put into the text because SQL parameters can stand only for values;
        // the origin's id is bound as one.
        db.exec(s("DELETE FROM %1 WHERE Rateio_Or = :o").arg(tabelaRateio(origem.modo)), {{s("o"), origem.id}});
        if (origem.pagamento())
            DefineIdentRate(db, 1, origem.id, 0);
        else
            LiberaFichasRateio(db, origem.id, std::nullopt, usuario, agora, NumDocCPR(db, origem.id));
    } catch (const db::DbError&) {
        // Undoes the delete when the step after it fails, so lines and time sheets do not part
        // ways. Exceptions of other types are not turned into false.
        t.rollback();
        return false;
    }
    t.commit();
    return true;
}

bool Apaga_todas(db::Database& db, int modo, int id)
{
    const std::optional<OrigemRateio> origem = LeOrigemRateio(db, modo, id);
    // A missing origin stops the expression before anything is deleted. The user comes from the
    // session and the time from the clock, as the caller passes neither.
    return origem && ApagaTodasValor(db, *origem, core::session().userCode, QDateTime::currentDateTime());
}

void AtualizaBaixasValor(db::Database& db, int cprIdent, Currency liquido)
{
    const QList<LinhaRateioCusteio> linhas = LinhasRateio(db, 0, cprIdent);
    db::Transaction t(db);
    for (int b : BaixasDaCPR(db, cprIdent)) {
        const Currency valorBaixa = ValorOrigemRateio(db, 1, b).value_or(Currency());
        QList<LinhaRateioCusteio> daBaixa;
        // A line of 400 on a record of 1000 puts 100 on a payment of 250. The new lines have id 0
        // and replace those the payment had.
        for (const LinhaRateioCusteio& l : linhas)
            daBaixa << LinhaRateioCusteio{0, l.setor, {}, {}, 0, {}, valorProporcional(l.valor, liquido, valorBaixa)};
        SubstituiLinhasBaixa(db, b, daBaixa);
    }
    t.commit();
}

void RecalculaRateioValor(db::Database& db, int origem, int tabela, Currency novoValor)
{
    const QList<LinhaRateioCusteio> linhas = [&] {
        QList<LinhaRateioCusteio> l = LinhasRateio(db, tabela, origem);
        // Sorting by id fixes which line is last and so receives any shortfall from
        // recalculaSemArredondar: the one with the highest id.
        std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return l;
    }();
    QList<Currency> valores;
    for (const LinhaRateioCusteio& l : linhas) valores << l.valor;
    const QList<Currency> novos = recalculaSemArredondar(valores, novoValor);
    db::Transaction t(db);
    for (int i = 0; i < linhas.size(); ++i)
        if (novos[i] != valores[i])
            GravaLinhaRateio(db, tabela, origem, [&] {
                // A copy of the whole line keeps its id, so the stored row is updated rather than
                // added, and its other fields go back unchanged.
                LinhaRateioCusteio l = linhas[i];
                l.valor = novos[i];
                return l;
            }());
    t.commit();
}

} // namespace lavrix::payables
