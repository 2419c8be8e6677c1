/*
 * Turns one invoice into the name and text pairs that fill a Word template. ValoresWordFatura
 * writes a fixed list from the invoice row, the calculated fields, the bank and the run's context,
 * then appends the list of VariaveisWordFatura, whose placeholder names are derived from query
 * field names. Both go through the same small formatters, so amounts and plain dates look alike in
 * either list. Nothing is kept between calls: each call builds its result from its arguments.
 */
#include "billing/rules/valoreswordfatura.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

#include <QLocale>
#include <QVariant>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The conversion to double is for printing only. Sums of amounts, such as the four taxes together,
// are made in Currency before they get here.
QString wordValor(Currency v) { return core::FormataDecimais(2, true, v.toDouble()); }

// Gives either a ten-character date or an empty string, and DataMesDiaAno further down accepts
// both.
QString wordData(const QDateTime& d) { return d.isValid() ? d.date().toString(s("dd/MM/yyyy")) : QString(); }

// The month names come in as a function, so one helper serves Portuguese, English and Spanish.
// With March 2024 and the separator "/", the result is March's name followed by "/2024".
QString wordMesAno(const QDateTime& d, QString (*mes)(int), const QString& separador)
{
    // An invalid date has month 0, which must not reach the month-name function; the placeholder
    // becomes empty instead.
    if (!d.isValid()) return {};
    return mes(d.date().month()) + separador + QString::number(d.date().year());
}

// The unit words are fixed as REAL and REAIS; the row's moeda plays no part in the text.
QString wordExtenso(Currency v)
{
    int largura = 500;
    return core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), v);
}

// The generic list: each field of the row under its query name, as
// "<V" + the name without "_" in upper case + ">".
struct CampoWord {
    const char* nome;
    // The type held here decides the printed format in wordGenerico, so changing a row field's
    // type can change what the template shows.
    QVariant valor;
};

// Formats by the type stored in the variant, not by the field. Types without a branch of their own
// fall to toString: texts pass unchanged and an empty variant gives an empty string, but a plain
// double would appear without the money format.
QString wordGenerico(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? s("Sim") : QString::fromUtf8("Não");
    case QMetaType::QDateTime:
        return wordData(v.toDateTime());
    default:
        // Currency is not a built-in Qt type, so its type id is no compile-time constant and
        // cannot be a case label; hence the comparison here.
        if (v.metaType() == QMetaType::fromType<Currency>()) return wordValor(v.value<Currency>());
        return v.toString();
    }
}

} // namespace

QList<docx::Placeholder> VariaveisWordFatura(const ImpressaoFatura& f)
{
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& k = f.campos;
    // QVariant has no implicit constructor for a custom type, so each Currency must be wrapped
    // explicitly.
    const auto m = [](Currency c) { return QVariant::fromValue(c); };
    // The names are part of the contract with the templates: renaming an entry renames its
    // placeholder. Upper and lower case and underscores in them do not matter.
    const CampoWord campos[] = {
        {"Razao", l.razao}, {"Endereco", l.endereco}, {"Numero", l.numero}, {"Complemento", l.complemento},
        {"Bairro", l.bairro}, {"Cidade", l.cidade}, {"Cep", l.cep}, {"UF", l.uf}, {"Contato", l.contato},
        {"Pais", l.pais}, {"Fone1", l.fone1}, {"Fax", l.fax}, {"Inscricao", l.inscricao}, {"InscricaoM", l.inscricaoM},
        {"Cob_Endereco", l.cobEndereco}, {"Cob_Numero", l.cobNumero}, {"Cob_Complemento", l.cobComplemento},
        {"Cob_Bairro", l.cobBairro}, {"Cob_Cidade", l.cobCidade}, {"Cob_Cep", l.cobCep}, {"Cob_UF", l.cobUF},
        {"Cob_Pais", l.cobPais}, {"ObsFatura", l.obsFatura}, {"pessoa_fisica", l.pessoaFisica}, {"Ing", l.ing},
        {"DescontoFatura", m(l.descontoFatura)}, {"Cliente", l.cliente}, {"Tipo", l.tipo}, {"Portador", l.portador},
        {"moeda", l.moeda}, {"Numdoc", l.numdoc}, {"PRConta", l.prConta}, {"Unidade", l.unidade},
        {"Dt_Vencim", l.dtVencim}, {"dt_aceite", l.dtAceite}, {"Dt_Progr", l.dtProgr}, {"Desconto", m(l.desconto)},
        {"Valor", m(l.valor)}, {"Valor_pg", m(l.valorPg)}, {"Valor_Or", m(l.valorOr)}, {"irrf", m(l.irrf)},
        {"INSS", m(l.inss)}, {"ISS", m(l.iss)}, {"PIS", m(l.pis)}, {"COFINS", m(l.cofins)}, {"CSLL", m(l.csll)},
        {"Descricao", l.descricao}, {"Codigo_Comp", l.codigoComp}, {"NumPrc1", l.numPrc1}, {"DescPasta", l.descPasta},
        {"ValorRet", m(k.valorRet)}, {"ValorFat", m(k.valorFat)}, {"DescontoVal", m(k.descontoVal)},
        {"Valor_liq", m(k.valorLiq)},
    };
    QList<docx::Placeholder> out;
    // For example, "Cob_Endereco" loses its underscore and becomes "<VCOBENDERECO>", and
    // "dt_aceite" becomes "<VDTACEITE>".
    for (const CampoWord& c : campos)
        out.append({s("<V") + QString::fromLatin1(c.nome).remove(QLatin1Char('_')).toUpper() + QLatin1Char('>'),
                    wordGenerico(c.valor)});
    return out;
}

// Swaps day and month by position, without parsing: "25/03/2024" gives "03/25/2024". The input
// must already be in dd/MM/yyyy form.
QString DataMesDiaAno(const QString& data)
{
    // Shorter text, such as the empty string of a missing due date, is returned as it came, so no
    // stray slashes are printed.
    if (data.size() < 10) return data;
    return data.mid(3, 2) + QLatin1Char('/') + data.left(2) + QLatin1Char('/') + data.mid(6, 4);
}

// c.hoje must be a valid date, since its month goes to the name functions without the check that
// the row's dates get.
QList<docx::Placeholder> ValoresWordFatura(const ImpressaoFatura& f, const ContextoWordFatura& c)
{
    const LinhaFaturaCpr& l = f.linha;
    const CamposFatura& k = f.campos;
    // Switches street, number, complement and postal code to the billing address. District, city,
    // state and country, and <VNUMEND>, stay with the main address.
    const bool cobranca = f.empresa.enderecoCobranca;
    const QString hoje = c.hoje.toString(s("dd/MM/yyyy"));
    const QString venc = wordData(l.dtVencim);

    // The share of each tax in the gross amount; 0 when nothing is due.
    const double bruto = (l.valor + k.valorRet).toDouble();
    // With valor 938.50 and valorRet 61.50 the gross is 1000, so a tax of 15 gives 1.5. The second
    // test prevents a division by zero when valor and valorRet cancel out.
    const auto perc = [&](Currency imposto) {
        return l.valor.isZero() || bruto == 0 ? 0.0 : imposto.toDouble() * 100 / bruto;
    };
    // The order is IRRF, COFINS, PIS, CSLL, and the list below reads it by index. The values are
    // unrounded, so <VPERCTOTAL> adds them before formatting and can differ slightly from the sum
    // of the printed percentages.
    const double percs[] = {perc(l.irrf), perc(l.cofins), perc(l.pis), perc(l.csll)};
    const auto textoPerc = [](double v) { return core::FormataDecimais(2, true, v) + QLatin1Char('%'); };

    // The gross in words is valorFat, as in <VVALORHORAS>, while <VVALORBRU> prints valorLiq plus
    // valorRet.
    const QString extBruto = wordExtenso(k.valorFat);
    const QString extLiq = wordExtenso(k.valorLiq);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // A missing due date gives an invalid QDate here, so each day, month and year entry below
    // tests it first.
    const QDate v = l.dtVencim.date();

    // The fixed entries precede the generic ones, and some names occur in both: <VDESCONTOFATURA>
    // carries descontoVal here and descontoFatura in the generic list, so keep the order.
    // <VCONTAIDENT> is filled only when the row has an account, and the competence month comes
    // from dtAceite.
    return QList<docx::Placeholder>{
        {s("<VDATA>"), f.empresa.cidade.left(50) + s(", ") + c.hoje.toString(s("dd")) + s(" de ") +
                           core::MesPortugues(c.hoje.month()) + s(" de ") + c.hoje.toString(s("yyyy"))},
        {s("<VCLIENTE>"), l.razao},
        {s("<VCONTATO>"), l.contato},
        {s("<VCNPJCLIENTE>"), core::FormataCPFCNPJFixo(l.cliente, false)},
        {s("<VENDERECOCLIENTE>"), cobranca ? l.cobEndereco : l.endereco},
        {s("<VCEPCLIENTE>"), cobranca ? l.cobCep : l.cep},
        {s("<VNUMENDCLIENTE>"), cobranca ? l.cobNumero : l.numero},
        {s("<VCOMPENDCLIENTE>"), cobranca ? l.cobComplemento : l.complemento},
        {s("<VNUMEND>"), l.numero},
        {s("<VNUMFATURA>"), l.numdoc},
        {s("<VVENCFATURA>"), venc},
        {s("<VVALORHORAS>"), wordValor(k.valorFat)},
        {s("<VVALORIRRF>"), wordValor(l.irrf)},
        {s("<VVALORCOFINS>"), wordValor(l.cofins)},
        {s("<VVALORPIS>"), wordValor(l.pis)},
        {s("<VVALORCSLL>"), wordValor(l.csll)},
        {s("<VVALORIMPOSTO>"), wordValor(l.irrf + l.cofins + l.pis + l.csll)},
        {s("<VPERCIRRF>"), textoPerc(percs[0])},
        {s("<VPERCCOFINS>"), textoPerc(percs[1])},
        {s("<VPERCPIS>"), textoPerc(percs[2])},
        {s("<VPERCCSLL>"), textoPerc(percs[3])},
        {s("<VPERCTOTAL>"), textoPerc(percs[0] + percs[1] + percs[2] + percs[3])},
        {s("<VVALORLIQ>"), wordValor(k.valorLiq)},
        {s("<VTOTAL>"), wordValor(k.valorLiq)},
        {s("<VVALORBRU>"), wordValor(k.valorLiq + k.valorRet)},
        {s("<VBAIRRO>"), l.bairro},
        {s("<VCIDADE>"), l.cidade},
        {s("<VESTADO>"), l.uf},
        {s("<VPAIS>"), l.pais},
        {s("<VTELEFONE>"), l.fone1},
        {s("<VFAX>"), l.fax},
        {s("<VTIPOLAN>"), l.descricao},
        {s("<VOBSFATURA>"), l.obsFatura},
        {s("<VINSCRICAO>"), l.inscricao},
        {s("<VINSCRICAOM>"), l.inscricaoM},
        {s("<VVALORBRUTOEXTENSO>"), extBruto},
        {s("<VVALORLIQEXTENSO>"), extLiq},
        {s("<VVALORBRUTOEXTMIN>"), extBruto.toLower()},
        {s("<VVALORLIQEXTMIN>"), extLiq.toLower()},
        {s("<VOBSCPR>"), c.obsCpr},
        {s("<VDTEMISSAO>"), hoje},
        {s("<VDTEMISSAOEXTENSO>"), c.hoje.toString(s("dd")) + s(" de ") + br.monthName(c.hoje.month()) + s(" de ") +
                                       c.hoje.toString(s("yyyy"))},
        {s("<VDTEMISSAOMMDDAAAA>"), DataMesDiaAno(hoje)},
        {s("<VVENCFATURAMMDDAAAA>"), DataMesDiaAno(venc)},
        {s("<VOBSCONTA>"), c.obsConta},
        {s("<VCONTAIDENT>"), l.prConta.isEmpty() ? QString() : c.contaIdent},
        {s("<VBANCO>"), f.bancoAtual.descricao},
        {s("<VBANCOAGE>"), f.bancoAtual.agencia},
        {s("<VBANCONUM>"), f.bancoAtual.conta},
        {s("<VMESCOMP>"), wordMesAno(l.dtAceite, core::MesPortugues, s("/"))},
        {s("<VMESANOCOMPET>"), wordMesAno(l.dtAceite, core::MesPortugues, s(" de "))},
        {s("<VMESANOVENCIM>"), wordMesAno(l.dtVencim, core::MesPortugues, s(" de "))},
        {s("<VMESANOPROGR>"), wordMesAno(l.dtProgr, core::MesPortugues, s(" de "))},
        {s("<VMESANOCOMPETINGLES>"), wordMesAno(l.dtAceite, core::MesInglesFatura, s("/"))},
        {s("<VMESANOVENCIMINGLES>"), wordMesAno(l.dtVencim, core::MesInglesFatura, s("/"))},
        {s("<VMESANOPROGRINGLES>"), wordMesAno(l.dtProgr, core::MesInglesFatura, s("/"))},
        {s("<VMESANOCOMPETESPANHOL>"), wordMesAno(l.dtAceite, core::MesEspanhol, s("/"))},
        {s("<VMESANOVENCIMESPANHOL>"), wordMesAno(l.dtVencim, core::MesEspanhol, s("/"))},
        {s("<VMESANOPROGRESPANHOL>"), wordMesAno(l.dtProgr, core::MesEspanhol, s("/"))},
        {s("<VDESCRICAOCAPA>"), c.descricaoCapa},
        {s("<VMOEDAFATURA>"), l.moeda},
        {s("<VDESCONTOFATURA>"), wordValor(k.descontoVal)},
        {s("<VDIAVENCFATURA>"), v.isValid() ? v.toString(s("dd")) : QString()},
        {s("<VMESVENCFATURANUMERO>"), v.isValid() ? v.toString(s("MM")) : QString()},
        {s("<VANOVENCFATURA>"), v.isValid() ? v.toString(s("yyyy")) : QString()},
        {s("<VMESVENCFATURAPORTUGUES>"), v.isValid() ? core::MesPortugues(v.month()) : QString()},
        {s("<VMESVENCFATURAINGLES>"), v.isValid() ? core::MesInglesFatura(v.month()) : QString()},
        {s("<VMESVENCFATURAESPANHOL>"), v.isValid() ? core::MesEspanhol(v.month()) : QString()},
        {s("<VENDCLIENTECOBRAN>"), l.cobEndereco},
        {s("<VCEPCLIENTECOBRAN>"), l.cobCep},
        {s("<VNUMENDCLIENTECOBRAN>"), l.cobNumero},
        {s("<VCOMPENDCLIENTECOBRAN>"), l.cobComplemento},
        {s("<VBAIRROCLIENTECOBRAN>"), l.cobBairro},
        {s("<VCIDADECLIENTECOBRAN>"), l.cobCidade},
        {s("<VUFCLIENTECOBRAN>"), l.cobUF},
        {s("<VPAISCLIENTECOBRAN>"), l.cobPais},
    } + VariaveisWordFatura(f);
}

} // namespace lavrix::billing
