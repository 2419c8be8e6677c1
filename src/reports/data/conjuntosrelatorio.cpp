/*
 * Builds the data sets of the general report: the statements, the columns taken from the
 * catalogue, and the rows with their corrected amounts. Reading runs in two stages: the view's
 * rows are loaded with the calculated columns left NULL, then folders, movements, guarantees and
 * objects go through a correction step that is given a context of settings, index source and
 * callbacks. For folders, that step also needs the movements, objects and principals behind the
 * rows, which are read in bulk by folder code. Column positions tie it all together, since each
 * row holds its values in the order of the set's columns.
 */
#include "reports/data/conjuntosrelatorio.h"

#include "core/datamodule/parametros.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/db/query.h"
#include "reports/data/indicesrelatorio.h"
#include "platform/db/sqlcondition.h"
#include "reports/rules/somasgerador.h"
#include "reports/rules/valorescorrigidos.h"

#include <QSet>
#include <functional>

namespace lavrix::reports {

namespace {

// The guarantees set reads the movements view but keeps only its first fields, so this number
// depends on the order of that catalogue.
const int kGarantias = 22; // Pasta .. Garantia of the movements
const int kLote = 500;     // codes per IN list

bool legendasDoCatalogo(ConjuntoGeral c)
{
    switch (c) {
    case ConjuntoGeral::Litisconsortes:
    case ConjuntoGeral::NaoClientes:
    case ConjuntoGeral::Garantias:
    case ConjuntoGeral::Trabalhista: return false;
    default: return true;
    }
}

// Takes the codes from de up to, but not including, ate; the caller keeps ate within the list.
QVariantList comoValoresDe(const QStringList& l, int de, int ate)
{
    QVariantList r;
    for (int i = de; i < ate; ++i) r << l[i];
    return r;
}

} // namespace

CatalogosRelatorio::CatalogosRelatorio()
{
    // Each catalogue sits at the number of its view, so the array needs a slot for every value of
    // the enum.
    for (VisaoRelatorio v : visoesRelatorio()) m_catalogos[std::size_t(v)] = catalogoPadrao(v);
}

VisaoRelatorio visaoDoConjunto(ConjuntoGeral c)
{
    switch (c) {
    case ConjuntoGeral::Pastas: return VisaoRelatorio::Pastas;
    case ConjuntoGeral::Movimentacoes:
    case ConjuntoGeral::Garantias: return VisaoRelatorio::Movimentacoes;
    case ConjuntoGeral::Objetos: return VisaoRelatorio::Objetos;
    case ConjuntoGeral::Distribuicoes: return VisaoRelatorio::Distribuicoes;
    case ConjuntoGeral::Litisconsortes: return VisaoRelatorio::Litisconsortes;
    case ConjuntoGeral::NaoClientes: return VisaoRelatorio::NaoClientes;
    case ConjuntoGeral::Desdobramentos: return VisaoRelatorio::Desdobramentos;
    case ConjuntoGeral::Trabalhista: return VisaoRelatorio::Trabalhista;
    }
    // Reached only by a value outside the enum; with no default in the switch, compilers can warn
    // about a new set that has no view yet.
    return VisaoRelatorio::Pastas;
}

QString instrucaoEmRepouso(ConjuntoGeral c)
{
    // The false condition gives no rows, yet the statement still yields the view's columns.
    return QStringLiteral("select * from %1 where 0 = 1").arg(nomeVisao(visaoDoConjunto(c)));
}

QString instrucaoPastasGeral(const QString& condicao, const QString& ordem)
{
    // Both look-ups by their unique keys (client and account; folder code),
    // so the joins keep one row per folder; they show only names of their
    // own, so a caller's unqualified column still means the view's.
    QString sql = QStringLiteral(
        "SELECT V.*, PC.NomePRConta, X.Num_Varas_1 FROM vw_rirod_pastas_comp V "
        "LEFT JOIN (SELECT Codigo AS PC_Conta, Cliente AS PC_Cliente, Descricao AS NomePRConta FROM Rirod_ProjetoConta) PC "
        "ON PC.PC_Conta = V.Sub_Conta AND PC.PC_Cliente = V.Cod_Cliente "
        "LEFT JOIN (SELECT Codigo_Comp AS X_Pasta, num_varas_1 AS Num_Varas_1 FROM Rirod_Pastas) X ON X.X_Pasta = V.Pasta");
    // Both texts go in as they stand, so a condition with values should carry marks for them, the
    // values being given as params when the statement is read.
    if (!condicao.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    if (!ordem.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordem;
    return sql;
}

int ConjuntoRelatorio::coluna(const QString& nome) const
{
    // An exact match wins over one that differs in case, even when the latter comes first; hence
    // two passes.
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome == nome) return i;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant ConjuntoRelatorio::valor(int linha, const QString& nome) const
{
    const int i = coluna(nome);
    if (i < 0 || linha < 0 || linha >= tamanho()) return {};
    return linhas[std::size_t(linha)][i];
}

QList<ColunaConjunto> colunasConjunto(ConjuntoGeral conjunto, const CatalogosRelatorio& catalogos)
{
    const Catalogo& cat = catalogos[visaoDoConjunto(conjunto)];
    QList<ColunaConjunto> r;
    const bool legendas = legendasDoCatalogo(conjunto);
    int n = 0;
    for (const CampoCatalogo& f : cat.campos()) {
        // n counts from 0, so fields 0 to 21 are taken and the loop stops at the 23rd.
        if (conjunto == ConjuntoGeral::Garantias && n++ >= kGarantias) break;
        ColunaConjunto c;
        c.nome = f.nome;
        c.tipoColuna = f.tipoColuna;
        c.calculado = f.calculado;
        // The folders copy only the captions that are not blank; the others
        // the caption or, without one, the name.
        c.legenda = legendas ? f.legenda() : f.nome;
        r << c;
    }
    if (conjunto == ConjuntoGeral::Pastas) {
        // The two looked-up columns of the folder statement are added by hand; placed at the end,
        // they leave the positions of the catalogue's fields as they are.
        r << ColunaConjunto{QStringLiteral("NomePRConta"), QStringLiteral("NomePRConta"), 'T', false};
        r << ColunaConjunto{QStringLiteral("Num_Varas_1"), QStringLiteral("Num_Varas_1"), 'I', false};
    }
    return r;
}

ConjuntoRelatorio LeConjunto(db::Database& db, ConjuntoGeral conjunto, const QString& sql, const db::Params& params,
                             const CatalogosRelatorio& catalogos, const QDate& dataCorrecao)
{
    ConjuntoRelatorio c;
    c.conjunto = conjunto;
    c.colunas = colunasConjunto(conjunto, catalogos);
    db::Query q = db.select(sql, params);
    // Which result column feeds each set column (-1: NULL).
    QList<int> origem;
    // Columns are matched by name once, before the rows, so the statement may give them in any
    // order. A calculated column stays NULL even if the result has one of that name; its amount is
    // left to the correction step.
    for (const ColunaConjunto& col : c.colunas) origem << (col.calculado ? -1 : q.columnIndex(col.nome));
    // The dates of a large set repeat: each text the engine gives is
    // converted once (the same conversion Query::value makes).
    QHash<QString, QVariant> datas;
    while (q.next()) {
        QVariantList linha;
        linha.reserve(c.colunas.size());
        for (int i = 0; i < c.colunas.size(); ++i) {
            const int o = origem[i];
            if (o < 0) {
                linha << QVariant();
                continue;
            }
            if (c.colunas[i].tipoColuna == 'D') {
                const QVariant bruto = q.qt().value(o);
                // Only dates the driver gives as text go through the table; other types fall
                // through to the plain conversion below.
                if (bruto.typeId() == QMetaType::QString) {
                    const QString texto = bruto.toString();
                    auto it = datas.constFind(texto);
                    if (it == datas.cend()) it = datas.insert(texto, q.value(o));
                    linha << *it;
                    continue;
                }
            }
            const QVariant v = q.value(o);
            // A NULL amount stays NULL, so an absent amount can still be told from zero.
            if (c.colunas[i].tipoColuna == 'N' && v.isValid() && !v.isNull()) linha << q.money(o).toVariant();
            else linha << v;
        }
        c.linhas.push_back(std::move(linha));
    }
    // The remaining sets have no correction step and are returned as read. An empty set also ends
    // early, which spares the reads of settings and parameters.
    if (conjunto != ConjuntoGeral::Pastas && conjunto != ConjuntoGeral::Movimentacoes &&
        conjunto != ConjuntoGeral::Garantias && conjunto != ConjuntoGeral::Objetos)
        return c;
    if (c.linhas.empty()) return c;

    // ctx keeps the address of indices, and its callbacks hold references to db and indices, so
    // ctx must not outlive this call. The date is set before dataFinal() is asked, because the
    // callbacks capture the resulting day by value.
    FonteIndicesRelatorio indices(db);
    ContextoCorrecao ctx;
    ctx.data = dataCorrecao;
    ctx.ajustes = folders::LeAjustesCalculoObjeto(db);
    ctx.indices = &indices;
    const QDate ate = ctx.dataFinal();
    ctx.valorPercentual = [&db, &indices, ate](int id) { return folders::ValorCorrigidoObjPercent(db, id, ate, indices); };
    // The sums with fees read the detail entries folder by folder: only
    // when the firm keeps them (otherwise they are 0).
    if (core::ParameterCache().logico(db, QStringLiteral("UsaValoresObjetoDet")))
        ctx.somaComHonorarios = [&db, ate](const QString& pasta, int tipo) {
            return folders::ApuraValorCorrigidoMaisHonorariosObjetos(db, pasta, tipo, ate);
        };
    if (conjunto == ConjuntoGeral::Objetos) {
        ctx.config = folders::LeConfigValoresObjeto(db);
        ctx.formulas = folders::FormulasObjeto(ctx.config);
        CalculaCorrigidosObjetos(c, ctx);
    } else if (conjunto == ConjuntoGeral::Pastas) {
        // Without a valid correction date somaObjetos stays unset, and the folder calculation has
        // to allow for that.
        if (dataCorrecao.isValid()) {
            core::ParameterCache parametros;
            AjustesSomaObjetos a;
            a.usaValorCorrigidoTributos = parametros.logico(db, QStringLiteral("UsaValorCorrigidoTributos"));
            a.correcaoAutomaticaObj = parametros.logico(db, QStringLiteral("CorrecaoAutomaticaObj"));
            a.usaValoresObjetoDet = parametros.logico(db, QStringLiteral("UsaValoresObjetoDet"));
            a.igpmCalcCid = parametros.logico(db, QStringLiteral("IGPMCalcCid"));
            const auto percentual = ctx.valorPercentual;
            ctx.somaObjetos = [&db, &indices, a, ate, percentual](const QString& pasta, const QDate& referencia, const QString& indice,
                                                                   const std::vector<const ObjetoCorrecao*>& objetos) {
                if (!a.usaValorCorrigidoTributos) return Currency();
                std::vector<ObjetoSomaPasta> soma;
                // valores[0] is ValorObj, the first amount LeObjetosCorrecao reads; another order
                // there would change what is summed here.
                for (const ObjetoCorrecao* o : objetos)
                    soma.push_back({o->id, o->valores[0], o->referencia, o->indice, o->percentual, {}});
                // The detail entries of ValorObj, read only when they decide.
                if (a.usaValoresObjetoDet && !objetos.empty())
                    for (const folders::EntradaCalculoObjeto& e : folders::DadosParaCalculoValoresObjetos(db, 0, pasta, indices, ate))
                        if (e.objetoCampo.compare(QStringLiteral("ValorObj"), Qt::CaseInsensitive) == 0)
                            for (ObjetoSomaPasta& s : soma)
                                if (s.id == e.idObjetoMov) s.entradas.push_back(e.dados);
                return SomaValorCorrigidoObjetos(a, soma, referencia, indice, ate, indices, percentual);
            };
        }
        QStringList pastas;
        QSet<QString> principais;
        const int colPasta = c.coluna(QStringLiteral("Pasta"));
        const int colPrinc = c.coluna(QStringLiteral("Princ"));
        // Pasta has to be among the columns, since its position is used directly, while Princ may
        // be absent. The Princ codes go into a set because several folders can name the same one.
        for (const QVariantList& l : c.linhas) {
            pastas << l[colPasta].toString();
            const QString p = colPrinc < 0 ? QString() : l[colPrinc].toString();
            if (!p.isEmpty()) principais.insert(p);
        }
        // Everything the folders need is read in bulk and handed over together, instead of one
        // query per row.
        CalculaCorrigidosPastas(c, LeMovimentosCorrecao(db, pastas), LeObjetosCorrecao(db, pastas),
                                LePrincipaisCorrecao(db, QStringList(principais.begin(), principais.end())), ctx);
    } else {
        CalculaCorrigidosMovimentacoes(c, ctx);
    }
    return c;
}

namespace {

// Reads `sql` (its condition ends in "AND ") for the folders: in batches of
// codes, or, when they are most of the firm's folders, in one pass over the
// table with the rows of other folders skipped (a firm's listing would
// otherwise run hundreds of statements over nearly every row).
void leDasPastas(db::Database& db, const QStringList& pastas, const QString& sql, const QString& ordem,
                 const std::function<void(db::Query&)>& linha)
{
    // Both tests must hold: more than 2,000 codes, and at least half of the table. With 2,500
    // codes, a table of 4,000 folders is read in one pass (5,000 >= 4,000), one of 6,000 in five
    // batches. The count runs only once the first test holds.
    if (pastas.size() > 4 * kLote &&
        qint64(pastas.size()) * 2 >= db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas")).toLongLong()) {
        const QSet<QString> doConjunto(pastas.begin(), pastas.end());
        // The 1 = 1 completes the open condition of sql. Rows are picked here by Codigo_Comp, so
        // each statement passed in has to select that column.
        db::Query q = db.select(sql + QStringLiteral("1 = 1") + ordem);
        while (q.next())
            if (doConjunto.contains(q.text(QStringLiteral("Codigo_Comp")))) linha(q);
        return;
    }
    // 1,200 codes make batches of 500, 500 and 200; an empty list runs nothing. The order holds
    // within a batch only, and the codes should be distinct, since one present in two batches
    // hands its rows over twice.
    for (int de = 0; de < pastas.size(); de += kLote) {
        const db::SqlCondition em =
            db::SqlCondition::in(QStringLiteral("Codigo_Comp"), comoValoresDe(pastas, de, std::min<int>(de + kLote, pastas.size())));
        db::Query q = db.select(sql + em.text() + ordem, em.params());
        while (q.next()) linha(q);
    }
}

} // namespace

std::vector<MovimentoCorrecao> LeMovimentosCorrecao(db::Database& db, const QStringList& pastas)
{
    // Movements whose amount is NULL or 0 are left out by the statement, so a folder asked for may
    // have no entry in the result.
    std::vector<MovimentoCorrecao> r;
    leDasPastas(db, pastas,
                QStringLiteral("SELECT Codigo_Comp, Data, Valor, moeda_correcao, CodMov FROM Rirod_ProcMov "
                               "WHERE Valor IS NOT NULL AND Valor <> 0 AND "),
                {}, [&r](db::Query& q) {
                    r.push_back({q.text(QStringLiteral("Codigo_Comp")), q.date(QStringLiteral("Data")), q.money(QStringLiteral("Valor")),
                                 q.text(QStringLiteral("moeda_correcao")), q.text(QStringLiteral("CodMov")) == QStringLiteral("GADJ")});
                });
    return r;
}

std::vector<ObjetoCorrecao> LeObjetosCorrecao(db::Database& db, const QStringList& pastas)
{
    std::vector<ObjetoCorrecao> r;
    leDasPastas(db, pastas,
                QStringLiteral("SELECT Id_ObjetoMov, Codigo_Comp, ValorObj, ValorPObj, ValorCond_O, ValorFinal_O, ValorPObj_Atual, "
                               "ValorSetencaObj, ValorAcordaoObj, Dt_RefValor, moeda_correcao, ValorPercent FROM Rirod_ObjetosMov WHERE "),
                QStringLiteral(" ORDER BY Id_ObjetoMov"), [&r](db::Query& q) {
                    ObjetoCorrecao o;
                    o.id = q.toInt(QStringLiteral("Id_ObjetoMov"));
                    o.pasta = q.text(QStringLiteral("Codigo_Comp"));
                    // The place in this list is the index in valores, which has to hold seven
                    // amounts: ValorObj is 0, ValorAcordaoObj is 6. Inserting a column in the
                    // middle would shift the later ones.
                    int i = 0;
                    for (const char* col : {"ValorObj", "ValorPObj", "ValorCond_O", "ValorFinal_O", "ValorPObj_Atual", "ValorSetencaObj",
                                            "ValorAcordaoObj"})
                        o.valores[i++] = q.money(QString::fromLatin1(col));
                    o.referencia = q.date(QStringLiteral("Dt_RefValor"));
                    o.indice = q.text(QStringLiteral("moeda_correcao"));
                    // A flag kept as a number: any value but 0 sets it.
                    o.percentual = q.toInt(QStringLiteral("ValorPercent")) != 0;
                    r.push_back(std::move(o));
                });
    return r;
}

QHash<QString, PrincipalCorrecao> LePrincipaisCorrecao(db::Database& db, const QStringList& principais)
{
    // A code without a row in Rirod_Pastas gets no entry, so a look-up in the hash must allow for
    // a missing one.
    QHash<QString, PrincipalCorrecao> r;
    for (int de = 0; de < principais.size(); de += kLote) {
        const db::SqlCondition em = db::SqlCondition::in(
            QStringLiteral("Codigo_Comp"), comoValoresDe(principais, de, std::min<int>(de + kLote, principais.size())));
        db::Query q =
            db.select(QStringLiteral("SELECT Codigo_Comp, Dt_RefValor, Moeda_Correcao FROM Rirod_Pastas WHERE ") + em.text(), em.params());
        while (q.next())
            r.insert(q.text(QStringLiteral("Codigo_Comp")),
                     {q.date(QStringLiteral("Dt_RefValor")), q.text(QStringLiteral("Moeda_Correcao")).trimmed()});
    }
    return r;
}

} // namespace lavrix::reports
