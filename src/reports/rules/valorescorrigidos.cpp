/*
 * Fills the corrected columns of the report's sets in place, with one pass each for folders,
 * movements and objects. Simple amounts go through the context's correction, while the detail
 * entries of an object go through the full calculation and then feed the formulas. Rows are read
 * and written by column name: an absent column reads as null and a write to it is dropped, so a
 * set may lack columns. The folder pass first gathers totals per row and writes them afterwards.
 */
#include "reports/rules/valorescorrigidos.h"

#include <QHash>

namespace lavrix::reports {

namespace {

struct TipoDetalhe {
    const char* prefixo; // the kind's column prefix in the objects view
    int coluna;          // index in ObjetoCorrecao::valores
    const char* colunaObjeto; // the object's value column of the view
};
// The names must stay as the set spells them, since a name that is not found reads as null without
// an error. The index does not follow the table's order: Provavel_Atual is 4 but stands third, and
// the object pass tells the kinds apart by this number.
const TipoDetalhe kTiposDetalhe[] = {
    {"Valor", 0, "ValorObjet"},          {"Provavel", 1, "ValorProvavelObjeto"},
    {"Provavel_Atual", 4, "ValorProvavelAtual"}, {"Arbitrado", 2, "ValorCondenadoObjeto"},
    {"Final", 3, "ValorFinalObjeto"},    {"Sentenca", 5, "ValorSetenca"},
    {"Acordao", 6, "ValorAcordao"},
};

Currency dinheiro(const QVariant& v) { return Currency::fromVariant(v); }
bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }
QVariant comoVariante(Currency c) { return c.toVariant(); }
// Keeps a missing rate apart from a rate of 0, which a plain double could not do.
std::optional<double> duplo(const QVariant& v)
{
    if (nulo(v)) return std::nullopt;
    // The amount columns (free values) are read as Currency.
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toDouble();
    return v.toDouble();
}

// The set's column indices by name, looked up once per set (-1: absent).
struct IndiceColunas {
    // Refers to the set without owning it, and stays right only while the set's columns do not
    // change.
    const ConjuntoRelatorio& c;
    QHash<QString, int> cache;
    int operator()(const QString& nome)
    {
        const auto it = cache.constFind(nome);
        if (it != cache.cend()) return *it;
        const int i = c.coluna(nome);
        // An absent column is remembered as -1 too, so it is searched for only once.
        cache.insert(nome, i);
        return i;
    }
};

// A row of the set, read and written through the cached indices.
struct LinhaConjunto {
    // A light view for use within one pass: it holds references, so the set and the index must
    // outlive it.
    ConjuntoRelatorio& c;
    IndiceColunas& idx;
    int linha = 0;
    QVariant operator[](const QString& nome) const
    {
        const int i = idx(nome);
        return i < 0 ? QVariant() : c.linhas[std::size_t(linha)][i];
    }
    void poe(const QString& nome, const QVariant& v) const
    {
        const int i = idx(nome);
        if (i >= 0) c.poe(linha, i, v);
    }
};

// An entry's amounts as stored (the recompute keeps them), for the formulas
// of a print without a correction date.
template <typename Coluna>
folders::ValoresCalculadosObjeto valoresGravadosObjeto(const Coluna& det)
{
    // The reader passed in adds the kind's prefix, so one body serves every kind. A null
    // percentage reads as 0.
    folders::ValoresCalculadosObjeto v;
    v.principal = dinheiro(det("valor"));
    v.correcao = dinheiro(det("valor_correcao"));
    v.juros = dinheiro(det("valor_juros"));
    v.percJuros = det("perc_juros").toDouble();
    v.multa = dinheiro(det("valor_multa"));
    v.jurosMulta = dinheiro(det("Juros_Multa"));
    v.percJurosMulta = det("Perc_Juros_Multa").toDouble();
    v.total = dinheiro(det("valor_corrigido"));
    return v;
}

} // namespace

QString AvisoFormulasRecusadas(const folders::FormulasObjeto& formulas)
{
    const QList<int> r = formulas.recusadas();
    // Only the first refused formula is reported, even when several are.
    if (r.isEmpty()) return {};
    return folders::TextoErroFormula(r.first(), formulas.motivo(r.first()));
}

Currency ContextoCorrecao::corrige(Currency valor, const QDate& de, const QString& indice) const
{
    // Without an index source the amount passes unchanged, so the corrected columns then repeat
    // the plain values.
    if (!indices) return valor;
    return folders::CorrigeValorObjeto(*indices, indice.trimmed(), de, valor, dataFinal(), ajustes.correcaoAutomatica);
}

// Works in three steps: index the rows by folder, add movements and objects to per-row totals,
// then write each row. The writing must come last, because a folder's movements and objects may
// stand anywhere in their lists.
void CalculaCorrigidosPastas(ConjuntoRelatorio& c, const std::vector<MovimentoCorrecao>& movimentos,
                             const std::vector<ObjetoCorrecao>& objetos, const QHash<QString, PrincipalCorrecao>& principais,
                             const ContextoCorrecao& ctx)
{
    IndiceColunas idx{c, {}};
    const auto linhaDe = [&](int i) { return LinhaConjunto{c, idx, i}; };
    QHash<QString, int> linhaDaPasta;
    // Expects one row per folder; with a repeated code the later row replaces the earlier one and
    // takes the totals.
    for (int i = 0; i < c.tamanho(); ++i) linhaDaPasta.insert(linhaDe(i)[QStringLiteral("Pasta")].toString(), i);
    const int n = c.tamanho();
    // Every total starts at zero, so a folder without movements or objects prints 0 and not an
    // empty cell.
    std::vector<Currency> totalMov(n), totalGadj(n), corrObj(n), provTrib(n), somaTipo(n);
    std::vector<bool> temObjeto(n, false);
    // Sized only when somaObjetos is set, so each access must stay behind that same test. The
    // pointers lead into the caller's list, which must not change during the call.
    std::vector<std::vector<const ObjetoCorrecao*>> objetosDaPasta(ctx.somaObjetos ? n : 0);
    std::vector<QString> indicePasta(n);
    std::vector<int> tipoValor(n, 1);
    for (int i = 0; i < n; ++i) {
        indicePasta[i] = linhaDe(i)[QStringLiteral("Moeda_Correcao")].toString().trimmed();
        const int t = linhaDe(i)[QStringLiteral("TipoValorObj")].toInt();
        // Types 1 to 7 select valores[type - 1]: type 4 sums valores[3], the final value, while 0
        // or 9 falls back to 1 and sums valores[0].
        tipoValor[i] = (t >= 1 && t <= 7) ? t : 1;
    }
    for (const MovimentoCorrecao& m : movimentos) {
        const auto it = linhaDaPasta.constFind(m.pasta);
        // Movements of a folder that is not in the set are skipped.
        if (it == linhaDaPasta.cend()) continue;
        const int i = *it;
        // The movement's own index wins; a blank one gives way to the folder's.
        const Currency v = ctx.corrige(m.valor, m.data, m.indice.trimmed().isEmpty() ? indicePasta[i] : m.indice);
        totalMov[i] += v;
        // A guarantee movement counts in both totals, so the guarantee total is a part of the
        // movement total.
        if (m.garantia) totalGadj[i] += v;
    }
    for (const ObjetoCorrecao& o : objetos) {
        const auto it = linhaDaPasta.constFind(o.pasta);
        if (it == linhaDaPasta.cend()) continue;
        const int i = *it;
        // Marks that the folder has an object, whatever its amounts, which later decides whether
        // fees are asked for.
        temObjeto[i] = true;
        if (ctx.somaObjetos) objetosDaPasta[i].push_back(&o);
        const QString indice = o.indice.trimmed().isEmpty() ? indicePasta[i] : o.indice;
        // A percentage object has its value worked out by the callback; with no callback or no
        // result it adds nothing to this sum.
        if (o.percentual) {
            if (ctx.valorPercentual)
                if (const auto v = ctx.valorPercentual(o.id)) corrObj[i] += *v;
        } else {
            corrObj[i] += ctx.corrige(o.valores[0], o.referencia, indice);
        }
        // These two sums take the stored amounts of percentage objects as well.
        provTrib[i] += ctx.corrige(o.valores[1], o.referencia, indice);
        somaTipo[i] += ctx.corrige(o.valores[tipoValor[i] - 1], o.referencia, indice);
    }
    for (int i = 0; i < n; ++i) {
        const LinhaConjunto l = linhaDe(i);
        const auto poe = [&l](const QString& nome, const QVariant& v) { l.poe(nome, v); };
        // A null amount stays null, so an empty value is not printed as 0.
        const auto corrigido = [&](const char* valor, const char* data) -> QVariant {
            const QVariant v = l[QString::fromLatin1(valor)];
            if (nulo(v)) return {};
            return comoVariante(ctx.corrige(dinheiro(v), l[QString::fromLatin1(data)].toDate(), indicePasta[i]));
        };
        poe(QStringLiteral("ValorCausaCorrigido"), corrigido("ValorCausa", "Dt_RefValor"));
        poe(QStringLiteral("ValorPCausaCorrigido"), corrigido("ValorProvavel", "Dt_CalcPrevisto"));
        poe(QStringLiteral("ValorArbitradoCorrigido"), corrigido("ValorCond", "Dt_CalcArbitrado"));
        // The view's ValorCausaPrincipal is the principal's claim while that
        // folder exists, so its date and index go with it.
        const auto principal = principais.constFind(l[QStringLiteral("Princ")].toString());
        // Without an entry for the principal, the row's own reference date and index are used.
        if (principal == principais.cend()) {
            poe(QStringLiteral("ValorCausaCorrigidoPrincipal"), corrigido("ValorCausaPrincipal", "Dt_RefValor"));
        } else {
            const QVariant v = l[QStringLiteral("ValorCausaPrincipal")];
            poe(QStringLiteral("ValorCausaCorrigidoPrincipal"),
                nulo(v) ? QVariant() : comoVariante(ctx.corrige(dinheiro(v), principal->referencia, principal->indice)));
        }
        poe(QStringLiteral("ValorTotalCorrigidoMov"), comoVariante(totalMov[i]));
        poe(QStringLiteral("ValorGADJCorrigidoTotal"), comoVariante(totalGadj[i]));
        poe(QStringLiteral("ValorCorrigidoObjeto"), comoVariante(corrObj[i]));
        poe(QStringLiteral("ValorProvavelTributoTotal"), comoVariante(provTrib[i]));
        // The callback gets the folder's uncorrected objects and does its own correction; without
        // it the sum by the folder's value type is written.
        poe(QStringLiteral("SomaValorCorrigidoObjetos"),
            comoVariante(ctx.somaObjetos ? ctx.somaObjetos(l[QStringLiteral("Pasta")].toString(), l[QStringLiteral("Dt_RefValor")].toDate(),
                                                           indicePasta[i], objetosDaPasta[i])
                                         : somaTipo[i]));
        // Stays 0, not null, when the folder has no object or no fee callback is set.
        Currency honorarios;
        if (temObjeto[i] && ctx.somaComHonorarios)
            honorarios = ctx.somaComHonorarios(l[QStringLiteral("Pasta")].toString(), tipoValor[i]);
        poe(QStringLiteral("SomaValorCorrigidoHonorarios"), comoVariante(honorarios));
    }
}

// Corrects each movement from its own date by the index on its own row; no totals are kept.
void CalculaCorrigidosMovimentacoes(ConjuntoRelatorio& c, const ContextoCorrecao& ctx)
{
    IndiceColunas idx{c, {}};
    for (int i = 0; i < c.tamanho(); ++i) {
        const LinhaConjunto l{c, idx, i};
        const auto poe = [&l](const QString& nome, const QVariant& v) { l.poe(nome, v); };
        const QVariant v = l[QStringLiteral("Valor")];
        if (nulo(v)) {
            // Written out as null so that the cell holds no earlier value.
            poe(QStringLiteral("Valor_corrigido"), {});
            continue;
        }
        poe(QStringLiteral("Valor_corrigido"),
            comoVariante(ctx.corrige(dinheiro(v), l[QStringLiteral("Data")].toDate(),
                                     l[QStringLiteral("Moeda_Correcao")].toString())));
    }
}

// Handles each object row alone: first the simple corrections of its value columns, then the seven
// kinds of detail entry with their INSS, fees and formulas.
void CalculaCorrigidosObjetos(ConjuntoRelatorio& c, const ContextoCorrecao& ctx)
{
    IndiceColunas idx{c, {}};
    for (int i = 0; i < c.tamanho(); ++i) {
        const LinhaConjunto l{c, idx, i};
        const auto poe = [&l](const QString& nome, const QVariant& v) { l.poe(nome, v); };
        const auto val = [&l](const QString& nome) { return l[nome]; };
        QString indice = val(QStringLiteral("Moeda_Correcao")).toString().trimmed();
        // A blank index on the object gives way to the folder's, for the simple corrections only;
        // the detail entries below use their own.
        if (indice.isEmpty()) indice = val(QStringLiteral("Moeda_Correcao_Pasta")).toString().trimmed();
        const QDate referencia = val(QStringLiteral("DataReferencia")).toDate();
        const auto corrigido = [&](const char* coluna) -> QVariant {
            const QVariant v = val(QString::fromLatin1(coluna));
            if (nulo(v)) return {};
            return comoVariante(ctx.corrige(dinheiro(v), referencia, indice));
        };
        const QVariant objetoCorrigido = corrigido("ValorObjet");
        poe(QStringLiteral("ValorObjetoCorrigido"), objetoCorrigido);
        poe(QStringLiteral("ValorProvavelCorrigido"), corrigido("ValorProvavelObjeto"));
        poe(QStringLiteral("ValorCondenadoCorrigido"), corrigido("ValorCondenadoObjeto"));
        poe(QStringLiteral("ValorFinalCorrigido"), corrigido("ValorFinalObjeto"));
        std::optional<Currency> objCorrigido;
        // A null flag reads as 0 and so as an ordinary object. For a percentage object the
        // callback may give no value, and both columns below are then null.
        if (val(QStringLiteral("ValorPercent")).toInt() != 0) {
            if (ctx.valorPercentual) objCorrigido = ctx.valorPercentual(val(QStringLiteral("Identificador")).toInt());
        } else {
            // There is no null test here, so this column gets an amount even where
            // ValorObjetoCorrigido stays null.
            objCorrigido = ctx.corrige(dinheiro(val(QStringLiteral("ValorObjet"))), referencia, indice);
        }
        poe(QStringLiteral("ValorObjCorrigido"), objCorrigido ? comoVariante(*objCorrigido) : QVariant());
        // The gain over the stored value: 1000 corrected to 1100 gives 100.
        poe(QStringLiteral("Diferenca"),
            objCorrigido ? comoVariante(*objCorrigido - dinheiro(val(QStringLiteral("ValorObjet")))) : QVariant());

        // The detail entries of each kind.
        for (const TipoDetalhe& t : kTiposDetalhe) {
            const QString p = QString::fromLatin1(t.prefixo) + QLatin1Char('_');
            // Reads a column of the current kind: for "Valor" and "ID" the name is "Valor_ID".
            const auto det = [&](const char* coluna) { return val(p + QString::fromLatin1(coluna)); };
            // The entry's ID alone tells whether there is an entry; its amounts may be null.
            const bool temEntrada = !nulo(det("ID"));
            QVariant total;
            if (temEntrada && ctx.indices) {
                folders::DadosValorObjeto d;
                // The principal comes from the object's value column, not from the entry's own
                // "valor", which is read only among the stored amounts.
                d.principal = dinheiro(val(QString::fromLatin1(t.colunaObjeto)));
                d.indice = det("moeda_correcao").toString().trimmed();
                d.dtCorrecao = det("dt_correcao").toDate();
                d.dtJuros = det("dt_juros").toDate();
                d.dtMulta = det("Dt_Multa").toDate();
                d.dtJurosMulta = det("Dt_Juros_Multa").toDate();
                d.terminoCorrecao = val(QStringLiteral("DataTerminioCorrecao")).toDate();
                d.dataCalculo = ctx.dataFinal();
                d.percMulta = duplo(det("perc_multa"));
                d.percMesJuros = duplo(det("perc_mes_juros"));
                // The Provavel_Atual kind names this column without "Juros", so the usual pattern
                // would not find it and the rate would read as null.
                d.percMesJurosMulta =
                    duplo(val(t.coluna == 4 ? QStringLiteral("Provavel_Atual_Perc_Mes_Multa") : p + QStringLiteral("Perc_Mes_Juros_Multa")));
                d.jurosManual = det("Juros_Manual").toInt() != 0;
                // Looked up by the trimmed index, so it must follow the assignment of d.indice.
                d.regra = ctx.indices->regra(d.indice);
                d.ajustes = ctx.ajustes;
                const folders::ValoresCalculadosObjeto calculados = folders::CalculaValoresObjeto(d, *ctx.indices);
                // The total written below is the recalculated one even without a correction date;
                // only the formulas, fees and INSS turn to the stored amounts.
                total = comoVariante(calculados.total);
                // The formulas, fees and INSS read, with a correction date,
                // the amounts up to it; without one the entry's stored amounts.
                const folders::ValoresCalculadosObjeto v = ctx.data.isValid() ? calculados : valoresGravadosObjeto(det);
                folders::EntradaCalculoObjeto e;
                e.idEntrada = det("ID").toInt();
                e.idObjetoMov = val(QStringLiteral("Identificador")).toInt();
                e.pasta = val(QStringLiteral("Pasta")).toString();
                // Copies the data, so d must be complete by now.
                e.dados = d;
                e.percInss = duplo(det("perc_inss"));
                e.percHonorario = duplo(det("perc_honorario"));
                e.valorLivre1 = duplo(det("valor_livre_1"));
                e.valorLivre2 = duplo(det("valor_livre_2"));
                // One row of named values serves both the INSS and fee columns and the formulas.
                const QVariantHash linha = folders::LinhaFormulaObjeto(folders::ColunasFormulaObjeto(e, v), ctx.config);
                // Null stays null, so a missing INSS or fee value is not printed as 0.
                const auto numero = [](const QVariant& x) -> QVariant {
                    if (!x.isValid() || x.isNull()) return {};
                    return comoVariante(Currency::fromDouble(x.toDouble()));
                };
                // The hash matches keys by exact case, so it is walked and compared without case
                // instead of looked up. If the key is missing, the column is left as it was.
                for (auto it = linha.constBegin(); it != linha.constEnd(); ++it) {
                    if (it.key().compare(QStringLiteral("valor_inss"), Qt::CaseInsensitive) == 0)
                        poe(p + QStringLiteral("valor_inss"), numero(it.value()));
                    else if (it.key().compare(QStringLiteral("valor_honorario"), Qt::CaseInsensitive) == 0)
                        poe(p + QStringLiteral("valor_honorario"), numero(it.value()));
                }
                for (int n = 1; n <= 4; ++n) {
                    // A formula that does not parse gives 0.00 (the print
                    // tells the user once, AvisoFormulasRecusadas).
                    const std::optional<double> f = ctx.formulas.avalia(n, linha);
                    // There are three outcomes: a value is rounded to 2 decimals, a refused
                    // formula gives 0, and one that is accepted but yields no value leaves null.
                    if (f) poe(p + QStringLiteral("Formula%1").arg(n), comoVariante(folders::Arredonda2(*f)));
                    else if (ctx.formulas.recusadas().contains(n)) poe(p + QStringLiteral("Formula%1").arg(n), comoVariante(Currency()));
                    else poe(p + QStringLiteral("Formula%1").arg(n), QVariant());
                }
            } else {
                // Without an entry the formulas read nothing: 0.00, as the
                // catalogue's formula columns.
                for (int n = 1; n <= 4; ++n) poe(p + QStringLiteral("Formula%1").arg(n), comoVariante(Currency()));
            }
            // The total is null when there is no entry or no index source. Only four kinds have
            // such a column; the totals of Provavel_Atual, Sentenca and Acordao are not written
            // here.
            if (t.coluna == 0) poe(QStringLiteral("ValorObjCorrigidoIndiceObj"), total);
            if (t.coluna == 2) poe(QStringLiteral("ValorCondCorrigidoIndiceObj"), total);
            if (t.coluna == 3) poe(QStringLiteral("ValorFinalCorrigidoIndiceObj"), total);
            if (t.coluna == 1) poe(QStringLiteral("ValorProvCorrigidoIndiceObj"), total);
        }
    }
}

} // namespace lavrix::reports
