/*
 * Gives a payment row's values by field name from one static table that pairs each name and label
 * with a reader for the member. LinhaBaixa::valor finds the name's position in a lower-case index
 * and runs the reader stored there. The field list and the name list come from the same table, so
 * order, labels and lookup stay in step. The table, the index and the field list are built on
 * first use and not changed afterwards.
 */
#include "finance_reports/record/linhabaixa.h"

#include <QHash>
#include <functional>

namespace lavrix::finance_reports {

namespace {

using LeitorCampoBaixa = std::function<QVariant(const LinhaBaixa&)>;

// An unset date becomes a null QVariant that still has the QDateTime type, so a caller can tell it
// from the invalid QVariant that an unknown field name gives.
QVariant dataBaixaLb(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

struct DefinicaoCampoBaixa {
    CampoBaixa campo;
    LeitorCampoBaixa leitor;
};

// The member's own spelling becomes the field name through #n, so renaming a member also renames
// the field that callers ask for.
#define LAVRIX_BX_TEXTO(n, r) {{#n, r}, [](const LinhaBaixa& l) { return QVariant(l.n); }}
#define LAVRIX_BX_VALOR(n, r) {{#n, r}, [](const LinhaBaixa& l) { return l.n.toVariant(); }}
#define LAVRIX_BX_DATA(n, r) {{#n, r}, [](const LinhaBaixa& l) { return dataBaixaLb(l.n); }}

const QList<DefinicaoCampoBaixa>& definicoesBaixa()
{
    // Entry order is the listing's field order. Labels are not unique (Dt_Compet and Dt_Compet_Ext
    // share one), so look fields up by name.
    static const QList<DefinicaoCampoBaixa> d = {
        LAVRIX_BX_TEXTO(Tipodoc, "Tipo Doc"),
        LAVRIX_BX_TEXTO(Numdoc, "Nº Doc"),
        LAVRIX_BX_TEXTO(Ident, "Ident"),
        LAVRIX_BX_TEXTO(Cliente, "Cliente"),
        LAVRIX_BX_TEXTO(Tipo, "Tipo"),
        LAVRIX_BX_TEXTO(moeda, "Moeda"),
        LAVRIX_BX_VALOR(Valor, "Valor"),
        LAVRIX_BX_DATA(Dt_baixa, "Dt.Baixa"),
        LAVRIX_BX_DATA(Dt_Compet, "Dt.Competência"),
        LAVRIX_BX_TEXTO(Dt_Compet_Ext, "Dt.Competência"),
        LAVRIX_BX_DATA(DT_Concil, "Dt.Concil"),
        LAVRIX_BX_TEXTO(Centro, "Centro"),
        LAVRIX_BX_TEXTO(DescSetor, "Setor Nome"),
        LAVRIX_BX_TEXTO(Tipolan, "Tipo Lançamento"),
        LAVRIX_BX_TEXTO(NumDocOr, "NumDocOr"),
        LAVRIX_BX_TEXTO(TipodocOr, "TipodocOr"),
        LAVRIX_BX_TEXTO(Unidade, "Unidade"),
        LAVRIX_BX_TEXTO(Portador, "Portador"),
        LAVRIX_BX_TEXTO(Mes, "Mes"),
        LAVRIX_BX_TEXTO(RazaoCli, "Razão Cliente"),
        LAVRIX_BX_TEXTO(TipoCusteio, "Tipo Unidade Custeio"),
        LAVRIX_BX_TEXTO(CodCusteio, "Cód.Unidade Custeio"),
        LAVRIX_BX_TEXTO(DescCusteio, "Unidade Custeio"),
        LAVRIX_BX_TEXTO(DescUnidade, "Descrição Unidade (rateio)"),
        LAVRIX_BX_TEXTO(tipo_ext, "Tipo Lançamento Descrição"),
        LAVRIX_BX_TEXTO(cli_ger, "cli_ger"),
        LAVRIX_BX_TEXTO(cli_ext, "Cliente/Fornecedor"),
        LAVRIX_BX_TEXTO(CNPJ, "CNPJ"),
        LAVRIX_BX_VALOR(calc_total, "Calc.Total"),
        LAVRIX_BX_TEXTO(GrupoLan, "Grupo Lançamento"),
        LAVRIX_BX_TEXTO(C_Obs, "Observação"),
        LAVRIX_BX_TEXTO(ObsExcel, "Obs.Excel"),
        LAVRIX_BX_TEXTO(TipoLanCompleto, "Tipo Lançamento Completo"),
    };
    return d;
}

#undef LAVRIX_BX_TEXTO
#undef LAVRIX_BX_VALOR
#undef LAVRIX_BX_DATA

const QHash<QString, int>& indiceCamposBaixa()
{
    // Keys are lower-cased here and again in valor; both sides must fold alike. "DT_BAIXA" becomes
    // "dt_baixa" and finds position 7, the eighth entry.
    static const QHash<QString, int> h = [] {
        QHash<QString, int> r;
        for (int i = 0; i < definicoesBaixa().size(); ++i)
            r.insert(QString::fromUtf8(definicoesBaixa().at(i).campo.nome).toLower(), i);
        return r;
    }();
    return h;
}

} // namespace

QVariant LinhaBaixa::valor(const QString& campo) const
{
    const auto it = indiceCamposBaixa().constFind(campo.toLower());
    if (it == indiceCamposBaixa().constEnd()) return {};
    return definicoesBaixa().at(*it).leitor(*this);
}

const QList<CampoBaixa>& camposBaixa()
{
    static const QList<CampoBaixa> c = [] {
        QList<CampoBaixa> r;
        for (const DefinicaoCampoBaixa& d : definicoesBaixa()) r << d.campo;
        return r;
    }();
    return c;
}

QStringList nomesCamposBaixa()
{
    QStringList r;
    for (const CampoBaixa& c : camposBaixa()) r << QString::fromUtf8(c.nome);
    return r;
}

} // namespace lavrix::finance_reports
