/*
 * Builds a read-only page for one slip from a static table and fills it from a record set's
 * current record. The table ties each caption to a column name and a display format; the
 * constructor turns it into group boxes and keeps each edit in a hash under its column name.
 * mostra walks that hash, reads the columns and finds their formats in the same table. The
 * instruction, assignor, account unit and print layout sit outside the table and are handled by
 * hand.
 */
#include "bankslips/screens/painelregistroboleto.h"

#include "core/routines/numeros.h"
#include "platform/dataset/recordset.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace lavrix::bankslips {

using ::lavrix::text::s;

namespace {

enum class FormatoCampo { Texto, Valor, Percentual4, Percentual2, Data };

struct CampoRegistro {
    const char* rotulo;
    const char* coluna;
    FormatoCampo formato = FormatoCampo::Texto;
};

// The groups of the tab, each a grid of two label-edit pairs a row.
struct GrupoRegistro {
    const char* titulo;
    const char* nome;
    // Only a view of the braced rows. Aggregate initialisation of the static table extends the
    // life of the arrays behind it; a constructor that copied a list into this member would leave
    // it dangling.
    std::initializer_list<CampoRegistro> campos;
};

// A new row here is enough to have an edit created, filled and cleared. Column names must be
// unique across all groups, because they are the hash keys: with a repeat, only the later edit
// would receive text.
const GrupoRegistro kGruposRegistro[] = {
    {" Boleto ", "gbBoleto",
     {{"ID", "codigo_boleto"},
      {"Conta Bancária", "codigo_conta_bancaria"},
      {"Nosso Número", "nosso_numero"},
      {"Nosso Número Dig", "nosso_numero_dig"},
      {"Espécie Documento", "especie_doc"},
      {"Espécie Moeda", "especie_moeda"},
      {"Aceite", "aceite"},
      {"Carteira", "carteira"},
      {"Nº Documento", "num_doc"},
      {"Local de Pagamento ", "local_pagto"}}},
    {" Valores ", "gbValoresBoleto",
     {{"Valor ", "valor_boleto", FormatoCampo::Valor},
      {"Vl.Juros ( Rec )", "valor_juros", FormatoCampo::Valor},
      {"Vl.Multa ( Rec )", "valor_multa", FormatoCampo::Valor},
      {"Vl.Abatimento ( Rec )", "valor_abatimento", FormatoCampo::Valor},
      {"Vl.Desconto", "valor_desconto", FormatoCampo::Valor},
      {"Vl.Liquído", "valor_liquido", FormatoCampo::Valor},
      {"Juros Manual", "juros_manual", FormatoCampo::Valor},
      {"% Juros dia", "perc_juros_dia", FormatoCampo::Percentual4},
      {"% Multa", "perc_multa", FormatoCampo::Percentual2}}},
    {" Datas ", "gbDatasBoleto",
     {{"Data Emissão", "data_emissao", FormatoCampo::Data},
      {"Data Vencimento", "data_vencimento", FormatoCampo::Data},
      {"Data Baixa", "data_quitacao", FormatoCampo::Data},
      {"Data Leitura", "data_ler_retorno", FormatoCampo::Data},
      {"Data Protesto", "data_protesto", FormatoCampo::Data}}},
    {"Sacado ", "gbSacado",
     {{"Nome ", "nome_sacado"},
      {"CNPJ/CPF", "cpfcnpj_sacado"},
      {"E-mail", "email_sacado"},
      {"Endereço", "endereco_sacado"},
      {"Nº", "numero_sacado"},
      {"Complemento", "complemento_sacado"},
      {"Bairro", "bairro_sacado"},
      {"Cidade", "cidade_sacado"},
      {"CEP", "cep_sacado"},
      {"UF", "uf_sacado"}}},
    {" Outros ", "gbOutros",
     {{"Tipo Boleto", "DescTipo"},
      {"Tipo Baixa", "DescTipoBaixa"},
      {"Situação", "DescSituacao"},
      {"Usuário - Cancelamento", "usuario_cancela"},
      {"Data Cancelamento", "data_cancela", FormatoCampo::Data}}},
};

// Tests for null before converting, so a column without a value gives an empty edit and not a
// formatted zero. Dates lose their time of day, and a Texto column falls out of the switch to the
// plain string.
QString textoCampoRegistro(const QVariant& v, FormatoCampo formato)
{
    if (v.isNull() || !v.isValid()) return {};
    switch (formato) {
    case FormatoCampo::Valor: return Currency::fromVariant(v).toBr(2);
    case FormatoCampo::Percentual4: return core::FormataDecimais(4, false, v.toDouble());
    case FormatoCampo::Percentual2: return core::FormataDecimais(2, false, v.toDouble());
    case FormatoCampo::Data: return v.toDateTime().date().toString(s("dd/MM/yyyy"));
    case FormatoCampo::Texto: break;
    }
    return v.toString();
}

// The keys mostra passes come from this same table and are found; the Texto fallback serves a name
// that is not in it.
FormatoCampo formatoDaColuna(const QString& coluna)
{
    for (const GrupoRegistro& g : kGruposRegistro)
        for (const CampoRegistro& c : g.campos)
            if (s(c.coluna) == coluna) return c.formato;
    return FormatoCampo::Texto;
}

} // namespace

PainelRegistroBoleto::PainelRegistroBoleto(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsBoleto"));
    auto* grade = new QGridLayout(this);
    int posicao = 0;
    for (const GrupoRegistro& g : kGruposRegistro) {
        auto* caixa = new QGroupBox(s(g.titulo), this);
        caixa->setObjectName(s(g.nome));
        auto* l = new QGridLayout(caixa);
        int i = 0;
        for (const CampoRegistro& c : g.campos) {
            auto* e = new QLineEdit(caixa);
            e->setObjectName(s("edt_") + s(c.coluna));
            e->setReadOnly(true);
            e->setMinimumWidth(c.formato == FormatoCampo::Data ? 90 : 60);
            if (c.formato == FormatoCampo::Valor || c.formato == FormatoCampo::Percentual4 || c.formato == FormatoCampo::Percentual2)
                e->setAlignment(Qt::AlignRight);
            m_campos.insert(s(c.coluna), e);
            // Two pairs share a row, each taking a label column and an edit column: the fourth
            // field, i = 3, gets row 1 with its label in column 2 and its edit in column 3.
            l->addWidget(new QLabel(s(c.rotulo), caixa), i / 2, (i % 2) * 2);
            l->addWidget(e, i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        // Three boxes a row: the five groups take positions 0 to 4, the last at row 1, column 1.
        // The block built below goes to row 1, column 2, so a sixth group would land on that same
        // cell.
        grade->addWidget(caixa, posicao / 3, posicao % 3);
        ++posicao;
    }
    auto* outros = new QWidget(this);
    auto* v = new QGridLayout(outros);
    v->setContentsMargins(0, 0, 0, 0);
    memInstrucao = new QPlainTextEdit(outros);
    memInstrucao->setObjectName(s("memInstrucao"));
    memInstrucao->setReadOnly(true);
    memInstrucao->setMaximumHeight(70);
    lblCedente = new QLabel(outros);
    lblCedente->setObjectName(s("lblCedente"));
    lblUnidadeConta = new QLabel(outros);
    lblUnidadeConta->setObjectName(s("lblUnidadeConta"));
    cbLayoutImpressao = new QComboBox(outros);
    cbLayoutImpressao->setObjectName(s("cbLayoutImpressao"));
    cbLayoutImpressao->addItems({s("01 - Padrão"), s("02 - Entrega"), s("03 - Carnê")});
    // Display only. mostra selects the entry by index, so the order of the three captions must
    // match the stored numbers 0 to 2.
    cbLayoutImpressao->setEnabled(false);
    v->addWidget(new QLabel(s("Instrução "), outros), 0, 0);
    v->addWidget(memInstrucao, 0, 1, 1, 3);
    v->addWidget(new QLabel(s("Cedente : "), outros), 1, 0);
    v->addWidget(lblCedente, 1, 1);
    v->addWidget(new QLabel(s("Unidade Conta : "), outros), 1, 2);
    v->addWidget(lblUnidadeConta, 1, 3);
    v->addWidget(cbLayoutImpressao, 2, 1);
    grade->addWidget(outros, 1, 2);
    grade->setRowStretch(2, 1);
}

void PainelRegistroBoleto::mostra(const db::RecordSet& boletos)
{
    // Without a current record there is nothing to read, and leaving the edits alone would keep
    // the previous slip on screen.
    if (!boletos.isActive() || boletos.isEmpty()) {
        limpa();
        return;
    }
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        it.value()->setText(textoCampoRegistro(boletos.value(it.key()), formatoDaColuna(it.key())));
    memInstrucao->setPlainText(boletos.value(s("instrucao")).toString());
    lblCedente->setText(boletos.value(s("Cedente")).toString().toUpper());
    lblUnidadeConta->setText(boletos.value(s("UnidadeConta")).toString());
    const QVariant layout = boletos.value(s("layout_impressao"));
    // A null layout selects nothing, while 0 selects "01 - Padrão" and 2 selects "03 - Carnê";
    // without the test a null would read as 0 and show the first entry.
    cbLayoutImpressao->setCurrentIndex(layout.isNull() ? -1 : layout.toInt());
}

void PainelRegistroBoleto::limpa()
{
    for (QLineEdit* e : std::as_const(m_campos)) e->clear();
    memInstrucao->clear();
    lblCedente->clear();
    lblUnidadeConta->clear();
    cbLayoutImpressao->setCurrentIndex(-1);
}

} // namespace lavrix::bankslips
