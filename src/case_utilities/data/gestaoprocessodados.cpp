/*
 * Turns one client's folders into the rows of a fixed report layout. fontesGestao says which
 * columns have a SQL expression, and nomesGestao gives the column names in report order.
 * ColunasGestaoProcesso matches the two by name once and keeps the list; LeGestaoProcessos builds
 * its SELECT from fontesGestao and then copies each result row into the layout order. Columns
 * without an expression stay in the layout with null values. The two tables meet only through the
 * exact column name, so a name changed in one has to change in the other.
 */
#include "case_utilities/data/gestaoprocessodados.h"

#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QHash>
#include <QSet>

namespace lavrix::case_utilities {

namespace {

// The column names hold accented letters such as those of AÇÃO, so literals are decoded as UTF-8;
// a Latin-1 conversion would garble them.
QString gpS(const char* t) { return QString::fromUtf8(t); }

// A filled column and the select expression that gives it.
struct FonteGestao {
    const char* coluna;
    const char* expressao;
};

// An entry's position here is its position in the SELECT, independent of the report order. The
// expressions rely on the aliases P, S, V, F, TP and W that LeGestaoProcessos gives its joins.
// Where a lookup finds no match, COALESCE falls back to what the folder itself holds, so an
// unknown TipoP shows its raw value instead of a blank.
const FonteGestao fontesGestao[] = {
    {"CASO", "P.Codigo_Comp"},
    {"IDENTIFICADOR DO CLIENTE - VOC", "P.PRConta"},
    {"DATA DE CADASTRO", "P.Dt_Cad"},
    {"DATA DA DISTRIBUIÇÃO", "P.Dt_distr_1"},
    {"DATA DE ENTRADA", "P.Dt_Cad"},
    {"DATA DE ENCERRAMENTO", "P.Dt_Saida"},
    {"NºPROCESSO", "P.NumPrc1"},
    {"LOCAL RECEBIMENTO", "P.Local"},
    {"AÇÃO", "COALESCE(TP.Descricao, P.TipoP)"},
    {"VALOR DA CAUSA", "P.ValorCausa"},
    {"VALOR PROVÁVEL", "P.ValorPCausa"},
    {"DPTO CLIENTE", "COALESCE(S.Descricao, P.Setor)"},
    {"DATA DA RECLAMAÇÃO DO CLIENTE", "P.Dt_RefValor"},
    {"UF", "P.UF"},
    {"COMARCA", "P.Comarca"},
    {"FÓRUM", "P.Instancia"},
    {"ORGÃO", "P.Tribunal"},
    {"VARA", "COALESCE(V.Descricao, P.Varas)"},
    {"FASE", "COALESCE(F.Descricao, P.FaseP)"},
    {"STATUS DA PASTA", "P.Status"},
    {"STATUS - WORKFLOW", "W.PW_Descricao"},
    {"SUBSTATUS - WORKFLOW", "P.PA_WSub_Descricao"},
    {"ADVOGADO PARTE CONTRARIA", "P.ADV_OUTRAPARTE"},
    {"PROCESSO DIGITAL", "CASE WHEN P.PrcDigital = 1 THEN 'SIM' ELSE 'NÃO' END"},
};

// A name's index here is the index of its value in each row of linhas. tipoColunaGestao derives
// the kind from the wording, so renaming a column can also change how its value is read.
const char* const nomesGestao[] = {
    "CASO", "IDENTIFICADOR DO CLIENTE - VOC", "DATA DE CADASTRO", "DATA DA DISTRIBUIÇÃO", "DATA DE ENTRADA",
    "DATA DA CITAÇÃO", "DATA DE ENCERRAMENTO", "NºPROCESSO", "RURUZIVUZIZI - DATA DE ENTRADA",
    "RURUZIVUZIZI - DATA DE ENCERRAMENTO", "LOCAL RECEBIMENTO", "AÇÃO", "VALOR DA CAUSA", "VALOR PROVÁVEL",
    "DPTO CLIENTE", "ORIGEM DO CASO", "RURUZIVUZIZI - DATA DA DISTRIBUIÇÃO", "DATA DA RECLAMAÇÃO DO CLIENTE",
    "RURUZIVUZIZI - DATA DA RECLAMAÇÃO DO CLIENTE", "RURUZIVUZIZI - DATA DA CITAÇÃO", "UF", "COMARCA", "FÓRUM",
    "ORGÃO", "VARA", "CAUSA RAIZ - NIVEL 1", "CAUSA RAIZ - NIVEL 2", "CAUSA RAIZ - NIVEL 3", "CAUSA RAIZ - NIVEL 4",
    "CAUSA RAIZ", "DATA - CAUSA RAIZ", "CAUSA REAL - NIVEL 1", "CAUSA REAL - NIVEL 2", "CAUSA REAL - NIVEL 3",
    "CAUSA REAL - NIVEL 4", "CAUSA REAL", "CAUSA ATENDIMENTO - NIVEL 1", "CAUSA ATENDIMENTO - NIVEL 2",
    "CAUSA ATENDIMENTO - NIVEL 3", "CAUSA ATENDIMENTO - NIVEL 4", "CAUSA ATENDIMENTO", "DATA - CAUSA REAL",
    "AUDIENCIA1 - DIA", "AUDIENCIA1 - MES", "AUDIENCIA1 - ANO", "AUDIENCIA1 - HORA", "RURUZIVUZIZI - AUDIENCIA1 - DIA",
    "FASE", "DATA ULTIMO ANDAMENTO", "TIPO ULTIMO ANDAMENTO", "DIAS SEM MOVIMENTAÇÃO", "PRODUTO", "ASSISTÊNCIA TÉCNICA",
    "CATEGORIA", "MODELO", "GARANTIA", "STATUS DA PASTA", "QTD", "NOME - PARTE AUTORA", "CPF/CNPJ - PARTE AUTORA",
    "STATUS - WORKFLOW", "SUBSTATUS - WORKFLOW", "PERFIL - WORKFLOW", "DATA ENTRADA - WORKFLOW",
    "DATA SAÍDA - WORKFLOW", "DATA - RECLAMAÇÃO MULTA", "RESULTADO DA AUDIÊNCIA", "TIPO - RESULTADO DA AUDIÊNCIA",
    "TIPO - RESULTADO DA AUDIÊNCIA_II", "VALOR - RESULTADO DA AUDIÊNCIA_II", "DATA - RESULTADO DA AUDIÊNCIA",
    "DATA - RESULTADO DA AUDIÊNCIA_II", "AUDIENCIA2 - DIA", "AUDIENCIA3 - DIA", "AUDIENCIA4 - DIA",
    "AUDIENCIA2 - MES", "AUDIENCIA2 - ANO", "AUDIENCIA2 - HORA", "RURUZIVUZIZI - AUDIENCIA2 - DIA", "VALOR PAGO",
    "DATA - VALOR PAGO", "TIPO DE ENCERRAMENTO", "DATA - RESULTADO DA MEDIAÇÃO", "RESULTADO DA MEDIAÇÃO",
    "ADVOGADO - RESULTADO DA MEDIAÇÃO", "DATA - ANDAMENTO DA MEDIAÇÃO", "ANDAMENTO DA MEDIAÇÃO",
    "ADVOGADO - ANDAMENTO DA MEDIAÇÃO", "STATUS SUBSIDIO", "STATUS SUBSIDIO II", "TIPO DE SENTENÇA",
    "TIPO DE PAGAMENTO", "ADVOGADO PARTE CONTRARIA", "TIPO RESULTADO RECURSO", "RECURSO", "DATA - RECURSO",
    "STATUS RESPONSABILIDADE", "CONVERSÃO", "VALOR TOTAL", "PROCESSO DIGITAL", "FOLLOW OBRIGAÇÃO DE FAZER",
    "RESP DA REVENDA - Korvane", "RESP DA REVENDA - VIP", "LITISCONSORTE", "DANOS MORAIS", "DANOS MATERIAIS", "MULTA",
    "JUROS", "SOMAOBJ",
};

// The kind comes from the name alone. VALOR has to open the name: VALOR PAGO is money, but DATA -
// VALOR PAGO is a date. The "- DATA" test catches prefixed names such as RURUZIVUZIZI - DATA DE
// ENTRADA, while AUDIENCIA1 - DIA matches no test and stays text.
TipoColunaGestao tipoColunaGestao(const QString& nome)
{
    if (nome.startsWith(QLatin1String("VALOR")) || nome.startsWith(QLatin1String("DANOS")) ||
        nome == QLatin1String("MULTA") || nome == QLatin1String("JUROS") || nome == QLatin1String("SOMAOBJ"))
        return TipoColunaGestao::Moeda;
    if (nome.startsWith(QLatin1String("DATA")) || nome.contains(QLatin1String("- DATA"))) return TipoColunaGestao::Data;
    if (nome == QLatin1String("ADVOGADO PARTE CONTRARIA")) return TipoColunaGestao::Memo;
    return TipoColunaGestao::Texto;
}

// The result is pasted into the SQL as text, since a column name cannot be a bound parameter, so
// it has to stay a fixed literal with the P alias. Entrada leaves the switch and shares the final
// return with any value outside the enum.
const char* colunaDataGestao(TipoDataGestao t)
{
    switch (t) {
    case TipoDataGestao::Encerramento: return "P.Dt_Saida";
    case TipoDataGestao::Distribuicao: return "P.Dt_distr_1";
    case TipoDataGestao::ReclamacaoCliente: return "P.Dt_RefValor";
    case TipoDataGestao::Entrada: break;
    }
    return "P.Dt_Cad";
}

} // namespace

const QList<ColunaGestao>& ColunasGestaoProcesso()
{
    // Built on the first call and shared afterwards, so the returned reference does not dangle
    // between calls.
    static const QList<ColunaGestao> colunas = [] {
        QSet<QString> preenchidas;
        for (const FonteGestao& f : fontesGestao) preenchidas.insert(gpS(f.coluna));
        QList<ColunaGestao> out;
        for (const char* n : nomesGestao) {
            const QString nome = gpS(n);
            out.append({nome, tipoColunaGestao(nome), preenchidas.contains(nome)});
        }
        return out;
    }();
    return colunas;
}

ResultadoGestaoProcesso LeGestaoProcessos(db::Database& db, const FiltroGestaoProcesso& f)
{
    ResultadoGestaoProcesso r;
    r.colunas = ColunasGestaoProcesso();
    QString campos;
    QHash<QString, int> posicao;
    int n = 0;
    // The SELECT list and the map grow in step, so posicao holds the result index of each filled
    // column: CASO gets 0 and NºPROCESSO gets 6.
    for (const FonteGestao& fonte : fontesGestao) {
        if (n > 0) campos += gpS(", ");
        campos += gpS(fonte.expressao);
        posicao.insert(gpS(fonte.coluna), n++);
    }
    const QString data = gpS(colunaDataGestao(f.tipo));
    // Rirod_CliFor is an inner join, so a folder whose client has no row there is left out; the
    // other lookups are left joins and keep the folder. A folder whose chosen date is null fails
    // the comparisons and does not appear.
    QString sql = gpS("SELECT ") + campos +
                  gpS(" FROM Rirod_Pastas P "
                      "JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                      "LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor "
                      "LEFT JOIN rirod_varas V ON V.Codigo = P.cod_varas "
                      "LEFT JOIN Rirod_FaseP F ON F.Codigo = P.FaseP "
                      "LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
                      "LEFT JOIN Rirod_Pastas_workflow W ON W.PW_ID = P.PA_Workflowstatus "
                      "WHERE P.Cliente = :cli AND ") +
                  data + gpS(" >= :de AND ") + data + gpS(" < :ate");
    // The upper bound is the day after ate, compared with "<", so the whole last day counts
    // whatever the time of day. With ate on the 31st, a folder stamped 17:30 that day is still
    // included.
    db::Params p{{gpS("cli"), f.cliente}, {gpS("de"), f.de}, {gpS("ate"), f.ate.addDays(1)}};
    if (!f.unidade.isEmpty()) {
        sql += gpS(" AND P.Unidade = :uni");
        p.insert(gpS("uni"), f.unidade);
    }
    sql += gpS(" ORDER BY P.Codigo_Comp, P.id_pasta");
    db::Query q = db.select(sql, p);
    QList<int> origem;
    // Maps report index to result index, with -1 for a column that has no expression. NºPROCESSO
    // is report column 7 and reads result 6, because DATA DA CITAÇÃO at report index 5 has no
    // source and gets -1.
    for (const ColunaGestao& c : r.colunas) origem.append(posicao.value(c.nome, -1));
    while (q.next()) {
        QVariantList linha;
        linha.reserve(int(r.colunas.size()));
        for (int i = 0; i < r.colunas.size(); ++i) {
            const int o = origem.at(i);
            // An unfilled column and a database null both give a null value, which keeps a missing
            // amount distinct from zero. The append also keeps the later values of the row under
            // their own columns.
            if (o < 0 || q.value(o).isNull()) {
                linha.append(QVariant());
                continue;
            }
            switch (r.colunas.at(i).tipo) {
            case TipoColunaGestao::Moeda: linha.append(QVariant::fromValue(q.money(o))); break;
            case TipoColunaGestao::Data: linha.append(q.dateTime(o)); break;
            default: linha.append(q.value(o).toString()); break;
            }
        }
        r.linhas.append(linha);
    }
    return r;
}

} // namespace lavrix::case_utilities
