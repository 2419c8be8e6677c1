/*
 * Holds the field catalogues of the three report datasets and answers lookups on them. Private
 * builders make each list once, camposGerador hands out the shared lists, and indiceCampoGerador
 * turns a field name into its position in one of them. Positions are derived from list order, so
 * the order of the entries is part of the contract. The two payment datasets share a common run of
 * fields and differ in labels, in one type and in the fields appended after it.
 */
#include "finance_reports/record/camposgerador.h"

#include <QHash>
#include <array>

namespace lavrix::finance_reports {

namespace {

using T = TipoCampoGerador;

// Each entry gives the name, the type, the text length (0 for types other than Texto), the label
// and, on some entries, a flag. Many codes and dates are followed by a DESC_ text twin, such as
// DT_VENCIM and DESC_DT_VENCIM. By their labels, the DB-prefixed values are the amounts without
// currency conversion. An empty label, as on IRRF, makes tituloCampoGerador show the name.
QList<CampoGerador> montaCamposCprGerador()
{
    // An entry inserted in the middle moves the position of every entry after it, so a position
    // must not be kept as a lasting identifier; the name is the stable key.
    return {
        {"TIPODOC", T::Texto, 6, "Tipo de Documento"},
        {"DESC_TIPODOC", T::Texto, 30, "Descrição do Tipo de Documento"},
        {"NUMDOC", T::Texto, 15, "Número do documento"},
        {"CLIENTE", T::Texto, 14, "Código do cliente"},
        {"DESC_CLIENTE", T::Texto, 70, "Nome do cliente"},
        {"TIPO", T::Texto, 1, "Tipo (P ou R)"},
        {"DESC_TIPO", T::Texto, 7, "Tipo (Pagar ou Receber)"},
        {"CENTRO", T::Texto, 10, "Código do Setor de Custo"},
        {"DESC_CENTRO", T::Texto, 50, "Descrição do Setor de Custo"},
        {"TIPODOCOR", T::Texto, 6, "Tipo do documento de origem"},
        {"NUMDOCOR", T::Texto, 15, "Número do documento de origem"},
        {"VALOR", T::Numero, 0, "Valor liberado", true},
        {"DT_ACEITE", T::DataHora, 0, "Data de Competência"},
        {"DESC_DT_ACEITE", T::Texto, 30, "Data de competência (dd/mm/aaaa)"},
        {"DT_VENCIM", T::DataHora, 0, "Data de vencimento"},
        {"DESC_DT_VENCIM", T::Texto, 30, "Data de vencimento (dd/mm/aaaa)"},
        {"DT_PROGR", T::DataHora, 0, "Data de programação"},
        {"DESC_DT_PROGR", T::Texto, 30, "Data de programação (dd/mm/aaaa)"},
        {"VALOR_OR", T::Numero, 0, "Valor original", true},
        {"VALOR_PG", T::Numero, 0, "Valor pago", true},
        {"MULTA", T::Numero, 0, "Multa (%)"},
        {"JUROS", T::Numero, 0, "Juros (%)"},
        {"TIPOLAN", T::Texto, 20, "Tipo de lançamento"},
        {"DESC_TIPOLAN", T::Texto, 50, "Descrição do tipo de lançamento"},
        {"DESCONTO", T::Numero, 0, "Desconto (%)"},
        {"BAIXADO", T::Logico, 0, "Baixado (0 ou 1)"},
        {"DESC_BAIXADO", T::Texto, 3, "Baixado (Não ou Sim)"},
        {"DT_BAIXA", T::DataHora, 0, "Data da última baixa"},
        {"DESC_DT_BAIXA", T::Texto, 30, "Data da última baixa (dd/mm/aaaa)"},
        {"PORTADOR", T::Texto, 20, "Código do Banco ou Conta"},
        {"DESC_PORTADOR", T::Texto, 50, "Descrição do Banco ou Conta"},
        {"STATUS", T::Inteiro, 0, "Status (0 a 6)"},
        {"DESC_STATUS", T::Texto, 20, "Descrição do Status"},
        {"HISTORICO", T::Memo, 0, "Histórico"},
        {"OBS", T::Memo, 0, "Observação"},
        {"NUMNF", T::Texto, 10, "Número da Nota Fiscal"},
        {"BORDERO", T::Texto, 10, "Borderô"},
        {"DT_ENVIO", T::DataHora, 0, "Data de envio"},
        {"DESC_DT_ENVIO", T::Texto, 30, "Data de envio (dd/mm/aaaa)"},
        {"REPR", T::Texto, 5, "Representante"},
        {"IRRF", T::Moeda, 0, ""},
        {"DT_DIGIT", T::DataHora, 0, "Data de digitação"},
        {"DESC_DT_DIGIT", T::Texto, 30, "Data de digitação (dd/mm/aaaa)"},
        {"AUTORIZ", T::Texto, 5, "Autorização"},
        {"CODIGO_COMP", T::Texto, 20, "Código da pasta"},
        {"UNIDADE", T::Texto, 20, "Unidade"},
        {"DESC_UNIDADE", T::Texto, 50, "Descrição da unidade"},
        {"MOEDA", T::Texto, 5, "Moeda"},
        {"CSLL", T::Moeda, 0, ""},
        {"COFINS", T::Moeda, 0, ""},
        {"PIS", T::Moeda, 0, ""},
        {"ISS", T::Moeda, 0, ""},
        {"INSS", T::Moeda, 0, ""},
        {"PRCONTA", T::Texto, 50, "Conta cliente"},
        {"DESC_PRCONTA", T::Texto, 50, "Descrição da conta cliente"},
        {"CONTRATO", T::Texto, 30, "Contrato"},
        {"CPR_IDENT", T::Inteiro, 0, "Identificador interno"},
        {"ORIGEM_CPR", T::Inteiro, 0, "Origem CPR"},
        {"IDENT_RATE", T::Inteiro, 0, "Identificador se tem rateio (0 ou 1)"},
        {"CODREMESSA", T::Texto, 2, "Código de remessa"},
        {"STATUSCOB", T::Inteiro, 0, "Status de cobrança"},
        {"NUMEROBANCO", T::Texto, 25, "Número do banco"},
        {"NOSSONUMERO", T::Texto, 25, "Nosso número"},
        {"NUMPROCESSO", T::Texto, 40, "Processo"},
        {"CLIENTE_SERVICO", T::Texto, 20, "Cliente para o qual prestou o serviço"},
        {"DCSLL", T::Texto, 15, "Débito CSLL"},
        {"CCSLL", T::Texto, 15, "Crédito CSLL"},
        {"DCOFINS", T::Texto, 15, "Débito COFINS"},
        {"CCOFINS", T::Texto, 15, "Crédito COFINS"},
        {"DPIS", T::Texto, 15, "Débito PIS"},
        {"CPIS", T::Texto, 15, "Crédito PIS"},
        {"DISS", T::Texto, 15, "Débito ISS"},
        {"CISS", T::Texto, 15, "Crédito ISS"},
        {"DINSS", T::Texto, 15, "Débito INSS"},
        {"CINSS", T::Texto, 15, "Crédito INSS"},
        {"DIR", T::Texto, 15, "Débito IR"},
        {"CIR", T::Texto, 15, "Crédito IR"},
        {"EXPORTADO_MAQ", T::Inteiro, 0, "Exportado Mastermaq"},
        {"EXPORTADO", T::Logico, 0, "Exportado"},
        {"ValorAtual", T::Moeda, 0, "Valor Atual", true},
        {"DataInicial", T::Texto, 10, "Data Inicial"},
        {"DataFinal", T::Texto, 10, "Data Final"},
        {"GrupoTipoLan", T::Texto, 20, "Grupo do Tipo de Lançamento"},
        {"BaseDados", T::Texto, 80, "Base de Dados"},
        {"Historico_Ext", T::Texto, 3000, "Histórico (até 3000 caracteres)"},
        {"Obs_Ext", T::Texto, 3000, "Observação (até 3000 caracteres)"},
        {"NUMEROCONTRATO", T::Texto, 30, "Número Contrato"},
        {"TIPOCONTRATO", T::Texto, 30, "Tipo Contrato"},
        {"Dt_Baixa_CPRBx", T::DataHora, 0, "Data de cada baixa"},
        {"dt_baixa_ext_CPRBx", T::Texto, 10, "Data de cada baixa (dd/mm/aaaa)"},
        {"Valor_Baixa", T::Moeda, 0, "Valor de cada baixa", true},
        {"DBValor", T::Moeda, 0, "Valor Liberado (sem conversão de moeda)"},
        {"DBValor_Pg", T::Moeda, 0, "Valor Pago (sem conversão de moeda)"},
        {"DBValor_OR", T::Moeda, 0, "Valor Original (sem conversão de moeda)"},
        {"DBValorAtual", T::Moeda, 0, "Valor Atual (sem conversão de moeda)"},
        {"DBValor_Baixa", T::Moeda, 0, "Valor de cada baixa (sem conversão de moeda)"},
        {"IdBx", T::Inteiro, 0, "Identificador interno da baixa"},
        {"Dt_Inicio", T::DataHora, 0, "Data início contrato"},
        {"Dt_Fim", T::DataHora, 0, "Data fim contrato"},
    };
}

// The payments' fields up to GrupoTipoLan, with the labels of one dataset.
QList<CampoGerador> montaCamposBaixaGerador(bool periodo)
{
    // Picks between two labels: the first for Baixas, the second for Baixas2 (periodo true). Both
    // arguments must be string literals, because only the pointer is kept in the entry and it has
    // to outlive this call.
    auto r = [periodo](const char* bx, const char* bx2) { return periodo ? bx2 : bx; };
    // VALOR is the one entry whose type also depends on the dataset: Numero in Baixas, Moeda in
    // Baixas2. Its label is empty in Baixas, so the title there is "VALOR", while Baixas2 shows
    // "Valor". The 39 entries keep the same positions, 0 to 38, in both datasets.
    return {
        {"TIPODOC", T::Texto, 6, "Tipo de documento"},
        {"DESC_TIPODOC", T::Texto, 30, "Descrição do tipo de documento"},
        {"NUMDOC", T::Texto, 15, "Número do documento"},
        {"CLIENTE", T::Texto, 14, r("Código do cliente", "Cliente")},
        {"DESC_CLIENTE", T::Texto, 70, "Nome do cliente"},
        {"TIPO", T::Texto, 1, "Tipo (P ou R)"},
        {"DESC_TIPO", T::Texto, 7, "Tipo (Pagar ou Receber)"},
        {"TIPODOCOR", T::Texto, 6, "Tipo do documento de origem"},
        {"NUMDOCOR", T::Texto, 15, "Número do documento de origem"},
        {"TIPOLAN", T::Texto, 20, "Tipo de lançamento"},
        {"DESC_TIPOLAN", T::Texto, 50, "Descrição do tipo de lançamento"},
        {"VALOR", periodo ? T::Moeda : T::Numero, 0, r("", "Valor")},
        {"CENTRO", T::Texto, 10, "Setor de custo"},
        {"DESC_CENTRO", T::Texto, 50, "Descrição do Setor de Custo"},
        {"DT_BAIXA", T::DataHora, 0, "Data da baixa"},
        {"DESC_DT_BAIXA", T::Texto, 30, "Data da baixa (dd/mm/aaaa)"},
        {"PORTADOR", T::Texto, 20, r("Banco ou Conta", "Banco")},
        {"DESC_PORTADOR", T::Texto, 50, r("Descrição do banco ou conta", "Nome do banco")},
        {"OBS", T::Memo, 0, "Observação"},
        {"NUMNF", T::Texto, 10, "Número da Nota Fiscal"},
        {"JUROS", T::Moeda, 0, "Juros"},
        {"REPR", T::Texto, 5, "Representante"},
        {"DT_COMPET", T::DataHora, 0, "Data de competência"},
        {"DESC_DT_COMPET", T::Texto, 30, "Data de competência (dd/mm/aaaa)"},
        {"DT_CONCIL", T::DataHora, 0, r("Data de compensação", "Data de conciliação")},
        {"DESC_DT_CONCIL", T::Texto, 30, r("Data de compensação (dd/mm/aaaa)", "Data de conciliação (dd/mm/aaaa)")},
        {"CODIGO_COMP", T::Texto, 20, "Código da pasta"},
        {"UNIDADE", T::Texto, 20, "Unidade"},
        {"DESC_UNIDADE", T::Texto, 50, r("Descrição da Unidade", "Nome da Unidade")},
        {"PRCONTA", T::Texto, 50, r("Conta Cliente", "Conta cliente")},
        {"DESC_PRCONTA", T::Texto, 50, r("Descrição da conta cliente", "Descrição da Conta Cliente")},
        {"CONTRATO", T::Texto, 30, "Contrato"},
        {"IDENT_CPR", T::Inteiro, 0, r("Identificador interno do CPR origem", "Identificador do CPR de origem")},
        {"B_IDENT", T::Inteiro, 0, r("Identificador interno da baixa", "Identificador da baixa")},
        {"ORIGEM_CPR", T::Inteiro, 0, "Origem CPR"},
        {"IDENT_RATE", T::Inteiro, 0, r("Identificador se tem rateio (0 ou 1)", "Identificador de rateio")},
        {"EXPORTADO", T::Logico, 0, "Exportado"},
        {"CLIENTE_SERVICO", T::Texto, 20, "Cliente para o qual o serviço foi prestado"},
        {"GrupoTipoLan", T::Texto, 20, "Grupo do tipo de lançamento"},
    };
}

// Extends the common payment fields with the currency, exchange date, month and converted value of
// the payment.
QList<CampoGerador> montaCamposBxGerador()
{
    // The extra fields go after the common ones, so moeda lands at position 39 and the shared
    // positions stay aligned with Baixas2.
    QList<CampoGerador> c = montaCamposBaixaGerador(false);
    c.append({"moeda", T::Texto, 40, "Moeda"});
    c.append({"dataCambioBX", T::DataHora, 0, "Data Câmbio"});
    c.append({"Mes", T::Inteiro, 0, "Mês da baixa"});
    c.append({"VALOR_CONVERTIDO", T::Numero, 0, "Valor com conversão", true});
    c.append({"MoedaConverter", T::Texto, 15, "Moeda Converter", true});
    return c;
}

// The period variant adds just the long observation text, so position 39 is Obs_Ext here but moeda
// in Baixas; a position is valid only together with its dataset.
QList<CampoGerador> montaCamposBx2Gerador()
{
    QList<CampoGerador> c = montaCamposBaixaGerador(true);
    c.append({"Obs_Ext", T::Texto, 3000, "Observação (até 3000 caracteres)"});
    return c;
}

} // namespace

// Returns a reference to a list that lives until the program ends, so callers may keep it or point
// into it without copying.
const QList<CampoGerador>& camposGerador(DatasetGerador d)
{
    // The first call builds all three lists, whichever dataset is asked for. As function-local
    // statics they are initialised once, even with concurrent callers, and are ready for use
    // during the start-up of other static objects.
    static const QList<CampoGerador> cpr = montaCamposCprGerador();
    static const QList<CampoGerador> bx = montaCamposBxGerador();
    static const QList<CampoGerador> bx2 = montaCamposBx2Gerador();
    switch (d) {
    case DatasetGerador::Baixas: return bx;
    case DatasetGerador::Baixas2: return bx2;
    // CPR has no case of its own and is served here, so a new enumerator without a case would
    // silently get the CPR fields.
    default: return cpr;
    }
}

// Follows the same rule as camposGerador: any value other than the two payment datasets is named
// CPR, so the name and the field list stay in step.
QString nomeDatasetGerador(DatasetGerador d)
{
    switch (d) {
    case DatasetGerador::Baixas: return QStringLiteral("Baixas");
    case DatasetGerador::Baixas2: return QStringLiteral("Baixas2");
    default: return QStringLiteral("CPR");
    }
}

// Gives the text to show for a field: its label, or its name when the label is empty. PIS, which
// has no label in CPR, is shown as "PIS".
QString tituloCampoGerador(const CampoGerador& c)
{
    // The labels carry accents, so they are decoded as UTF-8; Latin-1 would garble words such as
    // "Descrição".
    const QString r = QString::fromUtf8(c.rotulo);
    return r.isEmpty() ? QString::fromUtf8(c.nome) : r;
}

// Case does not matter in the name, but the dataset does: "centro" and "CENTRO" both give 7 in CPR
// and 12 in Baixas. A name the dataset lacks gives -1, which the caller must test before using the
// result as a list position.
int indiceCampoGerador(DatasetGerador d, const QString& nome)
{
    // Names looked up once per dataset (rows ask for them by the thousand).
    static const auto indices = [] {
        // One hash per dataset, placed by the enumerator's numeric value. Those values must stay
        // within 0 to 2, since std::array does not check the index; a further dataset needs a
        // larger array and a place in the loop below.
        std::array<QHash<QString, int>, 3> r;
        for (DatasetGerador x : {DatasetGerador::CPR, DatasetGerador::Baixas, DatasetGerador::Baixas2}) {
            const QList<CampoGerador>& c = camposGerador(x);
            // The lower-cased name is the key, so two fields of one dataset must not differ in
            // case alone: the later one would replace the earlier and hide its position.
            for (int i = 0; i < c.size(); ++i) r[size_t(x)].insert(QString::fromUtf8(c.at(i).nome).toLower(), i);
        }
        return r;
    }();
    // The requested name is lower-cased the same way as the keys; without that, mixed-case names
    // such as GrupoTipoLan would never match.
    return indices[size_t(d)].value(nome.toLower(), -1);
}

} // namespace lavrix::finance_reports
