/*
 * Reads, writes, copies and deletes the apportionment lines of a record or of one of its payments.
 * The number modo picks the tables: 1 means a payment, with lines in Rirod_Rateio_CB_Setor, and
 * other values mean a record, with lines in Rirod_Rateio_CPR_Setor. Rateio_Or ties a line to its
 * origin, and Ident_Rate on the origin marks it as apportioned. Replacing all lines of a
 * destination sets that mark as well, while single writes and deletes leave it to DefineIdentRate.
 * Several functions run more than one statement without opening a transaction, so a caller that
 * needs all or nothing must hold one.
 */
#include "payables/data/rateioscusteio.h"

#include "core/routines/unidades.h"
#include "registries/rules/setor_regras.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The column of Rirod_Debite_Assoc that holds the line's key. It must be chosen with the same modo
// as tabelaRateio, or a key of one line table would be looked up as a key of the other.
QString colunaLinhaDebite(int modo)
{
    return modo == 1 ? s("Ident_Rat_Bx") : s("Ident_Rat_Cpr");
}

// Reads the current row without advancing. The query must return all seven columns under these
// names, which both LeLinhasRateio and LinhasRateio do.
LinhaRateioCusteio linhaDaConsulta(db::Query& q)
{
    LinhaRateioCusteio l;
    l.id = q.toInt(s("Ident_Rat"));
    l.setor = q.text(s("Setor"));
    l.unidade = q.text(s("Unidade"));
    l.tipoLan = q.text(s("TipoLan"));
    l.tipoCusteio = q.toInt(s("TipoCusteio"));
    l.codCusteio = q.text(s("CodCusteio"));
    l.valor = q.money(s("Valor_R"));
    return l;
}

// Blank text is stored as null; other text goes in as it is, untrimmed.
QVariant textoOuNuloRateio(const QString& t)
{
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
}

// Ident_Rat comes last to fix the order of lines that are otherwise equal. The leading space
// matters, because the text is appended straight after a WHERE clause.
const QString kOrdemLinhas = QStringLiteral(" ORDER BY Rateio_Or, Setor, Unidade, TipoLan, TipoCusteio, CodCusteio, Ident_Rat");

// The lines of origemTabela/origem copied onto destino of destinoTabela, each
// taking its share of valorOrigem applied to valorDestino; Ident_Rate of the
// destination follows.
void copiaLinhas(db::Database& db, int modoOrigem, int origem, Currency valorOrigem, int modoDestino, int destino,
                 Currency valorDestino, bool soSetorValor = false)
{
    const QString destTabela = tabelaRateio(modoDestino);
    // The destination is emptied before the origin is read, so the two must differ: copying an
    // origin onto itself would find no lines left to copy.
    db.exec(s("DELETE FROM %1 WHERE Rateio_Or = :d").arg(destTabela), {{s("d"), destino}});
    const QList<LinhaRateioCusteio> linhas = LinhasRateio(db, modoOrigem, origem);
    for (LinhaRateioCusteio l : linhas) {
        // The short form keeps only the sector and the value; unit, entry type and the TipoCusteio
        // and CodCusteio pair are dropped.
        if (soSetorValor) l = LinhaRateioCusteio{0, l.setor, {}, {}, 0, {}, l.valor};
        // Id 0 makes GravaLinhaRateio insert. With the origin's key it would try to update a line
        // instead.
        l.id = 0;
        l.valor = valorProporcional(l.valor, valorOrigem, valorDestino);
        GravaLinhaRateio(db, modoDestino, destino, l);
    }
    // An origin without lines leaves the destination with none and its mark at 0.
    DefineIdentRate(db, modoDestino, destino, linhas.isEmpty() ? 0 : 1);
}

// Gives no sign that the row is missing; ValorOrigemRateio is the reading that does.
Currency valorDe(db::Database& db, int modo, int id)
{
    return Currency::fromVariant(db.scalar(modo == 1 ? s("SELECT Valor FROM Rirod_ContPrBx WHERE B_Ident = :k")
                                                     : s("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                                           {{s("k"), id}}));
}

} // namespace

// Table names cannot be bound as parameters, so this one is put into the SQL with arg. It is one
// of two fixed texts, never outside input.
QString tabelaRateio(int modo)
{
    return modo == 1 ? s("Rirod_Rateio_CB_Setor") : s("Rirod_Rateio_CPR_Setor");
}

QList<LinhaRateioListada> LeLinhasRateio(db::Database& db, int modo, int origem)
{
    QList<LinhaRateioListada> linhas;
    // TipoCusteio decides where CodCusteio is looked up: 1 in Rirod_CliFor, 2 in Rirod_Pastas, 3
    // in Rirod_Advogado and 4 in Rirod_Contratos; other types get a null description.
    // DescricaoCusteio makes the same choice for a single code, so a new type must be added in
    // both.
    db::Query q = db.select(
        s("SELECT R.Ident_Rat, R.Setor, R.Unidade, R.TipoLan, R.TipoCusteio, R.CodCusteio, R.Valor_R, "
          "S.Descricao AS DescSetor, U.Descricao AS DescUnidade, T.Descricao AS DescTipoLan, "
          "CASE R.TipoCusteio WHEN 1 THEN (SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = R.CodCusteio) "
          "WHEN 2 THEN (SELECT P.Descricao FROM Rirod_Pastas P WHERE P.Codigo_Comp = R.CodCusteio) "
          "WHEN 3 THEN (SELECT A.Nome FROM Rirod_Advogado A WHERE A.Codigo = R.CodCusteio) "
          "WHEN 4 THEN (SELECT SUBSTR(K.Descricao, 1, 150) FROM Rirod_Contratos K "
          "WHERE CAST(K.Numero AS VARCHAR(40)) = R.CodCusteio) END AS DescCusteio "
          "FROM %1 R LEFT JOIN Rirod_Setor S ON S.Codigo = R.Setor "
          "LEFT JOIN Rirod_Unidade U ON U.Codigo = R.Unidade LEFT JOIN Rirod_Tipolan T ON T.Codigo = R.TipoLan "
          "WHERE R.Rateio_Or = :o ORDER BY R.Rateio_Or, R.Setor, R.Unidade, R.TipoLan, R.TipoCusteio, "
          "R.CodCusteio, R.Ident_Rat")
            .arg(tabelaRateio(modo)),
        {{s("o"), origem}});
    while (q.next())
        linhas << LinhaRateioListada{linhaDaConsulta(q), q.text(s("DescSetor")), q.text(s("DescUnidade")),
                                     q.text(s("DescTipoLan")), q.text(s("DescCusteio"))};
    return linhas;
}

QList<LinhaRateioCusteio> LinhasRateio(db::Database& db, int modo, int origem)
{
    QList<LinhaRateioCusteio> linhas;
    // The order is the same as in LeLinhasRateio, so both give an origin's lines in the same
    // sequence.
    db::Query q = db.select(s("SELECT Ident_Rat, Setor, Unidade, TipoLan, TipoCusteio, CodCusteio, Valor_R FROM %1 "
                              "WHERE Rateio_Or = :o")
                                    .arg(tabelaRateio(modo))
                                + kOrdemLinhas,
                            {{s("o"), origem}});
    while (q.next()) linhas << linhaDaConsulta(q);
    return linhas;
}

Currency SomaRateio(db::Database& db, int modo, int origem)
{
    return Currency::fromVariant(
        db.scalar(s("SELECT COALESCE(SUM(Valor_R), 0) FROM %1 WHERE Rateio_Or = :o").arg(tabelaRateio(modo)),
                  {{s("o"), origem}}));
}

bool TemLinhasRateio(db::Database& db, int modo, int origem)
{
    // Answers from the lines themselves, not from the origin's Ident_Rate, so it holds even while
    // the mark has yet to be set.
    return db.scalar(s("SELECT COUNT(*) FROM %1 WHERE Rateio_Or = :o").arg(tabelaRateio(modo)), {{s("o"), origem}})
               .toInt() > 0;
}

int GravaLinhaRateio(db::Database& db, int modo, int origem, const LinhaRateioCusteio& l)
{
    // A type of 0 or less is stored as null and takes its code with it: type 0 with code "12"
    // saves null in both columns.
    const bool comCusteio = l.tipoCusteio > 0;
    db::Params p{{s("setor"), l.setor},
                 {s("valor"), l.valor.toVariant()},
                 {s("origem"), origem},
                 {s("unidade"), textoOuNuloRateio(l.unidade)},
                 {s("tipolan"), textoOuNuloRateio(l.tipoLan)},
                 {s("tipocusteio"), comCusteio ? QVariant(l.tipoCusteio) : QVariant()},
                 {s("codcusteio"), comCusteio ? textoOuNuloRateio(l.codCusteio) : QVariant()}};
    // Insert and update share one set of parameters; the update only adds the key. A new line's
    // key comes back from the insert, so the caller can keep it for later updates.
    if (l.id == 0)
        return db
            .scalar(s("INSERT INTO %1 (Setor, Valor_R, Rateio_Or, Unidade, TipoLan, TipoCusteio, CodCusteio) "
                      "VALUES (:setor, :valor, :origem, :unidade, :tipolan, :tipocusteio, :codcusteio) "
                      "RETURNING Ident_Rat")
                        .arg(tabelaRateio(modo)),
                    p)
            .toInt();
    p.insert(s("id"), l.id);
    // Rateio_Or is part of the condition, so a line is changed only through its own origin and
    // cannot be moved to another one here.
    db.exec(s("UPDATE %1 SET Setor = :setor, Valor_R = :valor, Unidade = :unidade, TipoLan = :tipolan, "
              "TipoCusteio = :tipocusteio, CodCusteio = :codcusteio WHERE Ident_Rat = :id AND Rateio_Or = :origem")
                .arg(tabelaRateio(modo)),
            p);
    return l.id;
}

std::optional<OrigemRateio> LeOrigemRateio(db::Database& db, int modo, int id)
{
    // A payment's Valor serves as both net and gross, while a record takes its gross from
    // Valor_Or. The aliases let the code below read either row in the same way.
    db::Query q = db.select(
        modo == 1 ? s("SELECT Tipodoc, Numdoc, Cliente, Tipo, Centro, moeda AS Moeda, Valor, Valor AS Bruto, Ident_Rate "
                      "FROM Rirod_ContPrBx WHERE B_Ident = :k")
                  : s("SELECT Tipodoc, Numdoc, Cliente, Tipo, Centro, Moeda, Valor, Valor_Or AS Bruto, Ident_Rate "
                      "FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
        {{s("k"), id}});
    if (!q.next()) return std::nullopt;
    OrigemRateio o;
    o.modo = modo;
    o.id = id;
    o.tipo = q.text(s("Tipo"));
    o.cliente = q.text(s("Cliente"));
    o.setorPadrao = q.text(s("Centro"));
    o.moeda = q.text(s("Moeda"));
    // Type "NF" and number "123" give "NF-123".
    o.textoConta = q.text(s("Tipodoc")) + s("-") + q.text(s("Numdoc"));
    o.liquido = q.money(s("Valor"));
    o.bruto = q.money(s("Bruto"));
    // Only exactly 1 counts as apportioned.
    o.rateadoAoAbrir = q.toInt(s("Ident_Rate")) == 1;
    return o;
}

std::optional<core::PedidoRateio> PedidoDaOrigem(db::Database& db, int modo, int id)
{
    const std::optional<OrigemRateio> o = LeOrigemRateio(db, modo, id);
    // A missing origin gives no request at all, rather than one with zero values.
    if (!o) return std::nullopt;
    core::PedidoRateio p;
    p.modo = modo;
    p.origem = id;
    p.cliente = o->cliente;
    p.tipo = o->tipo;
    p.valorBruto = o->bruto;
    p.moeda = o->moeda;
    p.setorPadrao = o->setorPadrao;
    p.textoConta = o->textoConta;
    p.valorLiquido = o->liquido;
    p.rateado = o->rateadoAoAbrir ? 1 : 0;
    return p;
}

void DefineIdentRate(db::Database& db, int modo, int origem, int valor)
{
    // Sets the mark without looking at the lines, so the caller must pass a value that agrees with
    // them.
    db.exec(modo == 1 ? s("UPDATE Rirod_ContPrBx SET Ident_Rate = :v WHERE B_Ident = :k")
                      : s("UPDATE Rirod_ContaPR SET Ident_Rate = :v WHERE Cpr_ident = :k"),
            {{s("v"), valor}, {s("k"), origem}});
}

QList<ItemLista> FormulasRateio(db::Database& db, const QString& tipo)
{
    QList<ItemLista> lista;
    // A null Tipo_Rate counts as AMBOS, so that formula is offered for either role. Any tipo other
    // than "P" asks for the CLIENTE formulas.
    db::Query q = db.select(s("SELECT Ident_Rate, Descricao, Status_Rate FROM Rirod_Rateio "
                              "WHERE UPPER(COALESCE(Tipo_Rate, 'AMBOS')) IN (:papel, 'AMBOS') ORDER BY Descricao"),
                            {{s("papel"), tipo == u"P" ? s("FORNECEDOR") : s("CLIENTE")}});
    // Inactive formulas are dropped here, unlike units and sectors, which stay in their lists with
    // the flag off. Hence the flag is simply true.
    while (q.next())
        if (registries::RateioAtivo(q.value(s("Status_Rate"))))
            lista << ItemLista{q.text(s("Ident_Rate")), q.text(s("Descricao")), true};
    return lista;
}

QList<DetalheFormula> DetalhesFormula(db::Database& db, int formula)
{
    QList<DetalheFormula> lista;
    db::Query q = db.select(s("SELECT Setor, Unidade, TipoLan, TipoCusteio, CodCusteio, Percentual FROM Rirod_Rateio_Det "
                              "WHERE Ident_Rate = :f ORDER BY Ident_RateioDet"),
                            {{s("f"), formula}});
    while (q.next())
        lista << DetalheFormula{q.text(s("Setor")),         q.text(s("Unidade")),   q.text(s("TipoLan")),
                                q.toInt(s("TipoCusteio")), q.text(s("CodCusteio")), q.money(s("Percentual"))};
    return lista;
}

bool FormulaTemSetorInativo(db::Database& db, int formula)
{
    // One matching line is enough. The inner join passes over formula lines whose sector is not in
    // Rirod_Setor.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Rateio_Det D JOIN Rirod_Setor S ON S.Codigo = D.Setor "
                       "WHERE D.Ident_Rate = :f AND COALESCE(S.Ativo, 0) <> 1"),
                     {{s("f"), formula}})
               .toInt() > 0;
}

QList<ItemLista> UnidadesRateio(db::Database& db)
{
    QList<ItemLista> lista;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    // The active units are fetched once, before the loop, and each row is then checked against
    // that list. Units outside it are still returned, flagged inactive.
    const QStringList ativas = core::FiltraUnidadesAtivas(db);
    while (q.next()) {
        const QString codigo = q.text(s("Codigo"));
        lista << ItemLista{codigo, q.text(s("Descricao")), ativas.contains(codigo)};
    }
    return lista;
}

QString DescricaoSetor(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

QString DescricaoTipoLan(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

QString DescricaoCusteio(db::Database& db, int tipo, const QString& codigo)
{
    // Must agree with the CASE in LeLinhasRateio, including the cut to 150 characters for
    // contracts, made there by SUBSTR and here by left. An unknown type gives an empty text.
    switch (tipo) {
    case 1: return db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
    case 2: return db.scalar(s("SELECT Descricao FROM Rirod_Pastas WHERE Codigo_Comp = :c"), {{s("c"), codigo}}).toString();
    case 3: return db.scalar(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
    case 4:
        return db.scalar(s("SELECT Descricao FROM Rirod_Contratos WHERE CAST(Numero AS VARCHAR(40)) = :c"),
                         {{s("c"), codigo}})
            .toString()
            .left(150);
    default: return {};
    }
}

bool LinhaTemDebiteFaturado(db::Database& db, int modo, int linha)
{
    // A line counts as soon as one Rirod_Debite row linked to it has Status 1.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Debite D JOIN Rirod_Debite_Assoc A ON A.Cod_Debite = D.Numero "
                       "WHERE A.%1 = :l AND D.Status = 1")
                         .arg(colunaLinhaDebite(modo)),
                     {{s("l"), linha}})
               .toInt() > 0;
}

bool OrigemTemDebiteFaturado(db::Database& db, int modo, int origem)
{
    // Links whose line key is null or 0 are not tied to a line and do not count.
    // ApagaDebitesOrigem selects its links in the same way, so this tells whether that deletion
    // would reach a row with Status 1. The second argument fills both places of %2.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Debite D JOIN Rirod_Debite_Assoc A ON A.Cod_Debite = D.Numero "
                       "WHERE A.%1 = :o AND A.%2 IS NOT NULL AND A.%2 <> 0 AND D.Status = 1")
                         .arg(modo == 1 ? s("Baixa_Ident") : s("Cpr_Ident"), colunaLinhaDebite(modo)),
                     {{s("o"), origem}})
               .toInt() > 0;
}

void ApagaDebitesLinha(db::Database& db, int modo, int linha)
{
    const QString col = colunaLinhaDebite(modo);
    // The links must outlive this statement, since they are what finds the Rirod_Debite rows.
    // Deleting them first would leave those rows behind.
    db.exec(s("DELETE FROM Rirod_Debite WHERE Numero IN (SELECT Cod_Debite FROM Rirod_Debite_Assoc WHERE %1 = :l)")
                .arg(col),
            {{s("l"), linha}});
    db.exec(s("DELETE FROM Rirod_Debite_Assoc WHERE %1 = :l").arg(col), {{s("l"), linha}});
}

void ApagaDebitesOrigem(db::Database& db, int modo, int origem)
{
    // Built once so that both deletes cover exactly the same links; those without a line key stay.
    const QString condicao = s("%1 = :o AND %2 IS NOT NULL AND %2 <> 0")
                                 .arg(modo == 1 ? s("Baixa_Ident") : s("Cpr_Ident"), colunaLinhaDebite(modo));
    db.exec(s("DELETE FROM Rirod_Debite WHERE Numero IN (SELECT Cod_Debite FROM Rirod_Debite_Assoc WHERE %1)")
                .arg(condicao),
            {{s("o"), origem}});
    db.exec(s("DELETE FROM Rirod_Debite_Assoc WHERE %1").arg(condicao), {{s("o"), origem}});
}

QString linhaFichaDesvinculada(const QString& referencia, const QDateTime& agora, const QString& usuario)
{
    // Letter case matters in the format: MM is the month and mm the minutes, and hh runs to 23
    // because no AM/PM mark is present.
    return s("Ficha tempo desvinculada da CPR ") + referencia + s(" em ")
           + agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + usuario;
}

void LiberaFichasRateio(db::Database& db, int cprIdent, const std::optional<QString>& setor, const QString& usuario,
                        const QDateTime& agora, const QString& referencia)
{
    db::Params p{{s("cpr"), cprIdent}, {s("u"), usuario}};
    // The same filter is written twice because the first statement reads the table under the alias
    // F in a subquery and the second updates it directly. Without a setor every sheet of the
    // record is released; a setor that is present but empty still filters.
    QString daFicha = s("F.Cpr_Ident_Fixa = :cpr");
    QString dasFichas = s("Cpr_Ident_Fixa = :cpr");
    if (setor) {
        daFicha += s(" AND F.Setor = :setor");
        dasFichas += s(" AND Setor = :setor");
        p.insert(s("setor"), *setor);
    }
    // Must run before the update of Rirod_FichaT, which clears Cpr_Ident_Fixa, the very column
    // this subquery finds the sheets by. In the other order no history row would be cancelled.
    db.exec(s("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = %1, usuariocancelado = :u "
              "WHERE cpr_ident = :cpr AND numero_ft IN (SELECT F.Numero FROM Rirod_FichaT F WHERE %2)")
                .arg(db.dialect().now(), daFicha),
            p);
    // The second statement has no :u, so it leaves the shared parameters, while :cpr and any
    // :setor stay.
    p.remove(s("u"));
    // Without a reference text the note names the record by its number.
    p.insert(s("nota"), linhaFichaDesvinculada(referencia.isEmpty() ? QString::number(cprIdent) : referencia, agora,
                                               usuario));
    p.insert(s("quebra"), s("\r"));
    // Status 2 is kept. Otherwise a sheet with at least one link in Rirod_Faturamento_Assoc that
    // has no cancellation date becomes 1, and one without becomes 0. The note is put after the
    // existing text with a carriage return between them, or stands alone when there is none.
    db.exec(s("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = NULL, "
              "Status = CASE WHEN Status = 2 THEN 2 WHEN EXISTS (SELECT 1 FROM Rirod_Faturamento_Assoc A "
              "WHERE A.Num_FichaT = Rirod_FichaT.Numero AND A.Data_Cancelamento IS NULL) THEN 1 ELSE 0 END, "
              "Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :nota ELSE Hist || :quebra || :nota END WHERE %1")
                .arg(dasFichas),
            p);
}

void ApagaLinhaRateio(db::Database& db, int modo, int linha)
{
    // Takes away the line only: its Rirod_Debite rows are ApagaDebitesLinha's task, and the
    // origin's Ident_Rate stays as it was.
    db.exec(s("DELETE FROM %1 WHERE Ident_Rat = :l").arg(tabelaRateio(modo)), {{s("l"), linha}});
}

void ApagaLinhasOrigem(db::Database& db, int modo, int origem)
{
    if (modo == 1) {
        db.exec(s("DELETE FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or = :o"), {{s("o"), origem}});
        return;
    }
    // A record's payments have lines of their own, found through Rirod_ContPrBx, so this must run
    // while the payments still exist.
    db.exec(s("DELETE FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or IN "
              "(SELECT B_Ident FROM Rirod_ContPrBx WHERE Ident_Cpr = :o)"),
            {{s("o"), origem}});
    db.exec(s("DELETE FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :o"), {{s("o"), origem}});
}

QList<int> ComissoesDaCPR(db::Database& db, int cprIdent)
{
    QList<int> ids;
    // A commission is a record with Tipodoc COM whose Origem_Cpr names the source record.
    db::Query q = db.select(s("SELECT Cpr_ident AS Id FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Origem_Cpr = :c "
                              "ORDER BY Cpr_ident"),
                            {{s("c"), cprIdent}});
    while (q.next()) ids << q.toInt(s("Id"));
    return ids;
}

QList<int> BaixasDaCPR(db::Database& db, int cprIdent)
{
    QList<int> ids;
    db::Query q = db.select(s("SELECT B_Ident AS Id FROM Rirod_ContPrBx WHERE Ident_Cpr = :c ORDER BY B_Ident"),
                            {{s("c"), cprIdent}});
    while (q.next()) ids << q.toInt(s("Id"));
    return ids;
}

void PropagaRateioBaixas(db::Database& db, int cprIdent)
{
    const Currency valor = valorDe(db, 0, cprIdent);
    // Each payment gets the record's lines in proportion: with a record of 100 and a line of 30, a
    // payment of 50 gets a line of 15. Lines the payment had before are replaced.
    for (int b : BaixasDaCPR(db, cprIdent)) copiaLinhas(db, 0, cprIdent, valor, 1, b, valorDe(db, 1, b));
}

void PropagaRateioComissoes(db::Database& db, int cprIdent, bool soSetorValor)
{
    const Currency valor = valorDe(db, 0, cprIdent);
    for (int c : ComissoesDaCPR(db, cprIdent)) {
        const Currency valorComissao = valorDe(db, 0, c);
        copiaLinhas(db, 0, cprIdent, valor, 0, c, valorComissao, soSetorValor);
        // The commission's payments are scaled from the source record too, not from the
        // commission's fresh copy, so no line is scaled twice. With a source of 1000 and a line of
        // 400, a commission of 100 gets 40 and its payment of 50 gets 20.
        for (int b : BaixasDaCPR(db, c)) copiaLinhas(db, 0, cprIdent, valor, 1, b, valorDe(db, 1, b), soSetorValor);
    }
}

void RecalculaLinhas(db::Database& db, int origem, int tabela, Currency novoValor, int modoRetencao)
{
    const QString nome = tabelaRateio(tabela);
    QList<int> ids;
    QList<Currency> valores;
    // Keys and values are gathered in two lists with matching positions, because the new values
    // depend on all the lines together.
    db::Query q = db.select(s("SELECT Ident_Rat, Valor_R FROM %1 WHERE Rateio_Or = :o ORDER BY Ident_Rat").arg(nome),
                            {{s("o"), origem}});
    while (q.next()) {
        ids << q.toInt(s("Ident_Rat"));
        valores << q.money(s("Valor_R"));
    }
    // The results are used by index, so recalculaValores must return one value per line in the
    // same order. Lines whose value did not change are not written.
    const QList<Currency> novos = recalculaValores(valores, novoValor, modoRetencao);
    for (int i = 0; i < ids.size(); ++i)
        if (novos[i] != valores[i])
            db.exec(s("UPDATE %1 SET Valor_R = :v WHERE Ident_Rat = :id").arg(nome),
                    {{s("v"), novos[i].toVariant()}, {s("id"), ids[i]}});
}

std::optional<Currency> ValorOrigemRateio(db::Database& db, int modo, int id)
{
    db::Query q = db.select(modo == 1 ? s("SELECT Valor FROM Rirod_ContPrBx WHERE B_Ident = :k")
                                      : s("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                            {{s("k"), id}});
    // Tells a missing origin from one whose value is 0.
    if (!q.next()) return std::nullopt;
    return q.money(s("Valor"));
}

QString NumDocCPR(db::Database& db, int cprIdent)
{
    return db.scalar(s("SELECT Numdoc FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{s("k"), cprIdent}}).toString();
}

QList<ItemLista> SetoresRateio(db::Database& db)
{
    QList<ItemLista> lista;
    db::Query q = db.select(s("SELECT Codigo, Descricao, Ativo FROM Rirod_Setor WHERE Codigo NOT LIKE '%.' "
                              "ORDER BY Descricao, Codigo"));
    // Inactive sectors stay in the list with the flag off; a null Ativo counts as active.
    while (q.next())
        lista << ItemLista{q.text(s("Codigo")), q.text(s("Descricao")), q.isNull(s("Ativo")) || q.toInt(s("Ativo")) != 0};
    return lista;
}

int LinhaDoSetor(db::Database& db, int modo, int origem, const QString& setor, int exceto)
{
    // MIN over no rows is null, which toInt turns into 0, so 0 means that no other line has this
    // sector. Passing the line being edited as exceto keeps it from matching itself; a new line,
    // with id 0, leaves nothing out.
    return db
        .scalar(s("SELECT MIN(Ident_Rat) FROM %1 WHERE Rateio_Or = :o AND Setor = :s AND Ident_Rat <> :x")
                    .arg(tabelaRateio(modo)),
                {{s("o"), origem}, {s("s"), setor}, {s("x"), exceto}})
        .toInt();
}

void SubstituiLinhasBaixa(db::Database& db, int bIdent, const QList<LinhaRateioCusteio>& linhas)
{
    // The old lines go first, so the given list becomes the payment's whole apportionment; an
    // empty list clears it and sets the mark to 0.
    db.exec(s("DELETE FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or = :b"), {{s("b"), bIdent}});
    // Only the sector and value are taken over, with values written as given rather than scaled.
    // Id 0 forces an insert whatever key the line came with.
    for (const LinhaRateioCusteio& l : linhas) GravaLinhaRateio(db, 1, bIdent, LinhaRateioCusteio{0, l.setor, {}, {}, 0, {}, l.valor});
    DefineIdentRate(db, 1, bIdent, linhas.isEmpty() ? 0 : 1);
}

} // namespace lavrix::payables
