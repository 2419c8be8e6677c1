/*
 * Gives a payables and receivables row's values by field name, using one static table of names,
 * labels and readers plus a lower-case index into it. LinhaCpr::valor goes through the index,
 * while the field and name lists are copied from the table in its order. One extra name, idbx, is
 * in the index but not in the table, so it can be read without appearing as a listing field. Two
 * separate functions turn status codes into long and short texts.
 */
#include "finance_reports/record/linhacpr.h"

#include <QHash>
#include <functional>

namespace lavrix::finance_reports {

namespace {

using LeitorCampoCpr = std::function<QVariant(const LinhaCpr&)>;

// Keeps the QDateTime type on an unset date, so the result is null but still a valid QVariant,
// unlike the answer for an unknown name.
QVariant dataCpr(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

struct DefinicaoCampoCpr {
    CampoTcpr campo;
    LeitorCampoCpr leitor;
};

// Also serves the int members (Status, Ident, id_substatus), which therefore come out as numbers,
// not text.
#define LAVRIX_CPR_TEXTO(n, r) {{#n, r}, [](const LinhaCpr& l) { return QVariant(l.n); }}
#define LAVRIX_CPR_VALOR(n, r) {{#n, r}, [](const LinhaCpr& l) { return l.n.toVariant(); }}
#define LAVRIX_CPR_DATA(n, r) {{#n, r}, [](const LinhaCpr& l) { return dataCpr(l.n); }}

const QList<DefinicaoCampoCpr>& definicoesCpr()
{
    // Several labels repeat: "Valor Pago" belongs to Valor_pg, MValorPg and Valor_Pago, and "Valor
    // Original" to MValor and Valor_Or. Only the name identifies a field, and names must differ by
    // more than case, because the index folds them to lower case.
    static const QList<DefinicaoCampoCpr> d = {
        LAVRIX_CPR_TEXTO(Tipodoc, "Tipo Doc"),
        LAVRIX_CPR_TEXTO(Numdoc, "Nº Doc"),
        LAVRIX_CPR_TEXTO(Cliente, "Cliente"),
        LAVRIX_CPR_VALOR(Vtot, "Valor Total"),
        LAVRIX_CPR_TEXTO(Tipo, "Tipo"),
        LAVRIX_CPR_VALOR(Valor, "Valor"),
        LAVRIX_CPR_DATA(Dt_aceite, "Dt.Aceite"),
        LAVRIX_CPR_DATA(Dt_Vencim, "Dt.Vencimento"),
        LAVRIX_CPR_DATA(Dt_Progr, "Dt.Programação"),
        LAVRIX_CPR_VALOR(Valor_pg, "Valor Pago"),
        LAVRIX_CPR_TEXTO(Centro, "Centro"),
        LAVRIX_CPR_TEXTO(Tipolan, "Tipo Lançamento"),
        LAVRIX_CPR_VALOR(Desconto, "Desconto"),
        LAVRIX_CPR_TEXTO(Portador, "Portador"),
        LAVRIX_CPR_TEXTO(Status, "Status"),
        LAVRIX_CPR_TEXTO(Repr, "Repr"),
        LAVRIX_CPR_TEXTO(tipo_ext, "Tipo Lançamento Descrição"),
        LAVRIX_CPR_TEXTO(cli_ext, "Cliente/Fornecedor"),
        LAVRIX_CPR_TEXTO(cli_ger, "cli_ger"),
        LAVRIX_CPR_TEXTO(C_Obs, "Observação"),
        LAVRIX_CPR_TEXTO(CNPJ, "CNPJ"),
        LAVRIX_CPR_VALOR(irrf, "irrf"),
        LAVRIX_CPR_VALOR(CSLL, "CSLL"),
        LAVRIX_CPR_VALOR(COFINS, "COFINS"),
        LAVRIX_CPR_VALOR(PIS, "PIS"),
        LAVRIX_CPR_VALOR(ISS, "ISS"),
        LAVRIX_CPR_VALOR(INSS, "INSS"),
        LAVRIX_CPR_VALOR(ValorT, "Valor T"),
        LAVRIX_CPR_VALOR(Valor_Ret, "Valor_Ret"),
        LAVRIX_CPR_TEXTO(MesV, "MesV"),
        LAVRIX_CPR_TEXTO(MesA, "MesA"),
        LAVRIX_CPR_TEXTO(NumNf, "NumNf"),
        LAVRIX_CPR_TEXTO(Moeda, "Moeda"),
        LAVRIX_CPR_VALOR(MValor, "Valor Original"),
        LAVRIX_CPR_VALOR(MValorPg, "Valor Pago"),
        LAVRIX_CPR_VALOR(MValorTot, "Valor"),
        LAVRIX_CPR_TEXTO(Ident, "Ident"),
        LAVRIX_CPR_DATA(Dt_baixa, "Dt.baixa"),
        LAVRIX_CPR_TEXTO(DescSetor, "Setor nome"),
        LAVRIX_CPR_TEXTO(Unidade, "Unidade"),
        LAVRIX_CPR_TEXTO(GrupoLan, "Grupo Lançamento"),
        LAVRIX_CPR_TEXTO(Status_Cpr_Desc, "Status CPR"),
        LAVRIX_CPR_TEXTO(id_substatus, "id_substatus"),
        LAVRIX_CPR_TEXTO(SubStatusDesc, "SubStatusDesc"),
        LAVRIX_CPR_TEXTO(CodCusteio, "Cód.Unidade Custeio"),
        LAVRIX_CPR_TEXTO(DescCusteio, "Unidade Custeio"),
        LAVRIX_CPR_TEXTO(DescUnidade, "Descrição Unidade (rateio)"),
        LAVRIX_CPR_TEXTO(TipoCusteio, "Tipo Unidade Custeio"),
        LAVRIX_CPR_DATA(Dt_Digit, "Dt.Digitação"),
        LAVRIX_CPR_VALOR(Valor_Or, "Valor Original"),
        LAVRIX_CPR_VALOR(DescontoComercial, "Desconto Comercial"),
        LAVRIX_CPR_VALOR(ValorFatura, "Valor Fatura"),
        LAVRIX_CPR_VALOR(Retencoes, "Retenções"),
        LAVRIX_CPR_VALOR(ValorLiberado, "Valor Liberado"),
        LAVRIX_CPR_VALOR(DescontoFinanceiro, "Desconto Financeiro"),
        LAVRIX_CPR_VALOR(ValorJurosBaixa, "Juros na Baixa"),
        LAVRIX_CPR_VALOR(Valor_Pago, "Valor Pago"),
        LAVRIX_CPR_VALOR(ValorAtualCalculado, "Valor Atual"),
    };
    return d;
}

#undef LAVRIX_CPR_TEXTO
#undef LAVRIX_CPR_VALOR
#undef LAVRIX_CPR_DATA

const QHash<QString, int>& indiceCamposCpr()
{
    static const QHash<QString, int> h = [] {
        QHash<QString, int> r;
        for (int i = 0; i < definicoesCpr().size(); ++i) r.insert(QString::fromUtf8(definicoesCpr().at(i).campo.nome).toLower(), i);
        // The value -2 marks a field with no table entry; real positions start at 0, so it cannot
        // clash with one.
        r.insert(QStringLiteral("idbx"), -2);
        return r;
    }();
    return h;
}

} // namespace

QVariant LinhaCpr::valor(const QString& campo) const
{
    const auto it = indiceCamposCpr().constFind(campo.toLower());
    if (it == indiceCamposCpr().constEnd()) return {};
    // This test must come before the table access, since -2 is not a valid list position. A row
    // that stands for no payment gives 0 here, not an invalid value.
    if (*it == -2) return IdBX;
    return definicoesCpr().at(*it).leitor(*this);
}

const QList<CampoTcpr>& camposTcpr()
{
    // Copying an entry copies two pointers to string literals, which stay valid for the whole run.
    static const QList<CampoTcpr> c = [] {
        QList<CampoTcpr> r;
        for (const DefinicaoCampoCpr& d : definicoesCpr()) r << d.campo;
        return r;
    }();
    return c;
}

QStringList nomesCamposTcpr()
{
    QStringList r;
    for (const CampoTcpr& c : camposTcpr()) r << QString::fromUtf8(c.nome);
    return r;
}

QString descricaoStatusCpr(int status)
{
    // The position is the status code, so new texts go at the end and the bound of 8 below must
    // grow with them. The short names in statusCurtoCpr follow the same order.
    static const char* const d[] = {"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa", "Baixado Parcialmente",
                                    "Baixado", "Cancelado", "Não Aprovado", "Aguardando Câmbio"};
    // The range is checked before the array is read: 4 gives "Baixado", while -1 and 8 give an
    // empty QString.
    return status >= 0 && status < 8 ? QString::fromUtf8(d[status]) : QString();
}

QString statusCurtoCpr(int status)
{
    static const char* const d[] = {"Aguard. Dep.", "Aguard. Diret.", "Liber.p/ Baixa", "Baixado Parc.",
                                    "Baixado", "Cancelado", "Não Aprovado", "Ag. Câmbio"};
    return status >= 0 && status < 8 ? QString::fromUtf8(d[status]) : QString();
}

} // namespace lavrix::finance_reports
