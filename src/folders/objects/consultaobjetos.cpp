/*
 * Builds the objects grid of a folder: the query that joins each object to its entry of each value
 * kind, the captions and masks of the resulting columns, and the columns computed per row. The
 * table of kinds drives all of it, since column names are composed from its prefixes and suffixes
 * in the SQL, in the column list and in the calculated fields. Fees, INSS and formulas go through
 * the row that LinhaFormulaObjeto completes, while the corrected value comes from the correction
 * routines and is cached until aposAbrir runs again.
 */
#include "folders/objects/consultaobjetos.h"

#include "core/routines/formula.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The order here is the order of the columns in the grid. Captions carry accents and are read as
// UTF-8; the parts that form SQL or field names are read as Latin-1 and must stay plain ASCII.
const std::array<TipoValorGrade, 7> kTipos{{
    {"ValorObj", "VV", "Valor", "Valor", "Det.Valor", "Valor"},
    {"ValorPObj", "VP", "Provavel", "Provavel", "Det.Provável", "Provável"},
    {"ValorPObj_Atual", "VU", "Provavel_Atual", "Provavel_Atual", "Det.Provável Atual", "Provável Atual"},
    {"ValorCond_O", "VA", "Arbitrado", "Arbitrado", "Det.Arbitrado", "Arbitrado"},
    {"ValorFinal_O", "VF", "Final", "Final", "Det.Final", "Final"},
    {"ValorSetencaObj", "VS", "Sentenca", "Setenca", "Det.Sentença", "Sentença"},
    {"ValorAcordaoObj", "VC", "Acordao", "Acordao", "Det.Acórdão", "Acórdão"},
}};

enum class Formato { Valor, Percentual, Data, Texto };

// The entry columns of each kind with their captions and formats.
struct ColunaDetalhe {
    const char* coluna;
    const char* legenda;
    Formato formato;
};
// Each row feeds both the SELECT list and the grid's captions, so its name must be a real column
// of Rirod_Objetos_Valores. The amount, INSS and fees are absent because they are added
// separately: the first comes from the object, the other two are calculated.
const ColunaDetalhe kDetalhes[] = {
    {"moeda_correcao", "Moeda Correção", Formato::Texto},
    {"dt_correcao", "Dt.Correção", Formato::Data},
    {"dt_juros", "Dt.Juros", Formato::Data},
    {"perc_juros", "% Juros", Formato::Percentual},
    {"valor_juros", "Vl.Juros", Formato::Valor},
    {"valor_correcao", "Vl.Correção", Formato::Valor},
    {"valor_corrigido", "Vl.Corrigido", Formato::Valor},
    {"descricao", "Descrição", Formato::Texto},
    {"perc_inss", "% INSS", Formato::Percentual},
    {"perc_honorario", "% Honorários", Formato::Percentual},
    {"valor_livre_1", "Livre 1", Formato::Valor},
    {"valor_livre_2", "Livre 2", Formato::Valor},
    {"perc_multa", "% Multa", Formato::Percentual},
    {"valor_multa", "Vl.Multa", Formato::Valor},
    {"perc_mes_juros", "% Mês Juros", Formato::Percentual},
    {"Dt_Multa", "Dt.Multa", Formato::Data},
    {"PercMesJurosMulta", "% Mês Juros (Multa)", Formato::Percentual},
    {"DtJurosMulta", "Dt.Juros (Multa)", Formato::Data},
    {"PercJurosMulta", "% Juros (Multa)", Formato::Percentual},
    {"ValorJurosMulta", "Vl.Juros (Multa)", Formato::Valor},
};

const char* const kMascaraValor = "##,#####0.00";
const char* const kMascaraPercentual = "##,#####0.000";

// For the kind ValorObj, "dt_juros" becomes "Valor_dt_juros". The prefix keeps the same entry
// column of seven joins apart in one result row.
QString nomeColuna(const TipoValorGrade& t, const char* coluna)
{
    return QString::fromLatin1(t.prefixo) + QLatin1Char('_') + QString::fromLatin1(coluna);
}

// Formula 2 of the kind ValorObj is named "formula_cal_2_Valor".
QString nomeFormula(const TipoValorGrade& t, int n)
{
    return s("formula_cal_%1_").arg(n) + QString::fromLatin1(t.sufixo);
}

} // namespace

const std::array<TipoValorGrade, 7>& TiposValorGrade() { return kTipos; }

// The match is case-sensitive. The pointer refers to the static table, so it stays valid and must
// not be deleted; an unknown field gives nullptr.
const TipoValorGrade* TipoValorGradePorCampo(const QString& campo)
{
    for (const TipoValorGrade& t : kTipos)
        if (campo == QLatin1String(t.campo)) return &t;
    return nullptr;
}

const QList<ColunaValorGrade>& ColunasValorGrade()
{
    // Built on the first call and shared afterwards. Each kind gives 1 + 20 + 2 = 23 columns, so 7
    // x 23 plus 4 x 7 formula columns makes 189.
    static const QList<ColunaValorGrade> colunas = [] {
        QList<ColunaValorGrade> r;
        for (const TipoValorGrade& t : kTipos) {
            const QString rotulo = QString::fromUtf8(t.rotulo) + QLatin1Char(' ');
            r << ColunaValorGrade{nomeColuna(t, "valor"),
                                  t.campo == std::string_view("ValorObj") ? s("Det.Valor ( Valor )") : rotulo + s("Valor"),
                                  s(kMascaraValor)};
            for (const ColunaDetalhe& d : kDetalhes) {
                // Text columns get an empty mask, as they have no number or date to format.
                const QString mascara = d.formato == Formato::Valor        ? s(kMascaraValor)
                                        : d.formato == Formato::Percentual ? s(kMascaraPercentual)
                                        : d.formato == Formato::Data       ? s("dd/MM/yyyy")
                                                                           : QString();
                r << ColunaValorGrade{nomeColuna(t, d.coluna), rotulo + QString::fromUtf8(d.legenda), mascara};
            }
            r << ColunaValorGrade{nomeColuna(t, "valor_inss"), rotulo + s("Vl.INSS"), s(kMascaraValor)}
              << ColunaValorGrade{nomeColuna(t, "valor_honorario"), rotulo + s("Vl.Honorários"), s(kMascaraValor)};
        }
        // The formula number is the outer loop, so the columns of one formula stand side by side
        // for all kinds.
        for (int n = 1; n <= 4; ++n)
            for (const TipoValorGrade& t : kTipos)
                r << ColunaValorGrade{nomeFormula(t, n), s("Det.Fórmula %1 ").arg(n) + QString::fromUtf8(t.nome),
                                      s(kMascaraValor)};
        return r;
    }();
    return colunas;
}

// The caller must bind :pasta, and :D_Codigo only when porProcesso is true. Only names from the
// constant tables are concatenated into the text.
QString SqlConsultaObjetos(bool porProcesso)
{
    QString colunas, juncoes;
    for (const TipoValorGrade& t : kTipos) {
        const QString alias = QString::fromLatin1(t.alias);
        // The amount is read from the object's own column, not from the entry's valor, and so is
        // present even for an object without an entry of that kind.
        colunas += s(", O.%1 AS %2").arg(QString::fromLatin1(t.campo), nomeColuna(t, "valor"));
        for (const ColunaDetalhe& d : kDetalhes)
            colunas += s(", %1.%2 AS %3").arg(alias, QString::fromLatin1(d.coluna), nomeColuna(t, d.coluna));
        // One entry per kind; should a second one exist, the first counts.
        juncoes += s(" LEFT JOIN Rirod_Objetos_Valores %1 ON %1.OV_Id = (SELECT MIN(X.OV_Id) FROM "
                     "Rirod_Objetos_Valores X WHERE X.ObjetoMov_Id = O.Id_ObjetoMov AND X.objeto_campo = '%2')")
                       .arg(alias, QString::fromLatin1(t.campo));
    }
    return s("SELECT O.*, CP.Descricao AS Causa_Pedir_Ext, CR.Descricao AS Causa_Real_Ext") + colunas +
           s(" FROM Rirod_ObjetosMov O"
             " LEFT JOIN Rirod_Causa_Pedir CP ON CP.Id_Causa_Pedir = O.Id_Causa_Pedir"
             " LEFT JOIN Rirod_Causa_Real CR ON CR.Id_Causa_Real = O.Id_Causa_Real") +
           juncoes + s(" WHERE O.Codigo_Comp = :pasta") + (porProcesso ? s(" AND O.D_Codigo = :D_Codigo") : QString()) +
           s(" ORDER BY O.Id_ObjetoMov");
}

// ------------------------------------------------------------------ configuration

ConfigGradeValores ConfigGradeValores::le(db::Database& db)
{
    // The formulas are parsed from the configuration just read, so a changed configuration takes
    // effect only through a new call.
    ConfigGradeValores c;
    c.m_config = LeConfigValoresObjeto(db);
    c.m_formulas = FormulasObjeto(c.m_config);
    return c;
}

// An empty result means the formula could not be evaluated, for instance on a NULL column or a
// division by 0; a formula left blank in the configuration gives 0 instead.
QVariant ConfigGradeValores::avalia(int n, const QVariantHash& linha) const
{
    const std::optional<double> v = m_formulas.avalia(n, LinhaFormulaObjeto(linha, m_config));
    return v ? Currency::fromDouble(*v).toVariant() : QVariant();
}

// ------------------------------------------------------------------ columns

ColunasConsultaObjetos::ColunasConsultaObjetos(db::RecordSet& rs) : m_rs(rs)
{
    for (const TipoValorGrade& t : kTipos) {
        // The lambdas keep this pointer into the static table, which outlives the loop. They also
        // capture this object, which must therefore stay alive and in place while the record set
        // can evaluate the fields.
        const TipoValorGrade* tipo = &t;
        for (bool honorario : {false, true})
            rs.addCalculatedField(nomeColuna(t, honorario ? "valor_honorario" : "valor_inss"), db::ColumnType::Numeric,
                                  [this, tipo, honorario](const db::RecordView& r) { return inss(r, *tipo, honorario); });
        for (int n = 1; n <= 4; ++n)
            rs.addCalculatedField(nomeFormula(t, n), db::ColumnType::Numeric,
                                  [this, tipo, n](const db::RecordView& r) { return formula(r, *tipo, n); });
    }
    // Runs after the INSS, fee and formula fields are added, because it finds fields by name to
    // give them captions and masks. The two fields below set their own.
    aposAbrir();
    rs.addCalculatedField(s("ValorObjCorrigido"), db::ColumnType::Numeric,
                          [this](const db::RecordView& r) -> QVariant {
                              const auto v = valorCorrigido(r);
                              return v ? v->toVariant() : QVariant();
                          })
        .setDisplayLabel(s("Valor Corrigido"))
        .setDisplayFormat(s("#,##0.00"));
    rs.addCalculatedField(s("Diferenca"), db::ColumnType::Numeric,
                          [this](const db::RecordView& r) -> QVariant {
                              const auto v = valorCorrigido(r);
                              // Without a corrected value the difference stays empty; otherwise
                              // 1,100.00 corrected from 1,000.00 shows 100.00.
                              if (!v) return {};
                              return (*v - Currency::fromVariant(r.value(s("ValorObj")))).toVariant();
                          })
        .setDisplayLabel(s("Diferença (Vl.Cor.- Vl.)"))
        .setDisplayFormat(s("#,##0.00"));
}

void ColunasConsultaObjetos::aposAbrir()
{
    // The cache key holds neither the current day nor the index values or links, so results that
    // depend on them are refreshed only by this clearing.
    m_corrigidos.clear();
    for (const ColunaValorGrade& c : ColunasValorGrade()) {
        db::Field* f = m_rs.findField(c.campo);
        if (!f) continue;
        f->setDisplayLabel(c.legenda).setDisplayFormat(c.mascara);
        // These columns are joined or aliased, not columns of Rirod_ObjetosMov under these names,
        // so they must stay out of its updates. Calculated fields are not data and need no such
        // mark.
        if (f->isData()) f->setInUpdate(false).setReadOnly(true);
    }
}

// Strips the kind's prefix, so "Provavel_valor_juros" is stored as "valor_juros" and one set of
// formulas serves every kind.
QVariantHash ColunasConsultaObjetos::linhaFormula(const db::RecordView& r, const TipoValorGrade& t) const
{
    // INSS and fees are computed over these columns, not read.
    QVariantHash linha;
    for (const core::CampoFormula& c : core::CamposFormula())
        if (c.coluna != QLatin1String("valor_inss") && c.coluna != QLatin1String("valor_honorario"))
            linha.insert(c.coluna, r.value(QString::fromLatin1(t.prefixo) + QLatin1Char('_') + c.coluna));
    return linha;
}

QVariant ColunasConsultaObjetos::inss(const db::RecordView& r, const TipoValorGrade& t, bool honorario) const
{
    // Until a configuration is set the column shows 0. With one, a base of 1,000.00 at 10 % gives
    // 100.00, and a missing base or percentage gives 0.
    if (!m_config) return Currency().toVariant();
    const QVariantHash linha = LinhaFormulaObjeto(linhaFormula(r, t), m_config->config());
    return Currency::fromDouble(linha.value(honorario ? s("valor_honorario") : s("valor_inss")).toDouble()).toVariant();
}

QVariant ColunasConsultaObjetos::formula(const db::RecordView& r, const TipoValorGrade& t, int n) const
{
    if (!m_config) return Currency().toVariant();
    return m_config->avalia(n, linhaFormula(r, t));
}

std::optional<Currency> ColunasConsultaObjetos::valorCorrigido(const db::RecordView& r) const
{
    const QVariant id = r.value(s("Id_ObjetoMov"));
    const int tipo = r.value(s("ValorPercent")).toInt();
    const QVariant valor = r.value(s("ValorObj"));
    const QVariant referencia = r.value(s("Dt_RefValor"));
    const QString indice = r.value(s("moeda_correcao")).toString();
    // Joins the row's values that the result depends on, so editing one of them leads to a new
    // calculation. The id is included because a percentage object's value comes from its links.
    const QString chave = QStringList{id.toString(), QString::number(tipo), valor.toString(),
                                      referencia.toDate().toString(Qt::ISODate), indice,
                                      r.value(s("Percentual")).toString()}
                              .join(QLatin1Char('|'));
    const auto it = m_corrigidos.constFind(chave);
    // Tests for the key, not for a value, so an object whose result is empty is not calculated
    // again either.
    if (it != m_corrigidos.constEnd()) return *it;
    std::optional<Currency> v;
    db::Database db = m_rs.database();
    FonteIndicesBanco indices(db);
    // A NULL ValorPercent converts to 0 and is treated as a value object.
    if (tipo == 0) {
        v = CorrigeValorObjeto(indices, indice, referencia.toDate(), Currency::fromVariant(valor), QDate::currentDate(),
                               LeAjustesCalculoObjeto(db).correcaoAutomatica);
    } else if (!id.isNull()) {
        // A percentage object needs its id to find its links; a row still without one keeps an
        // empty result.
        v = ValorCorrigidoObjPercent(db, id.toInt(), QDate::currentDate(), indices);
    }
    m_corrigidos.insert(chave, v);
    return v;
}

} // namespace lavrix::folders

