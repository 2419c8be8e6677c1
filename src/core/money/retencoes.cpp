/*
 * Works out the taxes withheld from a payable or receivable and formats them as lines for
 * documents. Calcula_retencao_master rereads the settings row, loads the unit's rates and the
 * party, sums the period through getCprDoMes and getCprDoMesMerrow, then chooses rates, tests the
 * thresholds and takes the taxes off the amount. The sums come from the stored documents, so the
 * result depends on which of them are already saved. Amounts stay exact until arredonda rounds
 * each tax once. The statements here only read; storing the result is left to the caller.
 */
#include "core/money/retencoes.h"

#include "core/money/moneycommon.h"
#include "core/routines/ajustecore.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/exactamount.h"

namespace lavrix::core {

using db::SqlCondition;
using money::modulo;

namespace {

const QString kReceber = QStringLiteral("R");
const QString kPagar = QStringLiteral("P");

// Types are compared with kReceber and kPagar only after this step, so " p" counts as "P". Any
// other text passes through and matches neither.
QString normalizaTipo(const QString& tipo) { return tipo.trimmed().toUpper(); }

// The party as the retention sees it: clients from Rirod_CliFor, suppliers
// from their view.
struct Parte {
    bool encontrada = false;
    // Below 1 the party has no retention, 1 takes the unit's or the settings row's rates, and 2
    // takes the party's own.
    int modo = 0;
    bool estrangeira = false;
    Aliquotas aliquotas;
};

// Clients and suppliers keep the mode in different columns, so both are read under the alias Modo
// and share the code below. A type other than "R" or "P" answers not found without a query.
Parte leParte(const QString& tipo, const QString& codigo)
{
    QString fonte;
    if (tipo == kReceber)
        fonte = QStringLiteral("Retem AS Modo, Ing, R_ISS, R_IRRF, R_CSLL, R_Cofins, R_PIS, R_INSS FROM Rirod_CliFor");
    else if (tipo == kPagar)
        fonte = QStringLiteral("RetemFor AS Modo, Ing, R_ISS, R_IRRF, R_CSLL, R_Cofins, R_PIS, R_INSS FROM VW_Rirod_Fornec");
    else
        return {};
    db::Query q = database().select(QStringLiteral("SELECT ") + fonte + QStringLiteral(" WHERE Codigo = :c"),
                                    {{QStringLiteral("c"), codigo}});
    Parte p;
    if (!q.next()) return p;
    p.encontrada = true;
    p.modo = q.toInt(QStringLiteral("Modo"));
    p.estrangeira = q.toInt(QStringLiteral("Ing")) != 0;
    // The rates are filled by position: ISS, IRRF, CSLL, COFINS, PIS, INSS. The same order is
    // repeated in aliquotasDoSistema and RetornaAliquotaUnidade, and since all six have one type,
    // a swapped pair would compile without a warning.
    p.aliquotas = {q.money(QStringLiteral("R_ISS")),  q.money(QStringLiteral("R_IRRF")),
                   q.money(QStringLiteral("R_CSLL")), q.money(QStringLiteral("R_Cofins")),
                   q.money(QStringLiteral("R_PIS")),  q.money(QStringLiteral("R_INSS"))};
    return p;
}

Aliquotas aliquotasDoSistema(const TDatam_Ger& dm)
{
    return {dm.sistemaMoeda(QStringLiteral("R_ISS")),    dm.sistemaMoeda(QStringLiteral("R_IRRF")),
            dm.sistemaMoeda(QStringLiteral("R_CSLL")),   dm.sistemaMoeda(QStringLiteral("R_COFINS")),
            dm.sistemaMoeda(QStringLiteral("R_PIS")),    dm.sistemaMoeda(QStringLiteral("R_INSS"))};
}

// Mode 1: the unit's rates when it uses its own, else the settings row's.
Aliquotas aliquotasDoModo1(const TDatam_Ger& dm, const AliquotasUnidade& unidade)
{
    // The choice covers all six rates together: a zero rate of the unit stays zero and is not
    // filled from the settings row.
    return unidade.usa ? unidade.aliquotas : aliquotasDoSistema(dm);
}

// Leaves out the launch types listed in rirod_tipolan_retencao, the same table by which
// Condicoes_de_retencao exempts a payable.
SqlCondition foraDosTiposRetencao(const QString& coluna)
{
    return SqlCondition(coluna + QStringLiteral(" NOT IN (SELECT codigo FROM rirod_tipolan_retencao)"));
}

// Documents of the given unit or of no unit.
SqlCondition daUnidade(const QString& coluna, const QString& unidade)
{
    // With a blank unit only the documents without a unit remain, since both values of the list
    // are then empty.
    return SqlCondition(QStringLiteral("COALESCE(") + coluna + QStringLiteral(", '') IN (?, '')"), {unidade.trimmed()});
}

// The retention group of receivables: grupo_retencao, else Lan_G_Venda,
// else LanVenda.
QString grupoRetencao(const TDatam_Ger& dm)
{
    // The first setting that is not blank wins. Condicoes_de_retencao uses only the first two as
    // its group, because it tests LanVenda separately.
    for (const char* c : {"grupo_retencao", "Lan_G_Venda", "LanVenda"}) {
        const QString g = dm.sistemaTexto(QLatin1String(c)).trimmed();
        if (!g.isEmpty()) return g;
    }
    return {};
}

// %1 takes the expression for the amount. The taxes are always read from alias C, so each
// statement using this text must name Rirod_ContaPR as C. The outer COALESCE turns the NULL of a
// sum over no rows into 0.
const QString kSomas = QStringLiteral(
    "COALESCE(SUM(%1), 0) AS Valor, COALESCE(SUM(C.ISS), 0) AS ISS, COALESCE(SUM(C.INSS), 0) AS INSS, "
    "COALESCE(SUM(C.CSLL), 0) AS CSLL, COALESCE(SUM(C.PIS), 0) AS PIS, COALESCE(SUM(C.COFINS), 0) AS COFINS, "
    "COALESCE(SUM(C.Irrf), 0) AS IRRF");

// The WHERE is written unconditionally, so the condition must not be empty.
SomaRetencao soma(const QString& sql, const SqlCondition& condicao)
{
    db::Query q = database().select(sql + QStringLiteral(" WHERE ") + condicao.text(), condicao.params());
    SomaRetencao s;
    if (!q.next()) return s;
    s.csll = q.money(QStringLiteral("CSLL"));
    s.pis = q.money(QStringLiteral("PIS"));
    s.cofins = q.money(QStringLiteral("COFINS"));
    // The stored value is net of the taxes withheld, so they are added back to get the gross
    // amount the thresholds are compared with: 953.50 with CSLL 10.00, PIS 6.50 and COFINS 30.00
    // gives 1000.00.
    s.bruto = q.money(QStringLiteral("Valor")) + q.money(QStringLiteral("ISS")) + q.money(QStringLiteral("INSS")) +
              s.csll + s.pis + s.cofins + q.money(QStringLiteral("IRRF"));
    return s;
}

// A tax as the calculation rounds it: above 0 to two decimals (halves away
// from zero), otherwise kept as computed.
Currency arredonda(const ExactAmount& v)
{
    return v.sign() > 0 ? v.rounded(2, Rounding::HalfAwayFromZero) : v.toCurrency();
}

// The product is not rounded here: 0.65 percent of 1234.56 is 8.02464, and only arredonda makes it
// 8.02. Rounding earlier would shift cents when the tax already withheld is subtracted.
ExactAmount taxaSobre(Currency aliquota, const ExactAmount& base) { return (ExactAmount(aliquota) * base).percent(); }

QString textoAliquota(Currency aliquota, TextoAliquota forma)
{
    // The marker is a flag and not a rate, so its own value must not reach the text.
    if (aliquota == retencao::AliquotaMarcador) return QStringLiteral("0,00 %");
    if (forma == TextoAliquota::Brasileiro) return FormataDecimais(2, false, aliquota.toDouble()) + QStringLiteral(" %");
    return FormataValor(2, 2, aliquota.toDouble()) + QStringLiteral(" %");
}

// Fills three parallel lists, where one index means one tax, so a tax is either added to all three
// or to none. The table order is the order of the lines. Rates are looked up with type "R", so the
// party is always read as a client, once for each tax.
template <typename Valor>
LinhasRetencao linhas(const QString& cliente, const ValoresRetencao& v, const QString& unidade, TextoAliquota forma,
                      Valor textoValor)
{
    struct Imposto {
        const char* nome;
        const char* linha;
        Currency valor;
    } const impostos[] = {{"IRRF", "I.R.R.F.", v.irrf}, {"COFINS", "COFINS ", v.cofins}, {"PIS", "PIS  ", v.pis},
                          {"CSLL", "CSLL ", v.csll},    {"INSS", "INSS  ", v.inss},     {"ISS", "ISS", v.iss}};
    LinhasRetencao l;
    for (const Imposto& i : impostos) {
        const Currency aliquota =
            Busca_aliquota_retencao(cliente, kReceber, QLatin1String(i.nome), unidade);
        // A tax without an amount gets no line, unless its rate is the marker: then the line
        // appears with "0,00 %" and the zero amount.
        if (i.valor <= Currency() && aliquota != retencao::AliquotaMarcador) continue;
        l.nomes << QLatin1String(i.linha);
        l.aliquotas << textoAliquota(aliquota, forma);
        l.valores << textoValor(i.valor);
    }
    return l;
}

} // namespace

// A zero rate and the marker both mean that the calculation leaves the tax at zero, although the
// marker still gets its line in linhas.
bool AliquotaValida(Currency aliquota) { return aliquota > Currency() && aliquota != retencao::AliquotaMarcador; }

// The name is matched without regard to case or outer blanks; an unknown name answers a zero rate
// and raises no error.
Currency Aliquotas::porNome(const QString& imposto) const
{
    const QString n = imposto.trimmed().toUpper();
    if (n == QLatin1String("ISS")) return iss;
    if (n == QLatin1String("INSS")) return inss;
    if (n == QLatin1String("CSLL")) return csll;
    if (n == QLatin1String("PIS")) return pis;
    if (n == QLatin1String("COFINS")) return cofins;
    if (n == QLatin1String("IRRF")) return irrf;
    return {};
}

// A null or blank code, an unknown unit and a unit that does not use its own rates all give the
// same answer, usa false, which sends mode 1 to the settings row.
AliquotasUnidade RetornaAliquotaUnidade(const QVariant& unidade)
{
    AliquotasUnidade r;
    const QString codigo = unidade.isNull() ? QString() : unidade.toString().trimmed();
    if (codigo.isEmpty()) return r;
    db::Query q = database().select(
        QStringLiteral("SELECT aliquota_iss, aliquota_irrf, aliquota_csll, aliquota_cofins, aliquota_pis, "
                       "aliquota_inss FROM Rirod_Unidade WHERE Codigo = :cod AND usar_aliquota_unidade = 1"),
        {{QStringLiteral("cod"), codigo}});
    if (!q.next()) return r;
    r.usa = true;
    r.aliquotas = {q.money(QStringLiteral("aliquota_iss")),    q.money(QStringLiteral("aliquota_irrf")),
                   q.money(QStringLiteral("aliquota_csll")),   q.money(QStringLiteral("aliquota_cofins")),
                   q.money(QStringLiteral("aliquota_pis")),    q.money(QStringLiteral("aliquota_inss"))};
    return r;
}

// Answers the configured rate only: the length of the party's code, the currency and the
// thresholds of the calculation play no part. An unknown party or a mode below 1 gives zero.
Currency Busca_aliquota_retencao(const QString& parte, const QString& tipo, const QString& imposto,
                                 const QString& unidade)
{
    const TDatam_Ger& dm = modulo();
    const AliquotasUnidade daUnid = RetornaAliquotaUnidade(unidade);
    const Parte p = leParte(normalizaTipo(tipo), parte);
    if (!p.encontrada || p.modo <= 0) return {};
    if (p.modo == 1) return aliquotasDoModo1(dm, daUnid).porNome(imposto);
    return p.aliquotas.porNome(imposto);
}

// Checks the party and the currency first and the launch type second. An empty launch type skips
// the second check, so the first result stands.
bool Condicoes_de_retencao(const QString& tipolan, const QString& tipo, const QString& moeda, const QString& parte)
{
    const QString t = normalizaTipo(tipo);
    const Parte p = leParte(t, parte);
    if (!p.encontrada) return false;
    const int tamanho = parte.trimmed().size();
    const bool real = moeda.trimmed() == QLatin1String("R$");
    // A code of 11 characters passes for a payable but not for a receivable, and 12 or more pass
    // for both. This agrees with Calcula_retencao_master, which gives rates to 11 characters only
    // on payables. Types other than "R" and "P" have already left as not found.
    bool retem = t == kReceber ? tamanho >= 12 && real && !p.estrangeira : tamanho > 10 && real && !p.estrangeira;
    if (!retem || tipolan.isEmpty()) return retem;

    if (t == kReceber) {
        const TDatam_Ger& dm = modulo();
        QString grupo = dm.sistemaTexto(QStringLiteral("grupo_retencao")).trimmed();
        if (grupo.isEmpty()) grupo = dm.sistemaTexto(QStringLiteral("Lan_G_Venda")).trimmed();
        // A receivable needs a launch type beginning with one of these settings, matched with
        // case: "VE01" passes when LanVenda is "VE". Blank settings are skipped, because every
        // text begins with an empty prefix.
        for (const QString& prefixo : {dm.sistemaTexto(QStringLiteral("LanVenda")).trimmed(),
                                       dm.sistemaTexto(QStringLiteral("lanvendaExt")).trimmed(), grupo})
            if (!prefixo.isEmpty() && tipolan.startsWith(prefixo)) return true;
        return false;
    }
    // The launch type is bound, never pasted into the statement.
    return !database()
                .scalar(QStringLiteral("SELECT 1 FROM rirod_tipolan_retencao WHERE codigo = :c"),
                        {{QStringLiteral("c"), tipolan}})
                .isValid();
}

// Picks one of three bases for the period from the type, the settings and modo, builds its
// condition and lets soma add up the rows. A positive cprIdent means a stored document, and where
// the basis compares identities only smaller ones count: for 120, documents 118 and 119 are in,
// 120 itself and 121 are not. A recalculation is thus not changed by documents entered later.
SomaRetencao getCprDoMes(const QString& tipoDoc, const QString& parte, const QDate& data, const QString& modo,
                         const QDate& dataAlternativa, int cprIdent, const QString& unidade)
{
    const TDatam_Ger& dm = modulo();
    const QString tipo = normalizaTipo(tipoDoc);
    // UsaDtBaixaRetencao and RetemCPDtVencim act only on payables, the two settings with CR only
    // on receivables, and RetemImpostoPorUnidade on both.
    const bool usaBaixa = dm.sistemaLogico(QStringLiteral("UsaDtBaixaRetencao"));
    const bool porVencimento = dm.sistemaLogico(QStringLiteral("RetemCPDtVencim"));
    const bool baixaCR = dm.sistemaLogico(QStringLiteral("UsaDtBaixaRetencaoCR"));
    const bool porEmissao = dm.sistemaLogico(QStringLiteral("RetemCRDtEmissao"));
    const bool porUnidade = dm.sistemaLogico(QStringLiteral("RetemImpostoPorUnidade"));
    const bool novo = cprIdent <= 0;
    const QString modoS = modo.trimmed().toUpper();

    // 1. Payment basis: the payments of the month with the taxes of the
    // payable each belongs to.
    if (tipo == kPagar && usaBaixa && modoS.isEmpty()) {
        // Passing "S" as modo skips this basis, which is how the master gets a sum by document
        // date although payments are the configured basis. The range for 15 March runs from 1
        // March 00:00 up to, but not including, 1 April 00:00.
        SqlCondition c = SqlCondition::equals(QStringLiteral("B.Tipo"), tipo) &&
                         SqlCondition::equals(QStringLiteral("B.Cliente"), parte) &&
                         SqlCondition::halfOpen(QStringLiteral("B.Dt_baixa"), money::inicioDoMes(data),
                                                money::inicioDoMesSeguinte(data)) &&
                         foraDosTiposRetencao(QStringLiteral("B.Tipolan"));
        if (porUnidade) c &= daUnidade(QStringLiteral("B.Unidade"), unidade);
        // The LEFT JOIN keeps a payment that has no payable: its value counts and its taxes come
        // as 0.
        return soma(QStringLiteral("SELECT ") + kSomas.arg(QStringLiteral("B.Valor")) +
                        QStringLiteral(" FROM Rirod_ContPrBx B LEFT JOIN Rirod_ContaPR C ON C.Cpr_ident = B.Ident_Cpr"),
                    c);
    }

    // Documents with status 5 or above stay out of both remaining bases.
    SqlCondition c = SqlCondition::equals(QStringLiteral("C.Tipo"), tipo) &&
                     SqlCondition::equals(QStringLiteral("C.Cliente"), parte) &&
                     SqlCondition(QStringLiteral("C.Status < 5"));
    if (tipo == kPagar && porVencimento) {
        // 2. Due-month basis.
        c &= SqlCondition::halfOpen(QStringLiteral("C.Dt_Vencim"), money::inicioDoMes(data),
                                    money::inicioDoMesSeguinte(data)) &&
             foraDosTiposRetencao(QStringLiteral("C.Tipolan"));
        if (!novo) c &= SqlCondition(QStringLiteral("C.Cpr_ident < ?"), {cprIdent});
    } else {
        // 3. Document basis.
        QDate dia = data;
        // A receivable is limited to the retention group. A payable asked for with "S" under the
        // payment basis moves to dataAlternativa, for which the master passes the acceptance date.
        if (tipo == kReceber) {
            c &= SqlCondition::startsWith(QStringLiteral("C.Tipolan"), grupoRetencao(dm));
        } else if (modoS == QLatin1String("S") && usaBaixa) {
            c &= foraDosTiposRetencao(QStringLiteral("C.Tipolan"));
            dia = dataAlternativa;
        }
        const QString coluna = tipo == kReceber && porEmissao ? QStringLiteral("C.Dt_Digit") : QStringLiteral("C.Dt_aceite");
        if (tipo != kReceber || !baixaCR) {
            // The same day.
            c &= SqlCondition::halfOpen(coluna, money::inicioDoDia(dia), money::inicioDoDiaSeguinte(dia));
            // A stored payable gets no identity filter on its own day, so the sum includes the
            // payable itself. The master relies on this when it decides whether to add the base.
            if (tipo == kReceber && !novo) c &= SqlCondition(QStringLiteral("C.Cpr_ident < ?"), {cprIdent});
        } else {
            const QString& inst = dm.instalacao();
            // For the two installations named here the sum covers the complete month, later
            // documents included, unless RetemCRDtEmissao is on. Elsewhere it ends with the day of
            // the document.
            const bool mesInteiro =
                (inst == QLatin1String("Velden") || inst == QLatin1String("Tarnoc")) && !porEmissao;
            if (mesInteiro) {
                c &= SqlCondition::halfOpen(coluna, money::inicioDoMes(dia), money::inicioDoMesSeguinte(dia));
            } else if (novo) {
                // Month to date.
                c &= SqlCondition::halfOpen(coluna, money::inicioDoMes(dia), money::inicioDoDiaSeguinte(dia));
            } else {
                // Earlier days, or the same day with a smaller identity.
                c &= SqlCondition::halfOpen(coluna, money::inicioDoMes(dia), money::inicioDoDia(dia)) ||
                     (SqlCondition::halfOpen(coluna, money::inicioDoDia(dia), money::inicioDoDiaSeguinte(dia)) &&
                      SqlCondition(QStringLiteral("C.Cpr_ident < ?"), {cprIdent}));
            }
        }
    }
    if (porUnidade) c &= daUnidade(QStringLiteral("C.Unidade"), unidade);
    return soma(QStringLiteral("SELECT ") + kSomas.arg(QStringLiteral("C.Valor")) + QStringLiteral(" FROM Rirod_ContaPR C"),
                c);
}

// Sums what is still unpaid on the party's payables: one of 1000.00 with 400.00 paid counts
// 600.00, plus the taxes recorded on it. UsaDtBaixaRetencao selects by the scheduled day and takes
// precedence over RetemCPDtVencim, which selects by the due month. With neither setting, or for a
// receivable, the sums are zero.
SomaRetencao getCprDoMesMerrow(const QString& tipoDoc, const QString& parte, const QString& unidade,
                               const QDate& dataProgr, const QDate& dataVencim)
{
    const TDatam_Ger& dm = modulo();
    if (normalizaTipo(tipoDoc) != kPagar) return {};
    SqlCondition c = SqlCondition::equals(QStringLiteral("C.Tipo"), kPagar) &&
                     SqlCondition::equals(QStringLiteral("C.Cliente"), parte) &&
                     SqlCondition(QStringLiteral("C.Status BETWEEN 0 AND 3"));
    if (dm.sistemaLogico(QStringLiteral("UsaDtBaixaRetencao")))
        c &= SqlCondition::halfOpen(QStringLiteral("C.Dt_Progr"), money::inicioDoDia(dataProgr),
                                    money::inicioDoDiaSeguinte(dataProgr));
    else if (dm.sistemaLogico(QStringLiteral("RetemCPDtVencim")))
        c &= SqlCondition::halfOpen(QStringLiteral("C.Dt_Vencim"), money::inicioDoMes(dataVencim),
                                    money::inicioDoMesSeguinte(dataVencim));
    else
        return {};
    if (dm.sistemaLogico(QStringLiteral("RetemImpostoPorUnidade"))) c &= daUnidade(QStringLiteral("C.Unidade"), unidade);
    return soma(QStringLiteral("SELECT ") + kSomas.arg(QStringLiteral("COALESCE(C.Valor, 0) - COALESCE(C.Valor_pg, 0)")) +
                    QStringLiteral(" FROM Rirod_ContaPR C"),
                c);
}

ResultadoRetencao Calcula_retencao_master(const PedidoRetencao& p)
{
    TDatam_Ger& dm = datamGer();
    // The row is reread for each calculation, while modulo() in the functions called below reads
    // it only when it is not open. They therefore work with the settings loaded here.
    dm.RefreshSistema();
    const QString tipo = normalizaTipo(p.tipo);
    const QString parte = p.parte.trimmed();
    ResultadoRetencao r;
    // The early returns below hand back this state: the full amount as net and no taxes.
    r.liquido = p.valor;

    // 1-3
    const AliquotasUnidade unidade = RetornaAliquotaUnidade(p.unidade);
    const Parte party = leParte(tipo, parte);
    // The discount is a percentage: 1000.00 with 10 gives a base of 900.00.
    const ExactAmount base = ExactAmount(p.valor) - (ExactAmount(p.valor) * ExactAmount(p.desconto)).percent();

    // 4. The sums of the period.
    const bool usaBaixa = dm.sistemaLogico(QStringLiteral("UsaDtBaixaRetencao"));
    const bool porVencimento = dm.sistemaLogico(QStringLiteral("RetemCPDtVencim"));
    const bool opcoesCP = tipo == kPagar && (usaBaixa || porVencimento);
    ExactAmount mes = base;   // M
    ExactAmount aberto;       // S
    ExactAmount somaIR;       // T
    SomaRetencao retidas;     // contributions already withheld
    // Without accumulation the document is judged alone: mes stays at the base and nothing counts
    // as already withheld.
    if (p.acumula == 1 && party.encontrada) {
        retidas = getCprDoMes(tipo, parte, p.data, QString(), p.dataAceite, p.cprIdent, p.unidade);
        // New is decided here by editando, but in getCprDoMes by cprIdent. The caller must keep
        // the two in step, or the document is left out of the sums or counted twice.
        const bool novo = p.editando != 1;
        if (!novo) {
            mes = retidas.bruto;
            // The base is added where the sum stops before the current document. A payable without
            // the two payment options is summed over its whole day and already contains itself, so
            // nothing is added. One installation adjustment also leaves the base out.
            if ((tipo == kReceber || opcoesCP) && !TemAjusteCore(dm.instalacao(), DiferencaCore::RetencaoAlteradaSemBase)) mes += base;
            // The unpaid sum already contains the stored document, and its base is taken off so
            // that it does not count in both mes and aberto. A new document is not stored yet, so
            // the other branch subtracts nothing.
            if (opcoesCP)
                aberto = ExactAmount(getCprDoMesMerrow(tipo, parte, p.unidade, p.dataProgr, p.dataVencim).bruto) - base;
        } else {
            mes = ExactAmount(retidas.bruto) + base;
            if (opcoesCP) aberto = getCprDoMesMerrow(tipo, parte, p.unidade, p.dataProgr, p.dataVencim).bruto;
        }
        if (opcoesCP) {
            // The total for the IRRF threshold may follow another date than the contributions,
            // hence the second read with "S" and the acceptance date.
            somaIR = getCprDoMes(tipo, parte, p.data, QStringLiteral("S"), p.dataAceite, p.cprIdent, p.unidade).bruto;
            if (novo) somaIR += base;
        }
    }

    // 5-6
    if (!party.encontrada) return r;
    const bool forca = p.forca == QLatin1String("Sim");
    // A foreign party stops the retention of receivables only; a foreign payable goes on. The
    // forcing value must be exactly "Sim".
    if (((party.estrangeira && tipo != kPagar) || party.modo < 1) && !forca) return r;

    // 7. Rates.
    Aliquotas a;
    const int tamanho = parte.size();
    auto doModo = [&]() -> Aliquotas {
        if (party.modo == 1) return aliquotasDoModo1(dm, unidade);
        if (party.modo == 2) return party.aliquotas;
        return {};
    };
    // More than 11 characters get all six rates. Exactly 11 on a payable get ISS, IRRF and INSS,
    // and the contributions stay at zero. In the remaining cases all rates are zero and no tax
    // results.
    if (tamanho > 11) {
        a = doModo();
    } else if (tamanho == 11 && tipo == kPagar) {
        const Aliquotas m = doModo();
        a.iss = m.iss;
        a.irrf = m.irrf;
        a.inss = m.inss;
    }

    // 8
    const ExactAmount mes2 = mes.isZero() ? base : mes;
    if (somaIR.isZero()) somaIR = mes;

    // 9-11
    ValoresRetencao& v = r.impostos;
    if (tamanho > 11) {
        const ExactAmount limiteIR(retencao::LimiteIrrfPessoaJuridica);
        // The limit must be exceeded, not just reached. With SomaIR on, the period total can open
        // the tax as well, but the tax is still charged on the current base alone.
        if (AliquotaValida(a.irrf) &&
            (base > limiteIR || (dm.sistemaLogico(QStringLiteral("SomaIR")) && somaIR > limiteIR)))
            v.irrf = arredonda(taxaSobre(a.irrf, base));
        if (AliquotaValida(a.iss)) v.iss = arredonda(taxaSobre(a.iss, base));
        if (AliquotaValida(a.inss)) v.inss = arredonda(taxaSobre(a.inss, base));

        const ExactAmount limite(dm.sistemaMoeda(QStringLiteral("LimiteRet")));
        // Decides between the two ways of charging contributions below. Simple applies when
        // neither payment option is on for a payable, or when UsaDtBaixaRetencaoCR is off for a
        // receivable.
        const bool simples = (tipo == kPagar && !usaBaixa && !porVencimento) ||
                             (tipo == kReceber && !dm.sistemaLogico(QStringLiteral("UsaDtBaixaRetencaoCR")));
        struct Contribuicao {
            Currency aliquota;
            Currency retido;
            Currency* valor;
            bool pis;
        } const contribuicoes[] = {{a.csll, retidas.csll, &v.csll, false},
                                   {a.pis, retidas.pis, &v.pis, true},
                                   {a.cofins, retidas.cofins, &v.cofins, false}};
        // The simple way charges the current base once the period reaches LimiteRet. The other
        // charges the whole period and subtracts what was already withheld, so the document that
        // crosses the limit catches up for the earlier ones. With a limit of 5000, 4000 before
        // without retention, a new 2000 and a rate of 1, it withholds 60.00, where the simple way
        // withholds 20.00. The unpaid sum helps to reach the limit but is not taxed itself.
        for (const Contribuicao& c : contribuicoes) {
            if (!AliquotaValida(c.aliquota)) continue;
            if (simples) {
                if (limite <= mes) *c.valor = arredonda(taxaSobre(c.aliquota, base));
            } else if (limite <= mes2 + aberto) {
                ExactAmount x = taxaSobre(c.aliquota, mes2) - ExactAmount(c.retido);
                // Earlier taxes were rounded one by one, so their sum can differ slightly from the
                // tax on the total. On a document of zero value such a small PIS remainder is
                // dropped.
                if (c.pis && p.valor.isZero() && x < ExactAmount(Currency::fromRaw(100))) x = ExactAmount();
                *c.valor = arredonda(x);
            }
        }
    } else if (tamanho == 11 && tipo == kPagar) {
        // The configured rate only switches the tax on; the percentage comes from the brackets.
        // The period total selects the bracket, while percentage and deduction apply to the
        // current base. Up to and including FaixaIrrf1 nothing is withheld.
        if (AliquotaValida(a.irrf)) {
            ExactAmount ir;
            if (mes2 > ExactAmount(retencao::FaixaIrrf2))
                ir = base * ExactAmount::fraction(retencao::AliquotaFaixa2Milesimos, 3) -
                     ExactAmount(retencao::DeducaoFaixa2);
            else if (mes2 > ExactAmount(retencao::FaixaIrrf1))
                ir = base * ExactAmount::fraction(retencao::AliquotaFaixa1Milesimos, 3) -
                     ExactAmount(retencao::DeducaoFaixa1);
            // A bracket chosen on the month total can give the current amount
            // a negative tax: none is withheld then.
            if (ir.sign() < 0) ir = ExactAmount();
            v.irrf = arredonda(ir);
        }
        if (AliquotaValida(a.iss)) v.iss = arredonda(taxaSobre(a.iss, base));
        // The ceiling applies to this document alone, without regard to INSS withheld earlier in
        // the month, and the branch for longer codes has no ceiling.
        if (AliquotaValida(a.inss)) v.inss = std::min(arredonda(taxaSobre(a.inss, base)), retencao::TetoInss);
    }

    // 12
    r.liquido = p.valor - v.total();
    // A document of zero value can still carry taxes caught up from the period. Its net is then
    // held at zero, but the taxes in r.impostos are not reduced to match.
    if (r.liquido < Currency()) r.liquido = Currency();
    return r;
}

// Amounts carry the caller's currency text, a blank and two decimals; selection and order of the
// lines come from linhas.
LinhasRetencao Poe_dados_retencoes(const QString& cliente, const ValoresRetencao& valores, const QString& unidade,
                                   const QString& moeda, TextoAliquota forma)
{
    return linhas(cliente, valores, unidade, forma,
                  [&](Currency v) { return moeda + QLatin1Char(' ') + FormataDecimais(2, false, v.toDouble()); });
}

// Gives the same lines as Poe_dados_retencoes, but with "R$ " fixed and the amounts written by
// FormataValor, so no currency is asked for.
LinhasRetencao Poe_dados_retencoesRBuilder(const QString& cliente, const ValoresRetencao& valores,
                                           const QString& unidade, TextoAliquota forma)
{
    return linhas(cliente, valores, unidade, forma,
                  [](Currency v) { return QStringLiteral("R$ ") + FormataValor(6, 2, v.toDouble()); });
}

} // namespace lavrix::core
