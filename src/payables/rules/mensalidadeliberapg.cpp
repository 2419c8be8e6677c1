/*
 * Decides and words the extra payables of a tuition settlement, without touching the database. One
 * path splits agreement interest with DivideJurosAcordo, the other picks taxes with
 * ImpostosALancar; CPRMensalidade turns an amount and entry type from either path into the
 * parameters of a payable. The remaining functions only compose the notes, summaries and refusals
 * shown or stored along the way.
 */
#include "payables/rules/mensalidadeliberapg.h"

#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::payables {

using ::lavrix::text::s;

bool MensalidadeLiberapg(bool utilizaImportacao, const CPRLiberapg& r, const QString& pasta)
{
    return utilizaImportacao && r.tipo == s("R") && !pasta.trimmed().isEmpty();
}

std::optional<DivisaoJurosAcordo> DivideJurosAcordo(Currency juros, const std::optional<Currency>& percentual)
{
    // An absent percentage and a zero one differ: absent means no split at all, while zero is a
    // valid split with the whole interest passed on.
    if (!percentual || *percentual < Currency()) return std::nullopt;
    DivisaoJurosAcordo d;
    if (percentual->isZero()) {
        d.repasse = juros.rounded(2);
        return d;
    }
    d.honorarios = mulDiv(juros, *percentual, Currency(100)).rounded(2);
    // The passed-on part is what remains after the rounded fee, not a second percentage, so the
    // parts add up to an interest of two decimals. With 10,01 at 33 the fee is 3,30 and the rest
    // 6,71.
    d.repasse = (juros - d.honorarios).rounded(2);
    return d;
}

QString MensagemJurosPagarExistente(const QString& tipolan, const QString& numdoc)
{
    return s("Existe uma parcela do tipo a pagar em aberto referente a este lançamento(") + tipolan + s(") de juros.") +
           s("\rFavor cancelar primeiro esta parcela do tipo \"P\" !\rNúmero do documento \"P\" : ") + numdoc;
}

QString MensagemTiposJurosIguais(const QString& repasse, const QString& hono)
{
    return s("Os tipos de lançamentos de juros não podem ser iguais. \r\nFavor verificar o tipo de lançamento na tela "
             "de parâmetros do sistema (\"ImportacaoWendalTipoLanJurosHono\")\r\n") +
           repasse + s(" - (Parâmetro)") + hono;
}

db::Params CPRMensalidade(const CPRLiberapg& r, const QString& pasta, Currency valor, const QString& tipolan,
                          const QString& obs, const QDateTime& agora)
{
    // Acceptance, due and scheduled dates take midnight of the day; Dt_Digit keeps the time of
    // entry from the same instant.
    const QDateTime hoje = agora.date().startOfDay();
    return {{s("Tipodoc"), r.tipodoc},       {s("Numdoc"), r.numdoc},         {s("Cliente"), r.cliente},
            {s("Tipo"), s("P")},             {s("Centro"), r.centro},         {s("Valor"), valor.toVariant()},
            {s("Dt_Aceite"), hoje},          {s("Dt_Vencim"), hoje},          {s("Dt_Progr"), hoje},
            {s("Tipolan"), tipolan},         {s("Status"), 2},                {s("Historico"), QString()},
            {s("Obs"), obs},                 {s("Valor_Or"), valor.toVariant()}, {s("Dt_Digit"), agora},
            {s("Codigo_Comp"), pasta},       {s("Unidade"), r.unidade},       {s("Moeda"), r.moeda},
            {s("PRConta"), r.prConta},       {s("Contrato"), r.contrato},     {s("Baixado"), 0}};
}

QString ObsRepasseJuros(const QString& pasta) { return s("Referente ao valor de juros de repasse do acordo ") + pasta; }

QList<ImpostoMensalidade> ImpostosALancar(const ConfigMensalidade& c, const ImpostosMensalidade& i)
{
    // The order of this table is the order of the returned list. Each row pairs a withheld amount
    // with the entry type configured for that tax.
    const ImpostoMensalidade todos[] = {{s("IRRF"), i.irrf, c.irrf}, {s("COFINS"), i.cofins, c.cofins},
                                        {s("CSLL"), i.csll, c.csll}, {s("PIS"), i.pis, c.pis},
                                        {s("ISS"), i.iss, c.iss},    {s("INSS"), i.inss, c.inss}};
    QList<ImpostoMensalidade> r;
    // A tax whose type is blank is skipped without a message, even when its amount is above zero.
    for (const ImpostoMensalidade& t : todos)
        if (t.valor > Currency() && !t.tipolan.trimmed().isEmpty()) r << t;
    return r;
}

QString ObsImpostoMensalidade(const QString& nome, const QString& pasta)
{
    return s("Referente ao valor do ") + nome + s(" sobre honorários do aluno : ") + pasta;
}

QString LinhaResumoImposto(const ImpostoMensalidade& i)
{
    return s("Tipo Imposto : ") + i.nome + s(" |  Valor : ") + i.valor.rounded(2).toBr(2);
}

QString ResumoImpostos(const QStringList& linhas)
{
    return s("Atenção, o sistema lançou contas a pagar referente a impostos : \r\n") + linhas.join(s("\r\n"));
}

QString MensagemFalhaImposto(const QString& nome)
{
    // The comparisons are evaluated before the "?:", so IRRF and INSS both get "\r\n" and the
    // other names "\r".
    const QString quebra = nome == s("IRRF") || nome == s("INSS") ? s("\r\n") : s("\r");
    return s("Não foi possível gravar a CPR referente ao ") + nome + s(".") + quebra +
           s("Talvez este imposto já foi lançado no sistema !");
}

} // namespace lavrix::payables
