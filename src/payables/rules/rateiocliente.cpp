/*
 * Splits one receivable into copies, one for each row of its client's percent formula.
 * VerificaRateioCliente screens the request beforehand; RateiaEntreClientes then reads record and
 * formula again, as they may have changed, and works in one transaction. The order of the steps
 * matters: the gross amount is split, retentions are settled for each copy, and the sector rows
 * are scaled to the value that results.
 */
#include "payables/rules/rateiocliente.h"

#include "core/routines/contadores.h"
#include "payables/data/exclusaocpr.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/registrocpr.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace rateioclienteregras {

// A column set whatever case the engine gave its name.
void poeColuna(db::Params& p, const QString& nome, const QVariant& valor)
{
    // Other spellings of the name are removed first; otherwise VALOR and Valor could stand side by
    // side in the map and both reach the insert. erase returns the next position, so the loop does
    // not step after it.
    for (auto it = p.begin(); it != p.end();) {
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) it = p.erase(it);
        else ++it;
    }
    p.insert(nome, valor);
}

Currency dinheiro(const db::Params& p, const char* nome) { return Currency::fromVariant(ColunaCPR(p, nome)); }
QString texto(const db::Params& p, const char* nome) { return ColunaCPR(p, nome).toString(); }

} // namespace rateioclienteregras

using namespace rateioclienteregras;

bool PercentualRateioCompleto(const QList<CotaRateioCliente>& formula)
{
    // Three rows of 33.3333 add up to 99.9999, which rounds to 100.00 and passes; 99.99 does not.
    // An empty formula totals zero and fails.
    Currency total;
    for (const CotaRateioCliente& c : formula) total = total.rounded(4) + c.percentual;
    return total.rounded(2) == Currency(100);
}

std::optional<RecusaRateioCliente> VerificaRateioCliente(const SituacaoRateioCliente& st,
                                                         const QList<CotaRateioCliente>& formula,
                                                         const QString& plural)
{
    // The first check that fails answers, so the order matters: tipo and status mean something
    // just when there is a current record, and an empty formula is caught before the percent
    // check, which it would also fail with a less exact message.
    if (!st.comRegistros) return RecusaRateioCliente{s("Execute a pesquisa de CPRs antes de prosseguir."), true};
    if (st.editando)
        return RecusaRateioCliente{s("Conclua a inclusão/alteração na conta atual antes de realizar um rateio entre ") +
                                   plural + s(".")};
    if (!st.comRegistro) return RecusaRateioCliente{s("Selecione uma conta para realizar um rateio entre ") + plural + s(".")};
    if (st.tipo.trimmed() != s("R")) return RecusaRateioCliente{s("Somente contas a receber podem ser rateadas.")};
    if (st.status < 0 || st.status > 2)
        return RecusaRateioCliente{s("Somente contas com o status \"Aguard. Departamento\", \"Aguard. Diretoria\"\r\n"
                                     "ou \"Liberado p/ Baixa\" podem ser rateadas.")};
    if (formula.isEmpty())
        return RecusaRateioCliente{s("Este cliente não possui ") + plural + s(" para realizar o rateio.")};
    if (!PercentualRateioCompleto(formula))
        return RecusaRateioCliente{s("O percentual total deve ser exatamente 100% para que o rateio possa ser realizado.")};
    return std::nullopt;
}

QString PerguntaRateioCliente()
{
    return s("Tem certeza que deseja ratear a conta selecionada?\n\rEsta operação é irreversível.");
}

QList<ValoresCotaRateio> ValoresRateioCliente(const db::Params& o, const QList<CotaRateioCliente>& formula)
{
    // The retentions are added back because each copy has its own settled later. With Valor 940
    // and retentions of 60, bruto is 1000; three rows of 33.3333 then get 333.333, 333.333 and, as
    // the remainder, 333.334.
    Currency bruto = dinheiro(o, "Valor");
    for (const char* imposto : {"Irrf", "CSLL", "PIS", "COFINS", "ISS", "INSS"}) bruto += dinheiro(o, imposto);
    const Currency valorOr = dinheiro(o, "Valor_Or");
    QList<ValoresCotaRateio> l;
    Currency restoValor = bruto, restoOr = valorOr;
    for (int i = 0; i < formula.size(); ++i) {
        ValoresCotaRateio v;
        if (i == formula.size() - 1) {
            // The last percent is not used: the remainder absorbs both the roundings and a formula
            // that stops at 99.9999.
            v = {restoValor, restoOr};
        } else {
            v.valor = mulDiv(bruto, formula[i].percentual, Currency(100), Rounding::HalfAwayFromZero);
            v.valorOr = mulDiv(valorOr, formula[i].percentual, Currency(100), Rounding::HalfAwayFromZero);
        }
        restoValor -= v.valor;
        restoOr -= v.valorOr;
        l << v;
    }
    return l;
}

QString PercentualTexto(Currency percentual)
{
    // "50.0000" loses its zeros and then the point. The loop ends once the point is gone, so
    // "100.0000" gives "100" and not "1".
    QString t = percentual.toString(4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString LinhaHistoricoRateado(const QString& plural, const QDateTime& quando, const QString& usuario)
{
    return s("\n\r*** Documento rateado entre ") + plural + s(" em ") + quando.toString(s("dd/MM/yyyy hh:mm:ss")) +
           s(" por: ") + usuario;
}

QString NotaCopiaRateio(const QString& tipodoc, const QString& numdoc, Currency percentual)
{
    return s("*** Conta criada através de rateio da conta ") + tipodoc + s(" ") + numdoc + s(". Esta conta equivale a ") +
           PercentualTexto(percentual) + s("% do documento original.");
}

bool NumeraComoFatura(const QString& tipodoc) { return tipodoc.trimmed().toUpper() == s("FAT"); }

db::Params ColunasCopiaRateio(const db::Params& origem, const CotaRateioCliente& cota, const ValoresCotaRateio& v,
                              const QString& numdoc)
{
    // Starting from the whole source row carries over the columns not set below. The key is left
    // out so that the copy does not claim the source's.
    db::Params c = origem;
    for (auto it = c.begin(); it != c.end();) {
        if (it.key().compare(s("Cpr_ident"), Qt::CaseInsensitive) == 0) it = c.erase(it);
        else ++it;
    }
    poeColuna(c, s("Origem_cpr"), ColunaCPR(origem, "Cpr_ident"));
    poeColuna(c, s("Numdoc"), numdoc);
    poeColuna(c, s("Valor"), v.valor.toVariant());
    poeColuna(c, s("Valor_Or"), v.valorOr.toVariant());
    poeColuna(c, s("Cliente"), cota.rateio);
    // The note names the source's number, hence the reads from origem: in c, Numdoc is already the
    // new one.
    poeColuna(c, s("Obs"), texto(origem, "Obs") + s("\n\r") +
                               NotaCopiaRateio(texto(origem, "Tipodoc"), texto(origem, "Numdoc"), cota.percentual));
    return c;
}

QList<SetorRateioCPR> SetoresDaCopia(const QList<SetorRateioCPR>& origem, Currency valorOrigem, Currency valorCopia)
{
    // Each row's value as a share of the source's, applied to the copy's:
    // computed on the running total, so rounding never drifts.
    QList<SetorRateioCPR> l;
    // Take a source of 30 with three rows of 10 and a copy of 10: the running totals become
    // 3.3333, 6.6667 and 10, and the rows are their differences, 3.3333, 3.3334 and 3.3333.
    Currency acumulado, anterior;
    for (const SetorRateioCPR& r : origem) {
        acumulado += r.valor;
        const Currency ate = valorOrigem.isZero() ? (valorCopia * acumulado).rounded(4)
                                                  : mulDiv(valorCopia, acumulado, valorOrigem, Rounding::HalfAwayFromZero);
        l << SetorRateioCPR{r.setor, ate - anterior};
        anterior = ate;
    }
    return l;
}

ResultadoRateioCliente RateiaEntreClientes(db::Database& db, const PedidoRateioCliente& p)
{
    db::Transaction t(db);
    // Read before MarcaCPRRateada runs, so the copies do not carry the history line written to the
    // source.
    const db::Params origem = LeCPR(db, p.origem);
    if (origem.isEmpty()) throw std::runtime_error("a conta a ratear não existe mais");
    const QString cliente = texto(origem, "Cliente").trimmed();
    const QList<CotaRateioCliente> formula = FormulaRateioCliente(db, cliente);
    if (formula.isEmpty() || !PercentualRateioCompleto(formula))
        throw std::runtime_error("a fórmula de rateio do cliente mudou");
    const QList<SetorRateioCPR> setores = SetoresRateioCPR(db, p.origem);
    // This is Valor as stored, not the gross amount, because the sector rows are later scaled to
    // the copy's Valor after its retention step.
    const Currency valorOrigem = dinheiro(origem, "Valor");

    ResultadoRateioCliente r;
    MarcaCPRRateada(db, p.origem, LinhaHistoricoRateado(p.rotuloPlural, p.agora, p.usuario));
    const QList<ValoresCotaRateio> valores = ValoresRateioCliente(origem, formula);
    const QString contador = NumeraComoFatura(texto(origem, "Tipodoc")) ? s("FAT") : s("CPR");
    for (int i = 0; i < formula.size(); ++i) {
        const QString numdoc = QString::number(core::ProximoNumero(db, contador));
        db::Params c = ColunasCopiaRateio(origem, formula[i], valores[i], numdoc);
        RegistroCPR reg = RegistroDeColunas(c);
        // Without a condicoes callback, or when it declines, the copy's retentions are zeroed. reg
        // was built from c, so it is judged with the share's client and gross value.
        if (p.condicoes && p.condicoes(reg)) {
            CalculaRetencaoRateio(reg, false, s("Não"), p.retencao, p.calcula);
        } else {
            Zera_retencao(reg);
        }
        // The retention step worked on reg, not on the columns. Without copying the results back,
        // the insert would store the gross share beside the source's own retentions.
        poeColuna(c, s("Valor"), reg.valor.toVariant());
        const std::pair<const char*, Currency> impostos[] = {{"Irrf", reg.retencoes.irrf},     {"CSLL", reg.retencoes.csll},
                                                             {"PIS", reg.retencoes.pis},       {"COFINS", reg.retencoes.cofins},
                                                             {"ISS", reg.retencoes.iss},       {"INSS", reg.retencoes.inss}};
        for (const auto& [nome, valor] : impostos) poeColuna(c, s(nome), valor.toVariant());
        const int chave = InsereCPR(db, c);
        if (!setores.isEmpty()) {
            // The source's rows replace whatever the sector's default formula gave.
            db.exec(s("DELETE FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c"), {{s("c"), chave}});
            InsereSetoresRateioCPR(db, chave, SetoresDaCopia(setores, valorOrigem, reg.valor));
        }
        r.documentos << texto(origem, "Tipodoc") + s(" ") + numdoc;
        r.copias << chave;
    }
    // The source goes last, once the copies are in. Its description comes from the row read at the
    // start, and numdocExcluido, filled just here, makes the final message mention the deletion.
    if (p.excluiOrigem) {
        ExclusaoCPR e;
        e.ident = p.origem;
        e.tipodoc = texto(origem, "Tipodoc");
        e.numdoc = texto(origem, "Numdoc");
        e.cliente = cliente;
        e.tipo = texto(origem, "Tipo");
        e.tipolan = texto(origem, "Tipolan");
        e.valor = valorOrigem;
        e.modoCentral = p.modoCentral;
        e.usuario = p.usuario;
        e.agora = p.agora;
        ApagaCPR(db, e);
        r.numdocExcluido = e.numdoc;
    }
    // Nothing is kept until this line: an exception above drops the mark, the copies and the
    // deletion together.
    t.commit();
    return r;
}

QString MensagemRateioConcluido(const ResultadoRateioCliente& r)
{
    QString documentos;
    for (const QString& d : r.documentos) documentos += d + s("\n\r");
    QString m = s("Operação concluída. Os seguintes documentos foram criados:\n\r\r") + documentos;
    if (!r.numdocExcluido.isEmpty()) m += s("\r\nA CPR original de nº ") + r.numdocExcluido + s(" foi excluída.");
    return m;
}

QString MensagemErroRateio(const QString& erro)
{
    return s("Erro ao ratear a conta: \"") + erro + s("\"\rFavor entrar em contato com a Tessar.");
}

} // namespace lavrix::payables
