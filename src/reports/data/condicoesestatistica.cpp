/*
 * Turns the condition lines of a statistics tab into SQL with bound values. The lines are folded
 * into a tree by their parentheses, then walked to emit one expression, which serves both the
 * trial count on the tab's view and the condition for the result statement. Text and values travel
 * together in one fragment, so the n-th question mark meets the n-th value however the pieces are
 * nested. The per-tab step tests the lines first and then picks a wrapper by tab and options, so a
 * caller must look at the ok flag before using the condition.
 */
#include "reports/data/condicoesestatistica.h"

#include "platform/money/currency.h"
#include "reports/data/catalogoestatistica.h"

#include <QDateTime>
#include <stdexcept>

namespace lavrix::reports {

namespace condicoes_estatistica {

// SQL with "?" and its values, grown piece by piece.
struct TrechoSql {
    QString sql;
    QVariantList valores;

    TrechoSql& operator<<(const QString& s) { sql += s; return *this; }
    TrechoSql& operator<<(const TrechoSql& t)
    {
        sql += t.sql;
        valores += t.valores;
        return *this;
    }
    TrechoSql& valor(const QVariant& v)
    {
        sql += QLatin1Char('?');
        valores << v;
        return *this;
    }
    db::SqlCondition condicao() const { return db::SqlCondition(sql, valores); }
};

TrechoSql trechoDe(const db::SqlCondition& c) { return {c.positionalSql(), c.values()}; }

QString conectorSql(ConectorCondicao c) { return c == ConectorCondicao::Ou ? QStringLiteral(" OR ") : QStringLiteral(" AND "); }

QDate diaDe(const QVariant& v) { return v.toDateTime().date(); }

// One condition line over alias.column.
TrechoSql trechoCondicao(const LinhaCondicao& l, const QString& alias)
{
    // The column name goes into the text, since a name cannot be bound as a value; that is why it
    // must pass as a column reference before anything is built.
    const QString col = alias + QLatin1Char('.') + l.campo;
    if (!db::SqlCondition::isColumnReference(col)) throw std::invalid_argument("campo inválido");
    TrechoSql t;
    const bool n = l.nao;
    // Needs no value, so it is settled first. NULL and 0 are both empty for a number, NULL and ''
    // for a text, but a date is empty only when NULL. COALESCE keeps the negated form definite: a
    // NULL text gives '' <> '', which is false, so the row is left out.
    if (l.operador == OperadorCondicao::Vazio) {
        switch (l.tipoCampo) {
        case TipoFiltro::Numero: t << "COALESCE(" + col + ", 0) " + (n ? "<>" : "=") + " 0"; break;
        case TipoFiltro::Data: t << col + (n ? " IS NOT NULL" : " IS NULL"); break;
        default: t << "COALESCE(" + col + ", '') " + (n ? "<>" : "=") + " ''"; break;
        }
        return t;
    }
    if (l.tipoCampo == TipoFiltro::Data) {
        // Dates from the day's start; the lower bounds as the day, the upper
        // ones as its last second, so a date stored with or without its time
        // compares alike on both engines. "é igual a" (and "contém", which
        // compares the converted date whole) takes the day.
        const QDate d1 = diaDe(l.valor1);
        // The day as a half-open range: for 10 March, from 10 March up to but not including 11
        // March, so 10 March 23:59 is still inside.
        TrechoSql dia;
        dia << "(" + col + " >= ";
        dia.valor(d1) << " AND " + col + " < ";
        dia.valor(d1.addDays(1)) << ")";
        switch (l.operador) {
        case OperadorCondicao::Igual:
        case OperadorCondicao::Contem:
            if (n) t << "NOT ";
            t << dia;
            break;
        case OperadorCondicao::Maior:
            // Binds the value as given, not the day's start: with 10 March 23:59:59, a row of 10
            // March 15:00 is not later, while one of 11 March is.
            t << col + (n ? " <= " : " > ");
            t.valor(l.valor1);
            break;
        case OperadorCondicao::Menor:
            t << col + (n ? " >= " : " < ");
            t.valor(d1);
            break;
        case OperadorCondicao::Entre:
            t << QString(n ? "NOT " : "") + "(" + col + " >= ";
            t.valor(d1) << " AND " + col + " <= ";
            t.valor(l.valor2) << ")";
            break;
        case OperadorCondicao::Vazio: break;
        }
        return t;
    }
    const bool numero = l.tipoCampo == TipoFiltro::Numero;
    auto valor = [&](const QVariant& v) {
        if (numero) {
            t << "CAST(";
            t.valor(v) << " AS NUMERIC(18,4))";
        } else {
            t.valor(v);
        }
    };
    // Negation swaps the operator for its opposite. A NULL column matches neither form, since a
    // comparison with NULL is unknown in SQL.
    switch (l.operador) {
    case OperadorCondicao::Igual: t << col + (n ? " <> " : " = "); valor(l.valor1); break;
    case OperadorCondicao::Maior: t << col + (n ? " <= " : " > "); valor(l.valor1); break;
    case OperadorCondicao::Menor: t << col + (n ? " >= " : " < "); valor(l.valor1); break;
    case OperadorCondicao::Entre:
        t << col + (n ? " NOT BETWEEN " : " BETWEEN ");
        valor(l.valor1);
        t << " AND ";
        valor(l.valor2);
        break;
    case OperadorCondicao::Contem:
        if (numero) {
            // LIKE against the bare number compares the number whole.
            t << col + (n ? " <> " : " = ");
            valor(l.valor1);
        } else {
            t << col + (n ? " NOT LIKE " : " LIKE ");
            // The outer percent signs are added after escaping, so they stay wildcards; the
            // backslash named in the ESCAPE clause has to be the mark escapeLike puts before typed
            // ones.
            t.valor(QLatin1Char('%') + db::escapeLike(l.valor1.toString()) + QLatin1Char('%'));
            t << " ESCAPE '\\'";
        }
        break;
    case OperadorCondicao::Vazio: break;
    }
    return t;
}

// The lines as a tree, emitted with the lines left out.
struct NoCondicao {
    // Points into the list the tree was built from, so that list must outlive the tree.
    const LinhaCondicao* linha = nullptr;  // a condition, or the "(" of a group
    QList<NoCondicao> filhos;
};

QList<NoCondicao> arvore(const ListaCondicoes& lista)
{
    // One list of siblings per open level, the first being the top, so pilha stays one longer than
    // abertos. For A ( B C ) D, the parenthesis opens a second list that gathers B and C; closing
    // it makes them children of one node placed after A, and D follows.
    QList<QList<NoCondicao>> pilha(1);
    QList<const LinhaCondicao*> abertos;
    for (const LinhaCondicao& l : lista.linhas) {
        switch (l.tipo) {
        case LinhaCondicao::Tipo::Condicao: pilha.last() << NoCondicao{&l, {}}; break;
        case LinhaCondicao::Tipo::Abre:
            pilha << QList<NoCondicao>();
            abertos << &l;
            break;
        case LinhaCondicao::Tipo::Fecha: {
            if (abertos.isEmpty()) throw std::invalid_argument("parênteses");
            // The group's node keeps the opening line, because the connector typed before the
            // group sits there.
            NoCondicao g{abertos.takeLast(), pilha.takeLast()};
            pilha.last() << g;
            break;
        }
        }
    }
    if (!abertos.isEmpty()) throw std::invalid_argument("parênteses");
    return pilha.first();
}

// Emits the children; false when nothing was emitted.
bool emite(const QList<NoCondicao>& nos, bool topo, const QString& alias,
           const std::function<bool(const LinhaCondicao&)>& conta, TrechoSql& out)
{
    bool algum = false;
    for (const NoCondicao& no : nos) {
        TrechoSql parte;
        if (no.linha->tipo == LinhaCondicao::Tipo::Abre) {
            TrechoSql dentro;
            // The group goes into a fragment of its own first: if its lines were all left out,
            // neither an empty pair of parentheses nor the connector before it is written.
            if (!emite(no.filhos, false, alias, conta, dentro)) continue;
            parte << "(" << dentro << ")";
        } else {
            if (conta && !conta(*no.linha)) continue;
            parte = trechoCondicao(*no.linha, alias);
        }
        // At the top the text already starts with 1 = 1, so even the first part needs a connector,
        // AND when it has none. Inside a group the first part emitted drops its connector: with B
        // left out of (B OR C), the result is (C).
        if (topo || algum) out << conectorSql(no.linha->conector == ConectorCondicao::Nenhum ? ConectorCondicao::E
                                                                                               : no.linha->conector);
        out << parte;
        algum = true;
    }
    return algum;
}

const QString kVisao = QString::fromLatin1(kVisaoPastasEstatistica);

QString mensagemTeste(AbaEstatistica aba)
{
    return QStringLiteral("Ocorreu um erro ao executar o filtro direto de ") + dadosAba(aba).nome +
           QStringLiteral(". \nFavor validar o filtro");
}

// "<column> IN (SELECT <alias>.<key> FROM <view> <alias> WHERE <expr>)".
TrechoSql subconsulta(const QString& externa, const DadosAbaEstatistica& d, const QString& chave, const TrechoSql& expr)
{
    // The inner key may carry the same alias as the outer column; the inner alias hides the outer,
    // so the expression tests the rows of the subquery.
    TrechoSql t;
    t << externa + " IN (SELECT " + chave + " FROM " + d.visao + " " + d.alias + " WHERE " << expr << ")";
    return t;
}

} // namespace condicoes_estatistica
using namespace condicoes_estatistica;

db::SqlCondition ExpressaoCondicoes(const ListaCondicoes& lista, const QString& alias,
                                    const std::function<bool(const LinhaCondicao&)>& conta)
{
    // An empty list gives (1 = 1), true for every row. The surrounding parentheses let callers put
    // AND or OR beside it without changing how the typed connectors group.
    TrechoSql t;
    t << "(1 = 1";
    emite(arvore(lista), true, alias, conta, t);
    t << ")";
    return t.condicao();
}

bool ValidaCondicoes(db::Database& db, AbaEstatistica aba, const ListaCondicoes& lista, const CatalogoFiltros& catalogo)
{
    if (!EstruturaCondicoesValida(lista, catalogo)) return false;
    // The caller learns no cause: unbalanced parentheses, a refused column name and an error of
    // the engine all end as false.
    try {
        const DadosAbaEstatistica d = dadosAba(aba);
        const db::SqlCondition c = ExpressaoCondicoes(lista, d.alias);
        const QString alias = aba == AbaEstatistica::Pastas ? QString() : QStringLiteral(" ") + d.alias;
        db.scalar("SELECT COUNT(0) FROM " + d.visao + alias + " WHERE " + c.text(), c.params());
        return true;
    } catch (...) {
        return false;
    }
}

bool ProdutoVazio(const LinhaCondicao& l)
{
    return l.tipo == LinhaCondicao::Tipo::Condicao && l.operador == OperadorCondicao::Vazio && !l.nao &&
           l.conector != ConectorCondicao::Nenhum && l.rotulo.toUpper() == QStringLiteral("PRODUTO");
}

CondicaoAbaEstatistica MontaSQLViewAba(db::Database& db, AbaEstatistica aba, const ListaCondicoes& lista,
                                       const CatalogoFiltros& catalogo, const OpcoesAbaEstatistica& o)
{
    CondicaoAbaEstatistica r;
    if (lista.isEmpty() || aba == AbaEstatistica::Pastas) return r;
    if (!ValidaCondicoes(db, aba, lista, catalogo)) {
        r.ok = false;
        r.erro = mensagemTeste(aba);
        return r;
    }
    const DadosAbaEstatistica d = dadosAba(aba);
    const bool aplica = o.aplicar && o.mostraLinhas;
    const QString pasta = kVisao + QStringLiteral(".Pasta");
    const QString a = d.alias + QLatin1Char('.');
    const TrechoSql t = trechoDe(ExpressaoCondicoes(lista, d.alias));
    TrechoSql w;
    switch (aba) {
    case AbaEstatistica::Movimentacoes: {
        if (aplica) {
            TrechoSql e;
            // The prefix holds for the whole expression because t comes in its own parentheses;
            // without them a typed OR would let rows past the MCliente test.
            if (o.autorizacao == OpcoesAbaEstatistica::Autorizacao::Autorizadas) e << "MV.MCliente = 1 AND ";
            if (o.autorizacao == OpcoesAbaEstatistica::Autorizacao::NaoAutorizadas) e << "MV.MCliente = 0 AND ";
            e << t;
            w = subconsulta(QStringLiteral("MV.Numero"), d, QStringLiteral("MV.Numero"), e);
        } else if (o.inverter && o.pastasSemMovimentacoes) {
            // Folders without a matching movement, those with no movement at all included; the
            // next branch first asks for at least one movement.
            w << "NOT (" << subconsulta(pasta, d, QStringLiteral("MV.Pasta"), t) << ")";
        } else if (o.inverter) {
            w << pasta + " IN (SELECT MV.Pasta FROM vw_rirod_procmov_comp MV) AND NOT ("
              << subconsulta(pasta, d, QStringLiteral("MV.Pasta"), t) << ")";
        } else if (o.pastasSemMovimentacoes || o.pastasSemMovContagem) {
            // Starts from the folder table, so that a folder without movements has a row to be
            // found by. The left join leaves its MV.Pasta NULL, and the OR lets it in beside the
            // folders that match.
            w << pasta + " IN (SELECT F.Codigo_Comp FROM Rirod_Pastas F LEFT JOIN vw_rirod_procmov_comp MV"
                         " ON MV.Pasta = F.Codigo_Comp WHERE " << t << " OR MV.Pasta IS NULL)";
        } else {
            w = subconsulta(pasta, d, QStringLiteral("MV.Pasta"), t);
        }
        break;
    }
    case AbaEstatistica::Produtos: {
        if (!o.aplicar) return r;
        const bool vazio = std::any_of(lista.linhas.begin(), lista.linhas.end(), ProdutoVazio);
        auto semVazio = [](const LinhaCondicao& l) { return !ProdutoVazio(l); };
        const bool restam = std::any_of(lista.linhas.begin(), lista.linhas.end(), [](const LinhaCondicao& l) {
            return l.tipo == LinhaCondicao::Tipo::Condicao && !ProdutoVazio(l);
        });
        if (!o.mostraLinhas) {
            // Counting: the lines act on the result statement's own columns.
            if (!restam) return r;
            w = trechoDe(ExpressaoCondicoes(lista, kVisao, semVazio));
            break;
        }
        // PD.Produto IN (...) cannot match a NULL product, so the empty-product lines are taken
        // out of the expression and come back below as IS NULL.
        const TrechoSql tp = trechoDe(ExpressaoCondicoes(lista, d.alias, semVazio));
        if (vazio && restam)
            w << "(" << subconsulta(QStringLiteral("PD.Produto"), d, QStringLiteral("PD.Produto"), tp)
              << " OR PD.Produto IS NULL)";
        else if (vazio)
            w << "PD.Produto IS NULL";
        else
            w = subconsulta(QStringLiteral("PD.Produto"), d, QStringLiteral("PD.Produto"), tp);
        break;
    }
    default: {
        // When rows are shown, the filter goes by the tab's row key, so only matching rows remain;
        // otherwise it goes by folder, and one matching row brings the folder in. Tabs without a
        // case below keep Pasta as their key.
        QString chave = QStringLiteral("Pasta");
        QString chaveInterna;
        switch (aba) {
        case AbaEstatistica::Objetos: chave = QStringLiteral("Objeto"); break;
        case AbaEstatistica::Distribuicoes: chave = QStringLiteral("D_Codigo"); break;
        case AbaEstatistica::Prazos: chave = QStringLiteral("Ident"); break;
        case AbaEstatistica::Trabalhista:
            chave = QStringLiteral("Numero_Matricula");
            chaveInterna = QStringLiteral("COALESCE(TR.Numero_Matricula, '0')");
            break;
        case AbaEstatistica::Pareceres: chave = QStringLiteral("Numero"); break;
        default: break;
        }
        if (chaveInterna.isEmpty()) chaveInterna = a + chave;
        if (aplica) w = subconsulta(a + chave, d, chaveInterna, t);
        else w = subconsulta(pasta, d, a + QStringLiteral("Pasta"), t);
        break;
    }
    }
    r.condicao = w.condicao();
    return r;
}

} // namespace lavrix::reports
