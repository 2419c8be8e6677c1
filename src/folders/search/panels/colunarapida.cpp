/*
 * Builds a fixed-width column of search controls and turns their contents into criteria. The
 * constructor stacks the controls in one vertical layout and then connects the buttons: a picker
 * writes its answer into the box beside it, while the search and clear buttons just emit
 * procurar() and limpar() for the owner to act on. The controls are the sole state, so preenche()
 * reflects them at the moment of the call. The fixa methods write a value and then disable its
 * control, and procuraConta() respects that lock when a chosen account brings a client along.
 */
#include "folders/search/panels/colunarapida.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/record/tpastas.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders {

// Layout order is screen order. A captioned control is created before its caption, since rotulo
// needs an existing widget as buddy, and the connections come last because their handlers use the
// member pointers.
ColunaRapida::ColunaRapida(QWidget* parent) : QWidget(parent)
{
    QWidget* coluna = this;
    setObjectName(QStringLiteral("pnlColunaPesquisa"));
    auto* v = new QVBoxLayout(coluna);
    v->setSpacing(2);
    auto rotulo = [&](const QString& t, QWidget* buddy) {
        auto* l = new QLabel(t, coluna);
        l->setBuddy(buddy);
        v->addWidget(l);
    };
    auto comBotao = [&](QWidget* w, QToolButton* b) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        h->addWidget(b);
        v->addLayout(h);
    };
    edtNumProcesso = fp::caixa(coluna, "edtNumProcesso");
    rotulo(QStringLiteral("Número do processo que contenha"), edtNumProcesso);
    v->addWidget(edtNumProcesso);
    chkSomenteNumeros = fp::caixaMarca(coluna, QStringLiteral("Pesquisar somente números"), "chkSomenteNumeros");
    chkSomenteNumeros->setToolTip(QStringLiteral("Pesquisar somente os números do número do processo."));
    v->addWidget(chkSomenteNumeros);
    edtOutraParte = fp::caixa(coluna, "edtOutraParte");
    rotulo(QStringLiteral("Outra parte que contenha"), edtOutraParte);
    v->addWidget(edtOutraParte);
    chkFonetica = fp::caixaMarca(coluna, QStringLiteral("Usar pesquisa fonética"), "chkFonetica");
    v->addWidget(chkFonetica);
    edtDescricao = fp::caixa(coluna, "edtDescricao");
    rotulo(QStringLiteral("Descrição que contenha"), edtDescricao);
    v->addWidget(edtDescricao);
    edtPastaContenha = fp::caixa(coluna, "edtPastaContenha");
    rotulo(QStringLiteral("Número de pasta que contenha"), edtPastaContenha);
    v->addWidget(edtPastaContenha);
    edtPastaComeca = fp::caixa(coluna, "edtPastaComeca");
    rotulo(QStringLiteral("Número de pasta que comece com"), edtPastaComeca);
    v->addWidget(edtPastaComeca);
    edtCliente = fp::caixa(coluna, "edtCliente");
    btnCliente = fp::botao(coluna, "btnCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Cliente que contenha"), edtCliente);
    comBotao(edtCliente, btnCliente);
    edtCodCliente = fp::caixa(coluna, "edtCodCliente");
    btnCodCliente = fp::botao(coluna, "btnCodCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Codigo do Cliente igual a"), edtCodCliente);
    comBotao(edtCodCliente, btnCodCliente);
    edtContaCliente = fp::caixa(coluna, "edtContaCliente");
    btnContaCliente = fp::botao(coluna, "btnContaCliente", QStringLiteral("..."), QStringLiteral("Procura conta"));
    rotulo(QStringLiteral("Conta cliente que contenha"), edtContaCliente);
    comBotao(edtContaCliente, btnContaCliente);
    cbxStatusPasta = new QComboBox(coluna);
    cbxStatusPasta->setObjectName(QStringLiteral("cbxStatusPasta"));
    fp::marca(cbxStatusPasta, fp::kTagCriterio);
    QStringList status = folders::statusPasta();
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::StatusIncineradaVirtual))
        status << QStringLiteral("Incinerada") << QStringLiteral("Virtual");
    status.insert(7, QStringLiteral("Todos"));
    cbxStatusPasta->addItems(status);
    rotulo(QStringLiteral("Status da pasta que seja igual a "), cbxStatusPasta);
    v->addWidget(cbxStatusPasta);
    edtSetor = fp::caixa(coluna, "edtSetor");
    btnSetor = fp::botao(coluna, "btnSetor", QStringLiteral("..."), QStringLiteral("Procura setor de custo"));
    rotulo(QStringLiteral("Setor de custo"), edtSetor);
    comBotao(edtSetor, btnSetor);
    cbxStatusWorkflow = fp::lista(coluna, "cbxStatusWorkflow", dados::listaStatusWorkflow());
    btnLimpaStatusWorkflow = fp::botao(coluna, "btnLimpaStatusWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    rotulo(QStringLiteral("Status do Workflow"), cbxStatusWorkflow);
    comBotao(cbxStatusWorkflow, btnLimpaStatusWorkflow);
    // Tag 0 makes caixaMarca set no "tag" property, unlike the criteria above, which carry
    // kTagCriterio; the grid option below does the same.
    chkRelacionamento = fp::caixaMarca(coluna, QStringLiteral("Usar relacionamento de pastas"), "chkRelacionamento", 0);
    v->addWidget(chkRelacionamento);
    chkGridSimplificado = fp::caixaMarca(coluna, QStringLiteral("Grid simplificado"), "chkGridSimplificado", 0);
    auto* ajuda = fp::botao(coluna, "btnAjudaGridSimplificado", QStringLiteral("?"), QStringLiteral("Ajuda"));
    comBotao(chkGridSimplificado, ajuda);
    v->addStretch(1);
    auto* btnProcurar = new QPushButton(QStringLiteral("&Procurar"), coluna);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    auto* btnLimpar = new QPushButton(QStringLiteral("Limpar"), coluna);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    v->addWidget(btnProcurar);
    v->addWidget(btnLimpar);
    coluna->setFixedWidth(230);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { emit procurar(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { emit limpar(); });
    ui::conecta(btnLimpaStatusWorkflow, &QToolButton::clicked, this, [this] { cbxStatusWorkflow->limpa(); });
    ui::conecta(ajuda, &QToolButton::clicked, this, [] { ui::information(ui_common::avisoGridSimplificado()); });
    // Both client boxes share one picker, started with the box's current text; without an answer
    // the box keeps it. The handlers capture this lambda by copy because it is a constructor local
    // and the clicks come later.
    auto clientes = [](QLineEdit* e) {
        if (const auto r = fp::escolhe(QStringLiteral("Iniciacli"), e->text())) e->setText(*r);
    };
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCliente); });
    ui::conecta(btnCodCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCodCliente); });
    ui::conecta(btnContaCliente, &QToolButton::clicked, this, [this] { procuraConta(); });
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        if (const auto r = fp::escolhe(QStringLiteral("IniciaSet"), edtSetor->text())) edtSetor->setText(*r);
    });
}

// A system parameter chooses between two ways of asking. With it off, the picker receives a client
// text and its answer goes whole into the account box; with it on, the answer also names the
// client, which must be split off.
void ColunaRapida::procuraConta()
{
    if (!core::datamGer().LeParametroLogico(QStringLiteral("PesquisaContaIdentSemCliente"))) {
        // The name box goes first here and the code box is the fallback. With "Silva" as name and
        // "12" as code this branch passes "Silva", while the one below would compare "=" with
        // "12".
        const QString cliente = edtCliente->text().isEmpty() ? edtCodCliente->text() : edtCliente->text();
        if (const auto r = fp::escolhe(QStringLiteral("IniciaCon"), edtContaCliente->text(), std::nullopt, cliente))
            edtContaCliente->setText(*r);
        return;
    }
    // Accounts of any client: of the client code typed ("="), of the
    // clients whose name holds the typed text ("LIKE"), or all; the client
    // of the chosen account goes back into the box that asked (into the
    // code box when none did). A locked client box keeps its client.
    QLineEdit* caixaCliente = edtCodCliente;
    // Stays empty when neither box holds more than blanks. The request then carries no argument,
    // and caixaCliente still points to the code box to receive the client.
    QString comparacao;
    if (!edtCodCliente->text().trimmed().isEmpty()) {
        comparacao = QStringLiteral("=");
    } else if (!edtCliente->text().trimmed().isEmpty()) {
        caixaCliente = edtCliente;
        comparacao = QStringLiteral("LIKE");
    }
    ui_common::PedidoSeletor pedido;
    pedido.operacao = QStringLiteral("IniciaConSemCli");
    pedido.atual = edtContaCliente->text();
    pedido.multiplo = true;
    pedido.argumento = comparacao.isEmpty() ? QString() : caixaCliente->text();
    pedido.comparacao = comparacao;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return;
    QString resposta = *r;
    // Quotes go before the split so that they reach neither box: "12;'345','346'" becomes client
    // "12" and accounts "345,346".
    resposta.remove(QLatin1Char('\''));
    // The answer is the client, ";" and the account(s); without ";" it is
    // the account text given back (cancelled).
    const qsizetype sep = resposta.indexOf(QLatin1Char(';'));
    if (sep < 0) return;
    const QString cliente = resposta.left(sep).trimmed();
    edtContaCliente->setText(resposta.mid(sep + 1).trimmed());
    // An answer such as ";345" sets the account and leaves the client box as it was.
    if (!cliente.isEmpty() && caixaCliente->isEnabled()) caixaCliente->setText(cliente);
}

// Copies the texts as typed, untrimmed, and overwrites just the fields named here; the rest of c
// keeps its values. The simplified-grid box is left out and is read through gridSimplificado().
void ColunaRapida::preenche(CriteriosPesquisa& c) const
{
    c.numeroProcessoContenha = edtNumProcesso->text();
    c.somenteNumeros = chkSomenteNumeros->isChecked();
    c.outraParteContenha = edtOutraParte->text();
    c.pesquisaFonetica = chkFonetica->isChecked();
    c.descricaoContenha = edtDescricao->text();
    c.pastaContenha = edtPastaContenha->text();
    c.pastaComeceCom = edtPastaComeca->text();
    c.clienteContenha = edtCliente->text();
    c.clienteIgual = edtCodCliente->text();
    c.contaClienteContenha = edtContaCliente->text();
    c.statusPasta = cbxStatusPasta->currentText();
    c.setorCusto = edtSetor->text();
    c.statusWorkflow = cbxStatusWorkflow->chave();
    c.relacionamento = chkRelacionamento->isChecked();
}

void ColunaRapida::mostraNumeroProcesso(const QString& numero) { edtNumProcesso->setText(numero); }
QString ColunaRapida::codigoCliente() const { return edtCodCliente->text(); }
QString ColunaRapida::setor() const { return edtSetor->text(); }
void ColunaRapida::defineSetor(const QString& setor) { edtSetor->setText(setor); }
void ColunaRapida::limitaSetorAoUsuario() { core::Limita_acesso_adv_Setor(edtSetor, btnSetor); }

// Does nothing when the session has no client code. Disabling the code box also stops
// procuraConta() from replacing the session's client with that of a chosen account.
void ColunaRapida::fixaClienteDaSessao()
{
    if (core::session().clientCode.isEmpty()) return;
    edtCodCliente->setText(core::session().clientCode);
    edtCodCliente->setEnabled(false);
    btnCliente->hide();
    btnCodCliente->hide();
}

// Locks the name box alone; the code box and its picker stay as they are. procuraConta() can still
// search by this text but does not write into the disabled box.
void ColunaRapida::fixaClienteContenha(const QString& cliente, bool escondeBotao)
{
    edtCliente->setText(cliente);
    edtCliente->setEnabled(false);
    if (escondeBotao) btnCliente->setVisible(false);
}

void ColunaRapida::defineStatusPrimeiro() { cbxStatusPasta->setCurrentIndex(0); }
// Looks the entry up by text, so it keeps working if the constructor's list changes length or
// order.
void ColunaRapida::statusTodos() { cbxStatusPasta->setCurrentIndex(cbxStatusPasta->findText(QStringLiteral("Todos"))); }
void ColunaRapida::defineRelacionamento(bool marcado) { chkRelacionamento->setChecked(marcado); }
bool ColunaRapida::gridSimplificado() const { return chkGridSimplificado->isChecked(); }
void ColunaRapida::defineGridSimplificado(bool marcado) { chkGridSimplificado->setChecked(marcado); }
QComboBox* ColunaRapida::caixaStatusPasta() const { return cbxStatusPasta; }

// Selects a workflow by key and locks the choice. Keys are compared as strings, so a number 5
// matches a stored "5" whatever type the query gave.
void ColunaRapida::fixaStatusWorkflow(const QVariant& workflow)
{
    int i = -1;
    // Starts at 1 because row 0 is the empty entry, and stops at the first match.
    for (int l = 1; l < cbxStatusWorkflow->count() && i < 0; ++l)
        if (cbxStatusWorkflow->itemData(l).toString() == workflow.toString()) i = l;
    // No folder is in that workflow yet: the list still offers it.
    if (i < 0) {
        // The key doubles as the shown text. With rows 0 to 3 the new one gets index 4. A later
        // carrega() would drop it, since that rebuilds the rows from the query.
        cbxStatusWorkflow->addItem(workflow.toString(), workflow);
        i = cbxStatusWorkflow->count() - 1;
    }
    cbxStatusWorkflow->setCurrentIndex(i);
    cbxStatusWorkflow->setEnabled(false);
    // The button is disabled too: its click calls limpa(), which changes the row even on a
    // disabled list.
    btnLimpaStatusWorkflow->setEnabled(false);
}

} // namespace lavrix::folders
