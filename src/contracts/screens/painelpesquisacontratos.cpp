/*
 * Builds the contract search form in three columns and gathers its boxes into a FiltroContratos.
 * It runs no query: the button emits procurar(), and the listener is expected to call filtro().
 * carregaListas() fills the lookups and has to run before setUnidade() can find anything. The
 * remaining methods preset, lock, rename or hide single controls for the owner, some of them
 * finding labels and buttons by object name, so the names given in the constructor are in use and
 * not just decoration.
 */
#include "contracts/screens/painelpesquisacontratos.h"

#include "contracts/data/contrato.h"
#include "contracts/screens/campodata.h"
#include "contracts/screens/controles.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Holds the active flag of an entry beside its code, which addItem() puts in Qt::UserRole.
constexpr int kPapelAtivoPesquisa = Qt::UserRole + 1;

// A lookup with an empty first entry, keyed by code; while it is open it
// offers the active entries only (a chosen inactive one keeps its caption).
void enchePesquisa(ui_common::ListaRestrita* c, const QList<dados::ItemLista>& itens)
{
    // The choice goes with the entries: unlike a refill that looks the code up again, this one
    // starts anew.
    c->clear();
    c->addItem(QString(), QVariant());
    for (const dados::ItemLista& i : itens) {
        c->addItem(i.descricao, i.codigo);
        c->setItemData(c->count() - 1, i.ativo, kPapelAtivoPesquisa);
    }
    // Row 0 has no active flag and would fail the test, so it is let through by position;
    // otherwise the user could not return to no condition from the open list. The flag is read
    // when the filter is asked, from the list's own data.
    c->setFiltro([c](int linha) { return linha == 0 || c->itemData(linha, kPapelAtivoPesquisa).toBool(); });
}

// Puts a clear button beside an editor and returns the widget holding both. dono is the receiver
// of the click, and limpa says what clearing means: emptying a text or choosing entry 0.
QWidget* comLimpar(QWidget* editor, const char* nome, std::function<void()> limpa, QObject* dono)
{
    QToolButton* b = botaoLimpar(nome);
    ui::conecta(b, &QToolButton::clicked, dono, limpa);
    return comBotao(editor, b);
}

} // namespace

// The controls are made without a parent and get one when the layouts that hold them are installed
// on the panel. That must happen before mostraObservacao() at the end, which looks its label up
// among the children.
PainelPesquisaContratos::PainelPesquisaContratos(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Pesquisa"));
    edtCliente = nomeado(new QLineEdit, "edtPesqCliente");
    rbIniciaCom = nomeado(new QRadioButton(s("Inicia com")), "rbIniciaCom");
    rbIgual = nomeado(new QRadioButton(s("Igual")), "rbIgual");
    rbIniciaCom->setChecked(true);
    cbGrupoFinanceiro = nomeado(new ui_common::ListaRestrita, "cbGrupoFinanceiro");
    cbEmpreendimento = nomeado(new ui_common::ListaRestrita, "cbEmpreendimento");
    cbGrupoEconomico = nomeado(new ui_common::ListaRestrita, "cbGrupoEconomico");
    cbListarPor = nomeado(new QComboBox, "cbListarPor");
    cbListarPor->addItems({QString(), s("Número"), s("Cliente/Fornecedor"), s("Data Fim"), s("Data Inicio"), s("Tipo"),
                           s("Status")});
    // Sorts by "Número" at first. filtro() casts the position to OrdemLista, so entries and
    // enumeration must keep the same order; the same holds for cbEscopo with EscopoLista and
    // cbCampoData with DataPesquisa.
    cbListarPor->setCurrentIndex(1);
    cbEscopo = nomeado(new QComboBox, "cbEscopo");
    cbEscopo->addItems({s("Todos"), s("Clientes"), s("Fornecedores")});
    edtObservacao = nomeado(new QLineEdit, "edtObservacao");
    edtNumero = nomeado(new QLineEdit, "edtPesqNumero");
    edtConta = nomeado(new QLineEdit, "edtPesqConta");
    edtNumeroExato = nomeado(new QLineEdit, "edtNumeroExato");
    cbStatus = nomeado(new QComboBox, "cbPesqStatus");
    cbStatus->addItems(legendasStatus());
    cbStatus->addItems({s("Todos"), QString()});
    cbStatus->setCurrentIndex(5);
    chkUsarDatas = nomeado(new QCheckBox(s("Usar Datas")), "chkUsarDatas");
    cbCampoData = nomeado(new QComboBox, "cbCampoData");
    cbCampoData->addItems({s("Início"), s("Fim"), s("Assinatura")});
    edtDe = nomeado(new CampoData, "edtPesqDe");
    edtAte = nomeado(new CampoData, "edtPesqAte");
    edtIniAditivo = nomeado(new CampoData, "edtPesqIniAditivo");
    edtFimAditivo = nomeado(new CampoData, "edtPesqFimAditivo");
    cbUnidade = nomeado(new ui_common::ListaRestrita, "DblUnidade");
    cbMoeda = nomeado(new QComboBox, "cbPesqMoeda");
    cbTipo = nomeado(new QComboBox, "cbPesqTipo");
    cbResponsavel = nomeado(new ui_common::ListaRestrita, "cbPesqResponsavel");
    edtSolicitante = nomeado(new QLineEdit, "edtPesqSolicitante");
    edtBeneficiario = nomeado(new QLineEdit, "edtBeneficiario");
    chkRelacionamento = nomeado(new QCheckBox(s("Usa relacionamento de contrato")), "chkRelacionamento");
    btnProcurar = nomeado(new QPushButton(s("&Procurar")), "BtProcura");

    auto* g = new QGridLayout(this);
    auto* f1 = new QFormLayout;
    // The party's code gets the room of a CPF/CNPJ; the match kind goes on
    // the row below.
    edtCliente->setMinimumWidth(edtCliente->fontMetrics().horizontalAdvance(s("00.000.000/0000-00")) + 16);
    auto* cli = new QHBoxLayout;
    cli->addWidget(comLimpar(edtCliente, "SB_Limpa_Cliente", [this] { edtCliente->clear(); }, this), 1);
    // The client and supplier pickers fill the code; the account picker the
    // account of that code.
    const auto picker = [this, cli](const char* nome, const char* texto, std::function<void()> acao) {
        // cli is used only while the constructor runs; the action is copied into the connection
        // and lives on with the button.
        auto* b = nomeado(new QToolButton, nome);
        b->setText(s(texto));
        ui::conecta(b, &QToolButton::clicked, this, acao);
        cli->addWidget(b);
    };
    // Client and supplier pickers write to the same box, so the later pick replaces the earlier
    // one. They differ in the key handed to escolheCodigo().
    picker("SB_Cliente", "Cli.", [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text())); });
    picker("SB_Fornecedor", "Forn.",
           [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciafor"), edtCliente->text())); });
    auto* comparacao = new QHBoxLayout;
    comparacao->addWidget(rbIniciaCom);
    comparacao->addWidget(rbIgual);
    comparacao->addStretch();
    f1->setRowWrapPolicy(QFormLayout::WrapLongRows);
    f1->addRow(nomeado(new QLabel(s("Cliente/Fornecedor (CPF/CNPJ)")), "lblPesqCliente"), cli);
    f1->addRow(QString(), comparacao);
    f1->addRow(nomeado(new QLabel(s("Grupo Financeiro")), "lblGrupoFinanceiro"),
               comLimpar(cbGrupoFinanceiro, "SB_Limpa_GF", [this] { cbGrupoFinanceiro->setCurrentIndex(0); }, this));
    f1->addRow(nomeado(new QLabel(s("Empreendimento")), "lblEmpreendimento"),
               comLimpar(cbEmpreendimento, "SB_Limpa_Emp", [this] { cbEmpreendimento->setCurrentIndex(0); }, this));
    f1->addRow(s("Grupo econômico"),
               comLimpar(cbGrupoEconomico, "SB_Limpa_GE", [this] { cbGrupoEconomico->setCurrentIndex(0); }, this));
    f1->addRow(s("Listar por"), cbListarPor);
    f1->addRow(s("Contratos de"), cbEscopo);
    f1->addRow(nomeado(new QLabel(s("Observação que contenha")), "lblObservacao"), edtObservacao);
    auto* f2 = new QFormLayout;
    f2->addRow(s("Número que comece"), edtNumero);
    auto* conta = nomeado(new QToolButton, "SB_Conta");
    conta->setText(s("..."));
    ui::conecta(conta, &QToolButton::clicked, this, [this] {
        // Takes the party's code along, read at the moment of the click, so pick the party before
        // the account.
        edtConta->setText(ui_common::escolheCodigo(s("IniciaCon"), edtConta->text(), edtCliente->text().trimmed()));
    });
    f2->addRow(s("Conta identificadora"), comBotao(edtConta, conta));
    f2->addRow(s("Número (exato)"), edtNumeroExato);
    f2->addRow(s("Status"), cbStatus);
    // The date filter on two rows, so the switch and both dates keep their text.
    auto* campoData = new QHBoxLayout;
    campoData->addWidget(chkUsarDatas);
    campoData->addWidget(cbCampoData, 1);
    f2->addRow(s("Data"), campoData);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(edtDe);
    periodo->addWidget(edtAte);
    periodo->addStretch();
    f2->addRow(QString(), periodo);
    f2->addRow(s("Início Aditivo"), edtIniAditivo);
    f2->addRow(s("Fim Aditivo"), edtFimAditivo);
    auto* f3 = new QFormLayout;
    f3->addRow(s("Unidade"), comLimpar(cbUnidade, "SpeedButton21", [this] { cbUnidade->setCurrentIndex(0); }, this));
    f3->addRow(s("Moeda"), comLimpar(cbMoeda, "SB_Limpa_Moeda", [this] { cbMoeda->setCurrentIndex(0); }, this));
    f3->addRow(s("Tipo de Contrato"), comLimpar(cbTipo, "SB_Limpa_TipoC", [this] { cbTipo->setCurrentIndex(0); }, this));
    f3->addRow(s("Responsável"),
               comLimpar(cbResponsavel, "SB_Limpa_Respo", [this] { cbResponsavel->setCurrentIndex(0); }, this));
    f3->addRow(s("Beneficiário do Comissionamento"),
               comLimpar(edtBeneficiario, "SB_Limpa_Benef_Com", [this] { edtBeneficiario->clear(); }, this));
    // The requester filter is kept, its control hidden.
    auto* solicitante = comLimpar(edtSolicitante, "SB_Limpa_Solicitante", [this] { edtSolicitante->clear(); }, this);
    // The box stays a child of the panel inside this hidden widget, so it is not lost and filtro()
    // can go on reading it.
    solicitante->setObjectName(s("pnlPesqSolicitante"));
    solicitante->hide();
    f3->addRow(solicitante);
    f3->addRow(chkRelacionamento);
    f3->addRow(QString(), btnProcurar);
    g->addLayout(f1, 0, 0);
    g->addLayout(f2, 0, 1);
    g->addLayout(f3, 0, 2);
    // The click is passed on as a signal without reading the boxes; their values are taken when
    // filtro() is called.
    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { emit procurar(); });
    // The observation filter starts hidden, and while it is hidden filtro() leaves it out. The
    // owner turns it on.
    mostraObservacao(false);
}

// Each call refills all lookups and drops what was chosen in them. A preset such as setUnidade()
// therefore belongs after it.
void PainelPesquisaContratos::carregaListas(db::Database& db)
{
    enchePesquisa(cbGrupoEconomico, dados::gruposEconomicos(db));
    enchePesquisa(cbGrupoFinanceiro, dados::gruposFinanceiros(db));
    enchePesquisa(cbEmpreendimento, dados::empreendimentos(db));
    // The search's unit offers every unit.
    enchePesquisa(cbUnidade, dados::unidades(db));
    enchePesquisa(cbResponsavel, dados::advogados(db));
    // Replaces the active-only test that enchePesquisa() has just set, so this line must stay
    // after that call.
    cbResponsavel->setFiltro({});
    // Currency and contract type have no code: the caption itself is the condition, and the empty
    // first entry stands for none.
    cbMoeda->clear();
    cbMoeda->addItem(QString());
    cbMoeda->addItems(dados::moedas(db));
    cbTipo->clear();
    cbTipo->addItem(QString());
    cbTipo->addItems(dados::tiposContrato(db));
}

// Reads the boxes as they are, without checks or messages. Dates are handed over even when "Usar
// Datas" is off; f.usarDatas tells whether the first pair counts.
FiltroContratos PainelPesquisaContratos::filtro() const
{
    FiltroContratos f;
    f.cliente = edtCliente->text().trimmed();
    f.clienteIgual = rbIgual->isChecked();
    f.grupoFinanceiro = cbGrupoFinanceiro->currentData();
    f.empreendimento = cbEmpreendimento->currentData();
    f.grupoEconomico = cbGrupoEconomico->currentData().toString();
    f.escopo = static_cast<EscopoLista>(std::max(cbEscopo->currentIndex(), 0));
    // isVisibleTo() asks whether the box would show if the panel did. isVisible() would be false
    // whenever the whole panel is hidden, for instance behind another tab, and the text would be
    // lost.
    f.observacao = edtObservacao->isVisibleTo(this) ? edtObservacao->text() : QString();
    f.numeroPrefixo = edtNumero->text().trimmed();
    f.conta = edtConta->text().trimmed();
    f.numeroExato = edtNumeroExato->text().trimmed();
    f.status = cbStatus->currentIndex() < 5 ? cbStatus->currentIndex() : -1;
    f.usarDatas = chkUsarDatas->isChecked();
    f.campoData = static_cast<DataPesquisa>(cbCampoData->currentIndex());
    f.de = edtDe->date();
    f.ate = edtAte->date();
    f.iniAditivo = edtIniAditivo->date();
    f.fimAditivo = edtFimAditivo->date();
    f.unidade = cbUnidade->currentData().toString();
    f.moeda = cbMoeda->currentText();
    f.tipo = cbTipo->currentText();
    f.responsavel = cbResponsavel->currentData().toString();
    // Its control is hidden, so a text is here only if code has set it.
    f.solicitante = edtSolicitante->text().trimmed();
    f.beneficiario = edtBeneficiario->text().trimmed();
    f.usaRelacionamento = chkRelacionamento->isChecked();
    f.ordem = static_cast<OrdemLista>(std::max(cbListarPor->currentIndex(), 0));
    return f;
}

// This and the next method only fill their box; the search still has to be started.
void PainelPesquisaContratos::setNumeroExato(const QString& numero) { edtNumeroExato->setText(numero); }
void PainelPesquisaContratos::setNumeroPrefixo(const QString& prefixo) { edtNumero->setText(prefixo); }

// A unit that is not in the list changes nothing: the earlier choice stays and the caller is not
// told.
void PainelPesquisaContratos::setUnidade(const QString& unidade)
{
    const int i = cbUnidade->findData(unidade);
    if (i >= 0) cbUnidade->setCurrentIndex(i);
}

void PainelPesquisaContratos::setUnidadeHabilitada(bool on)
{
    cbUnidade->setEnabled(on);
    // The clear button is locked together with the list, as it could otherwise still reset a fixed
    // unit. It is found by the name given in the constructor; findChild() returns null if that
    // name changes, and the call would then crash.
    findChild<QToolButton*>(s("SpeedButton21"))->setEnabled(on);
}

// Besides the display this switches the condition itself, because filtro() skips the box while it
// is hidden. The text typed is kept for when it is shown again.
void PainelPesquisaContratos::mostraObservacao(bool on)
{
    edtObservacao->setVisible(on);
    findChild<QLabel*>(s("lblObservacao"))->setVisible(on);
}

// Works in one direction: true renames the caption and the client picker and removes the supplier
// picker, while false leaves everything as it is and does not undo an earlier call.
void PainelPesquisaContratos::renomeiaParte(bool outraParte)
{
    if (!outraParte) return;
    findChild<QLabel*>(s("lblPesqCliente"))->setText(s("Outra Parte (CPF/CNPJ)"));
    findChild<QToolButton*>(s("SB_Cliente"))->setText(s("Outra Parte"));
    findChild<QToolButton*>(s("SB_Fornecedor"))->hide();
}

// One direction too. Only the caption changes; the list and the f.empreendimento condition stay
// the same.
void PainelPesquisaContratos::renomeiaEmpreendimento(bool classificacao)
{
    if (classificacao) findChild<QLabel*>(s("lblEmpreendimento"))->setText(s("Classificação"));
}

void PainelPesquisaContratos::iniciaEscopo() { cbEscopo->setCurrentIndex(0); }

} // namespace lavrix::contracts
