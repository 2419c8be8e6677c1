/*
 * Registers the listing's derived columns on a record set as small functions that compute a cell
 * from the record's stored fields. Most hand the raw values to the display rules of exibicaocpr.h;
 * the converted columns look the record up in a table of values in reais that the caller owns.
 * AdicionaCamposCalculadosCPR has to run before MarcaCamposDescontoCPR, which can only tag fields
 * that already exist.
 */
#include "payables/rules/camposcalculadoscpr.h"

#include "core/routines/cpfcnpj.h"
#include "payables/rules/exibicaocpr.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;
using db::ColumnType;
using db::RecordView;

namespace {

Currency dinheiroCPR(const RecordView& r, const char* campo) { return Currency::fromVariant(r.value(s(campo))); }
// A NULL field gives an empty string, and padding blanks are dropped before the display rules
// compare codes.
QString textoCPR(const RecordView& r, const char* campo) { return r.value(s(campo)).toString().trimmed(); }

// The converted columns, each reading one member of the record's values.
struct ColunaRealCPR {
    const char* nome;
    Currency ValoresReaisCPR::*membro;
};
// Each row becomes one numeric column. A new discount column added here also has to go into
// CamposDescontoCPR, or MarcaCamposDescontoCPR will not tag it.
const ColunaRealCPR kColunasReaisCPR[] = {
    {"Valor_OrReal", &ValoresReaisCPR::valorOr},
    {"ValorFaturaReal", &ValoresReaisCPR::valorFatura},
    {"ValorReal", &ValoresReaisCPR::valor},
    {"DescontoComercialReal", &ValoresReaisCPR::descontoComercial},
    {"DescontoFinanceiroReal", &ValoresReaisCPR::descontoFinanceiro},
    {"DescontoTotalReal", &ValoresReaisCPR::descontoTotal},
    {"Tot_RetidoReal", &ValoresReaisCPR::totRetido},
    {"ValorAtualCalculadoReal", &ValoresReaisCPR::valorAtualCalculado},
    {"ValorAtuReal", &ValoresReaisCPR::valoratu},
    {"Valor_PgReal", &ValoresReaisCPR::valorPg},
    {"ValorJurosBaixaReal", &ValoresReaisCPR::valorJurosBaixa},
};

} // namespace

QStringList CamposDescontoCPR()
{
    // AdicionaCamposCalculadosCPR creates the six names ending in Real; the other six have to come
    // from the record set itself.
    return {s("ValorFatura"),          s("DescontoComercial"),      s("DescontoFinanceiro"),
            s("DescontoTotal"),        s("ValorAtualCalculado"),    s("ValorJurosBaixa"),
            s("ValorFaturaReal"),      s("DescontoComercialReal"),  s("DescontoFinanceiroReal"),
            s("DescontoTotalReal"),    s("ValorAtualCalculadoReal"), s("ValorJurosBaixaReal")};
}

void AdicionaCamposCalculadosCPR(db::RecordSet& rs, std::function<QDate()> hoje, const QHash<int, ValoresReaisCPR>* reais)
{
    // StatusNome stands for the whole set: if it is there, nothing is added again, and the fields
    // keep the hoje and reais of the first call.
    if (rs.findField(s("StatusNome"))) return;
    rs.addCalculatedField(s("StatusEnvioPagFor"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return StatusEnvioPagForCPR(textoCPR(r, "Tipo"), r.value(s("status_envio_pagfor")).toInt());
    }).setDisplayLabel(s("Status Envio PagFor"));
    rs.addCalculatedField(s("CliFor"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return CliForCPR(textoCPR(r, "Tipolan"), textoCPR(r, "Tipo"), textoCPR(r, "Cli_ext"), textoCPR(r, "For_Ext"));
    }).setDisplayLabel(s("Cli/For"));
    rs.addCalculatedField(s("CnpjCpf"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return core::FormataCPFCNPJFixo(textoCPR(r, "Cliente"), true).trimmed();
    }).setDisplayLabel(s("Cnpj/Cpf"));
    rs.addCalculatedField(s("ValorAtual"), ColumnType::Numeric, [](const RecordView& r) -> QVariant {
        return ValorAtualCPR(dinheiroCPR(r, "Valor"), dinheiroCPR(r, "Valor_pg")).toVariant();
    }).setDisplayLabel(s("Valor Atual")).setDisplayFormat(s("#,##0.00"));
    rs.addCalculatedField(s("ValorDesconto"), ColumnType::Numeric, [](const RecordView& r) -> QVariant {
        const auto d = ValorDescontoCPR(dinheiroCPR(r, "ValorFatura"), dinheiroCPR(r, "Desconto"));
        // No discount value gives a null cell, which is distinct from a discount of 0.00.
        return d ? d->toVariant() : QVariant();
    }).setDisplayLabel(s("Valor Desconto")).setDisplayFormat(s("#,##0.00"));
    // The function is copied into the field and called for each computation, so the comparison
    // follows the current day instead of the day the field was added.
    rs.addCalculatedField(s("Grade"), ColumnType::Text, [hoje](const RecordView& r) -> QVariant {
        return GradeCPR(r.value(s("Dt_Vencim")).toDate(), r.value(s("Dt_Progr")).toDate(), hoje());
    }).setDisplayLabel(s("Vencido"));
    rs.addCalculatedField(s("StatusNome"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return NomeStatusCPR(r.value(s("Status")).toInt());
    }).setDisplayLabel(s("Status"));
    // A NULL Ident_Rate reads as 0 through toInt, as do the other integer columns here.
    rs.addCalculatedField(s("Rateado"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return RateadoCPR(r.value(s("Ident_Rate")).toInt());
    }).setDisplayLabel(s("Rateado"));
    rs.addCalculatedField(s("DataBaixa"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return DataBaixaCPR(r.value(s("Dt_baixa")).toDate());
    }).setDisplayLabel(s("Dt.Baixa"));
    rs.addCalculatedField(s("BoletoEmitido"), ColumnType::Text, [](const RecordView& r) -> QVariant {
        return BoletoEmitidoCPR(r.value(s("codigo_boleto")).toInt());
    }).setDisplayLabel(s("Boleto Emitido"));
    for (const ColunaRealCPR& c : kColunasReaisCPR) {
        const auto membro = c.membro;
        // The field keeps the pointer, not a copy of the table. The table must therefore outlive
        // the field's use, and values put in it after this call are seen by later computations.
        // Each column has its own member pointer: ValorReal reads valor, Valor_PgReal reads
        // valorPg.
        rs.addCalculatedField(s(c.nome), ColumnType::Numeric, [reais, membro](const RecordView& r) -> QVariant {
            if (!reais) return Currency().toVariant();
            const auto it = reais->constFind(r.value(s("Cpr_ident")).toInt());
            return (it == reais->constEnd() ? Currency() : (*it).*membro).toVariant();
        }).setDisplayFormat(s("#,##0.00"));
    }
}

void MarcaCamposDescontoCPR(db::RecordSet& rs, bool semDesconto)
{
    for (const QString& nome : CamposDescontoCPR())
        if (db::Field* f = rs.findField(nome)) f->setTag(semDesconto ? MarcadorSemDesconto : 0);
}

} // namespace lavrix::payables
