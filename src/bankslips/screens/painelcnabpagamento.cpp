#include "bankslips/screens/painelcnabpagamento.h"

#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::bankslips {

namespace {

QString cn8(const char* t) { return QString::fromUtf8(t); }

template <class W>
W* nomeCnab(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

void poeEntradas(QComboBox* cb, std::initializer_list<const char*> entradas)
{
    cb->clear();
    for (const char* e : entradas) cb->addItem(cn8(e));
    cb->setCurrentIndex(-1);
}

QString codigoEntrada(const QComboBox* cb, int tamanho)
{
    return cb->currentIndex() < 0 ? QString() : cb->currentText().left(tamanho).trimmed();
}

} // namespace

PainelCnabPagamento::PainelCnabPagamento(QWidget* parent)
    : QGroupBox(cn8(" (2) Preencha as informações abaixo para geração de Arquivo Remessa "), parent)
{
    setObjectName(QStringLiteral("grpCnab"));
    auto* f = new QFormLayout(this);
    f->addRow(new QLabel(cn8("Indique a Pasta onde será gravado o Arquivo REMESSA :"), this));
    auto* linha = new QWidget(this);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    Edt_PastaCnab = nomeCnab(new QLineEdit(linha), "Edt_PastaCnab");
    SB_Seleciona_Arquivo = nomeCnab(new QToolButton(linha), "SB_Seleciona_Arquivo");
    SB_Seleciona_Arquivo->setText(QStringLiteral("..."));
    SB_Seleciona_Arquivo->setToolTip(cn8("Selecione uma pasta"));
    h->addWidget(Edt_PastaCnab, 1);
    h->addWidget(SB_Seleciona_Arquivo);
    f->addRow(linha);
    auto* caixas = new QWidget(this);
    auto* hc = new QHBoxLayout(caixas);
    hc->setContentsMargins(0, 0, 0, 0);
    Chq_Homologacao = nomeCnab(new QCheckBox(cn8("Homologação"), caixas), "Chq_Homologacao");
    Chq_Config_Envio_Manual =
        nomeCnab(new QCheckBox(cn8("Informar configurações de envio manual"), caixas), "Chq_Config_Envio_Manual");
    hc->addWidget(Chq_Homologacao);
    hc->addWidget(Chq_Config_Envio_Manual);
    hc->addStretch(1);
    f->addRow(caixas);

    Cb_Operacao = nomeCnab(new QComboBox(this), "Cb_Operacao");
    poeEntradas(Cb_Operacao, {"C - Crédito", "D - Débito", "E - Extrato", "G - Gestão", "I - Informação",
                              "R - Remessa"});
    Cb_Tipo_Servico = nomeCnab(new QComboBox(this), "Cb_Tipo_Servico");
    Cb_Tipo_Lancamento = nomeCnab(new QComboBox(this), "Cb_Tipo_Lancamento");
    Cb_Tipo_Movimento = nomeCnab(new QComboBox(this), "Cb_Tipo_Movimento");
    poeEntradas(Cb_Tipo_Movimento, {"0 - Inclusão", "5 - Alteração", "9 - Exclusão"});
    Cb_Instrucao_Movimento = nomeCnab(new QComboBox(this), "Cb_Instrucao_Movimento");
    poeEntradas(Cb_Instrucao_Movimento,
                {"00 - Inclusão de Registro Detalhe Liberado", "09 - Inclusão do Registro Detalhe Bloqueado",
                 "10 - Alteração do Pagamento Liberado para Bloqueado (Bloqueio)",
                 "11 - Alteração do Pagamento Bloqueado para Liberado (Desbloqueio)", "14 - Autorização do Pagamento"});
    f->addRow(cn8("Operação :"), Cb_Operacao);
    f->addRow(cn8("Tipo de Serviço :"), Cb_Tipo_Servico);
    f->addRow(cn8("Lançamento : "), Cb_Tipo_Lancamento);
    f->addRow(cn8("Tipo Movimento :"), Cb_Tipo_Movimento);
    f->addRow(cn8("Instrução de Movimento"), Cb_Instrucao_Movimento);
    Chq_Config_Envio_ManualClick();
}

void PainelCnabPagamento::preparaConta(const QString& banco, bool multiPag)
{
    Cb_Instrucao_Movimento->setCurrentIndex(0);
    if (Cb_Tipo_Movimento->currentIndex() < 0) Cb_Tipo_Movimento->setCurrentIndex(0);
    if (banco == QLatin1String("033") || (banco == QLatin1String("237") && multiPag))
        poeEntradas(Cb_Tipo_Servico, {"20 - Pagamento Fornecedor", "22 - Pagamento de Contas, Tributos e Impostos"});
    else if (banco == QLatin1String("341"))
        poeEntradas(Cb_Tipo_Servico, {"20 - Pagamento Fornecedor", "22 - Tributos"});
    else if (banco == QLatin1String("001"))
        poeEntradas(Cb_Tipo_Servico, {"20 - Pagamento Fornecedor", "98 - Pagamentos Diversos"});
}

void PainelCnabPagamento::Cb_Tipo_ServicoChange(const QString& banco)
{
    const QString servico = codigoEntrada(Cb_Tipo_Servico, 2);
    if (banco == QLatin1String("033") && servico == QLatin1String("20")) {
        poeEntradas(Cb_Tipo_Lancamento, {"30 - Liquidação de títulos em carteira de cobrança próprio Santander",
                                         "31 - Liquidação de títulos outros Bancos"});
        Cb_Tipo_Lancamento->setCurrentIndex(0);
    } else if (banco == QLatin1String("033") && servico == QLatin1String("22")) {
        poeEntradas(Cb_Tipo_Lancamento, {"11 - Pagamento de Concessionárias e Tributos"});
        Cb_Tipo_Lancamento->setCurrentIndex(0);
    } else if (banco == QLatin1String("341") && servico == QLatin1String("20")) {
        poeEntradas(Cb_Tipo_Lancamento, {"30 - Liquidação de títulos em carteira de cobrança próprio Itaú",
                                         "31 - Liquidação de títulos outros Bancos"});
        Cb_Tipo_Lancamento->setCurrentIndex(0);
    } else if (banco == QLatin1String("341") && servico == QLatin1String("22")) {
        poeEntradas(Cb_Tipo_Lancamento, {"13 - Pagamento de Concessionárias e Tributos"});
        Cb_Tipo_Lancamento->setCurrentIndex(0);
    } else if (banco == QLatin1String("001")) {
        poeEntradas(Cb_Tipo_Lancamento, {"01 - Crédito em Conta Corrente", "03 - DOC \"C\" ",
                                         "05 - Crédito em Conta Poupança no Itaú", "41 - TED Outro Titular",
                                         "43 - TED Mesmo Titular"});
    }
}

void PainelCnabPagamento::Chq_Config_Envio_ManualClick()
{
    const bool manual = Chq_Config_Envio_Manual->isChecked();
    for (QComboBox* cb :
         {Cb_Operacao, Cb_Tipo_Servico, Cb_Tipo_Lancamento, Cb_Tipo_Movimento, Cb_Instrucao_Movimento}) {
        cb->setEnabled(manual);
        if (!manual) cb->setCurrentIndex(-1);
        ui_common::pintaControle(cb, manual ? QColor(Qt::white) : ui_common::corSomenteLeitura());
    }
    if (manual) {
        Cb_Operacao->setCurrentIndex(0);
        Cb_Tipo_Movimento->setCurrentIndex(0);
        Cb_Instrucao_Movimento->setCurrentIndex(0);
    }
}

bool PainelCnabPagamento::manual() const { return Chq_Config_Envio_Manual->isChecked(); }

QString PainelCnabPagamento::faltaEscolhaManual() const
{
    if (Cb_Operacao->currentIndex() < 0) return cn8("Favor selecionar a operação !");
    if (Cb_Tipo_Servico->currentIndex() < 0) return cn8("Favor selecionar o tipo de serviço !");
    if (Cb_Tipo_Lancamento->currentIndex() < 0) return cn8("Favor selecionar o tipo de lançamento !");
    if (Cb_Tipo_Movimento->currentIndex() < 0) return cn8("Favor selecionar o tipo de movimento !");
    return {};
}

OpcoesRemessaCnab PainelCnabPagamento::opcoes() const
{
    OpcoesRemessaCnab o;
    o.homologacao = Chq_Homologacao->isChecked();
    if (auto i = InstrucaoDoCodigo(codigoEntrada(Cb_Instrucao_Movimento, 2))) o.instrucao = *i;
    if (auto x = OperacaoDoCodigo(codigoEntrada(Cb_Operacao, 1))) o.operacao = *x;
    if (auto x = ServicoDoCodigo(codigoEntrada(Cb_Tipo_Servico, 2))) o.servico = *x;
    if (auto x = FormaDoCodigo(codigoEntrada(Cb_Tipo_Lancamento, 2))) o.forma = *x;
    if (auto x = MovimentoDoCodigo(codigoEntrada(Cb_Tipo_Movimento, 1))) o.movimento = *x;
    return o;
}

} // namespace lavrix::bankslips
