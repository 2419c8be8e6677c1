/*
 * Builds the integration variant of the data form over the same kind of record set, with bank
 * account, due dates and rendering of accounts added. Fields travel through their bindings; the
 * bank account is written straight to the record by its two buttons. The lawyer, type and account
 * lists are copied and then filtered by row number when opened, the first two with limits asked
 * from the screen and the third by the record's client. AbreConta must have loaded the accounts
 * before posicionaConta can find one.
 */
#include "expenses/screens/paineldadosintegracaodebite.h"

#include "expenses/screens/camposdebite.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QSignalBlocker>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QComboBox* escolhaIntegracaoDebite(QWidget* pai, const char* nome, db::RecordSet* rs, const char* campo,
                                   const QList<QPair<QString, QString>>& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    // The first of each pair is what the user reads, the second the data kept with the row.
    for (const auto& i : itens) c->addItem(i.first, i.second);
    db::bindComboBox(c, rs, s(campo));
    return c;
}

} // namespace

PainelDadosIntegracaoDebite::PainelDadosIntegracaoDebite(db::RecordSet* registro, QWidget* parent)
    : QWidget(parent), m_registro(registro)
{
    setObjectName(s("tbsDadosIntegracao"));
    auto* f = new QFormLayout(this);
    edtData = dataDebite(this, "edtDataInt", registro, "Data");
    f->addRow(s("Data"), edtData);
    // The caption for D is Despesas here and Debite on the other data panel, but the codes D and A
    // are the same.
    cbTipo = escolhaIntegracaoDebite(this, "cbTipoInt", registro, "Tipo", {{s("Despesas"), s("D")}, {s("Adiantamento"), s("A")}});
    f->addRow(s("Tipo"), cbTipo);
    edtCliente = campoDebite(this, "edtClienteInt", registro, "Cliente");
    lblCliExt = new QLabel(this);
    lblCliExt->setObjectName(s("lblCliExtInt"));
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(s("lblNomeClienteInt"));
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtCliente);
    linhaCliente->addWidget(lblCliExt, 1);
    linhaCliente->addWidget(lblNomeCliente, 1);
    f->addRow(s("Coligada"), linhaCliente);
    edtPasta = campoDebite(this, "edtPastaInt", registro, "Pasta");
    f->addRow(s("Pasta"), edtPasta);
    cbAdvogado = listaDadosDebite(this, "cbAdvogadoInt", registro, "Advogado");
    f->addRow(s("Advogado a creditar"), cbAdvogado);
    // Captions and fields do not match by name on this panel: the row captioned Cliente edits
    // PRConta, while the field Cliente is the one captioned Coligada.
    cbConta = listaDadosDebite(this, "cbContaInt", registro, "PRConta");
    f->addRow(s("Cliente"), cbConta);
    cbTipoDeb = listaDadosDebite(this, "cbTipoDebInt", registro, "TipoDeb");
    f->addRow(s("Tipo de Pagamento"), cbTipoDeb);
    edtCPF = campoDebite(this, "edtCPF", registro, "cpf");
    f->addRow(s("CPF"), edtCPF);
    edtBanco = campoDebite(this, "DbeContaBanco", registro, "banco");
    // Typing is shut off, so on this panel the account changes through the search and clear
    // buttons.
    edtBanco->setReadOnly(true);
    BtProcurarContas = new QPushButton(s("Procurar Contas"), this);
    BtProcurarContas->setObjectName(s("BtProcurarContas"));
    // In a dialog, a push button is auto-default and Enter could press it; turning that off keeps
    // Enter in a field from opening the account search.
    BtProcurarContas->setAutoDefault(false);
    BtLimparContas = new QPushButton(s("Limpar Contas"), this);
    BtLimparContas->setObjectName(s("BtLimparContas"));
    BtLimparContas->setAutoDefault(false);
    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(edtBanco, 1);
    linhaBanco->addWidget(BtProcurarContas);
    linhaBanco->addWidget(BtLimparContas);
    f->addRow(s("Banco Integração"), linhaBanco);
    edtVencimento = dataDebite(this, "edtVencimento", registro, "data_vencimento");
    f->addRow(s("Vencimento"), edtVencimento);
    edtPrazoFatal = dataDebite(this, "edtPrazoFatal", registro, "data_prazo_fatal");
    f->addRow(s("Prazo Fatal"), edtPrazoFatal);
    // The whole words Sim and Não are the data here, not one-letter codes.
    cbPrestacao = escolhaIntegracaoDebite(this, "cbPrestacao", registro, "prestacao_conta", {{s("Sim"), s("Sim")}, {s("Não"), s("Não")}});
    f->addRow(s("Prestação de Contas"), cbPrestacao);
    edtQuantidade = campoDebite(this, "edtQuantidadeInt", registro, "Quantidade");
    f->addRow(s("Quantidade"), edtQuantidade);
    edtValorUnitAdv = campoDebite(this, "edtValorUnitAdvInt", registro, "ValorUnitario_Adv");
    f->addRow(s("Valor unitário"), edtValorUnitAdv);
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(s("memObsInt"));
    db::bindMemo(memObs, registro, s("Obs"));
    f->addRow(s("Descrição"), memObs);

    connect(edtCliente, &QLineEdit::editingFinished, this, &PainelDadosIntegracaoDebite::clienteSaiu);
    connect(cbAdvogado, &QComboBox::activated, this, &PainelDadosIntegracaoDebite::advogadoSaiu);
    connect(cbTipoDeb, &QComboBox::activated, this, &PainelDadosIntegracaoDebite::tipoEscolhido);
    // What the open lists offer is asked each time they drop down.
    auto ctx = std::make_shared<ContextoListasDebite>();
    // One snapshot is shared by the lawyer and type lists and refreshed when either opens; without
    // a callback it falls back to a default context.
    const auto prepara = [this, ctx] { *ctx = m_contexto ? m_contexto() : ContextoListasDebite{}; };
    cbAdvogado->setPreparo(prepara);
    cbAdvogado->setFiltro([this, ctx](int linha) {
        // Row 0 is the blank row and is always offered; row n stands for m_advogados[n - 1]. The
        // type and account filters below use the same shift.
        return linha == 0 || AdvogadoOferecidoDebite(m_advogados.value(linha - 1), ctx->instalacao, false, ctx->advogadosPermitidos);
    });
    cbTipoDeb->setPreparo(prepara);
    cbTipoDeb->setFiltro(
        [this, ctx](int linha) { return linha == 0 || TipoOferecidoContrato(m_tipos.value(linha - 1), ctx->tiposContrato); });
    cbConta->setFiltro([this](int linha) {
        // The client comes from the record and not from the edit's text, and is read anew for each
        // row tested, so no preparation step is needed. A closed or empty record set gives an
        // empty client.
        const QString cliente = m_registro->isActive() && !m_registro->isEmpty() ? m_registro->value(s("Cliente")).toString() : QString();
        return linha == 0 || ContaOferecidaDebite(m_contas.value(linha - 1), cliente);
    });
    // The bank account picker and its clear button, while the record set is open.
    ui::conecta(BtProcurarContas, &QPushButton::clicked, this, [this] {
        // Without a current row there is nothing to read or write, so the picker is not even
        // opened.
        if (!m_registro->isActive() || m_registro->isEmpty()) return;
        const QString atual = m_registro->value(s("banco")).toString();
        const QString escolhido = ui_common::escolheCodigo(s("IniciaBan"), atual);
        // Leaving on an unchanged code comes before edit(), so a search that changes nothing does
        // not put the record into editing.
        if (escolhido == atual) return;
        // A record already being edited or inserted keeps its state; edit() is called just when
        // the write below would otherwise have no open edit.
        if (!m_registro->isEditing()) m_registro->edit();
        m_registro->setValue(s("banco"), escolhido);
    });
    ui::conecta(BtLimparContas, &QPushButton::clicked, this, [this] {
        if (!m_registro->isActive() || m_registro->isEmpty()) return;
        if (!m_registro->isEditing()) m_registro->edit();
        // A null QVariant, not an empty string, marks the absence of an account.
        m_registro->setValue(s("banco"), QVariant());
    });
}

void PainelDadosIntegracaoDebite::liberaPasta(bool livre) { edtPasta->setEnabled(livre); }

void PainelDadosIntegracaoDebite::preencheAdvogados(const QList<AdvogadoDebite>& advogados)
{
    // The copy and the combo box are filled from the same list in the same order, which the
    // filter's row arithmetic relies on.
    m_advogados = advogados;
    refazListaDebite(cbAdvogado, itensAdvogadosDebite(advogados));
}

void PainelDadosIntegracaoDebite::preencheTipos(const QList<TipoDebite>& tipos)
{
    m_tipos = tipos;
    refazListaDebite(cbTipoDeb, itensTiposDebite(tipos));
}

void PainelDadosIntegracaoDebite::AbreConta(const QList<ContaDebite>& contas)
{
    // The accounts are loaded once: later calls return here, even with a different list, and an
    // empty first list counts as loaded too.
    if (m_contasAbertas) return;
    m_contas = contas;
    QList<QPair<QString, QVariant>> itens;
    for (const ContaDebite& c : contas) itens << qMakePair(c.codigo + s(" - ") + c.descricao, QVariant(c.codigo));
    refazListaDebite(cbConta, itens);
    m_contasAbertas = true;
}

// Selects the row of the record's account by code and client together, since a code alone could
// match another client's account. With accounts (7, A) and (7, B) and a record holding client B
// and account 7, the loop stops at i = 1 and row 2 is chosen. Both sides are trimmed, so padding
// does not prevent a match.
void PainelDadosIntegracaoDebite::posicionaConta()
{
    const bool comLinha = m_registro->isActive() && !m_registro->isEmpty();
    const QString cliente = comLinha ? m_registro->value(s("Cliente")).toString().trimmed() : QString();
    const QString conta = comLinha ? m_registro->value(s("PRConta")).toString().trimmed() : QString();
    // Row 0, the blank one, stays the answer when there is no record, no account code, no match or
    // no loaded list.
    int linha = 0;
    for (qsizetype i = 0; !conta.isEmpty() && i < m_contas.size(); ++i)
        if (m_contas.at(i).codigo.trimmed() == conta && m_contas.at(i).cliente.trimmed() == cliente) {
            linha = int(i) + 1;
            break;
        }
    // Keeps listeners of cbConta from taking this move for a choice; the block ends with the
    // method.
    const QSignalBlocker b(cbConta);
    cbConta->setCurrentIndex(linha);
}

} // namespace lavrix::expenses
