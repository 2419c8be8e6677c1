/*
 * Turns a list of receivables into one service invoice, saves it, and then offers to transmit it
 * and to open a slip for it. Inicia has to run first: it loads m_abertura, which showing the
 * dialog (FormShow), the checks and the save all read. Choosing a unit drives the rest of the
 * form, from the service list to the associated codes and the taxes. m_carregando silences the
 * combo handlers while lists are being filled, and m_notaGerada remembers the saved invoice so
 * that a second click does not create another. The panels cprs and valores hold the items and the
 * amounts; montaGeracao gathers both with the fields into the record that is saved.
 */
#include "invoices/screens/tfrm_nfse_gerar.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/data/cobrancanotaf.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "invoices/rules/xmlnfse.h"
#include "invoices/screens/painelcprnfsegerar.h"
#include "invoices/screens/painelvaloresnfsegerar.h"
#include "invoices/screens/tfrm_nfse_cambio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/unidade_regras.h"
#include "ui_common/boleto.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::invoices {

using text::s;

namespace {
QLineEdit* campoGerarNFSe(QWidget* pai, const char* nome, bool leitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    return e;
}

QComboBox* listaGerarNFSe(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Reads the first ten characters and sets the time to midnight: "05/03/2024" gives 5 March 2024
// 00:00. A half-filled mask or an impossible day such as "31/02/2024" gives an invalid QDateTime,
// which callers pass on as it is.
QDateTime dataDoTextoGerar(const QString& texto)
{
    const QDate d = QDate::fromString(texto.left(10), s("dd/MM/yyyy"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The unit's settings arrive as text. " 3 " gives 3, while an empty or non-numeric text gives 1; a
// written "0" stays 0.
int inteiroOuUmGerar(const QString& t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 1;
}
} // namespace

TFrm_NFSe_Gerar::TFrm_NFSe_Gerar(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TFrm_NFSe_Gerar"));
    setWindowTitle(s("Gerar NFSe"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(montaCabecalho());
    raiz->addWidget(montaTomador());
    // Created before the CPR panel, which takes it in its constructor, although it is laid out
    // further down.
    memObservacao = new QPlainTextEdit(this);
    memObservacao->setObjectName(s("memObservacao"));
    cprs = new PainelCPRNFSeGerar(memObservacao, this);
    raiz->addWidget(cprs, 1);
    valores = new PainelValoresNFSeGerar(this);
    raiz->addWidget(valores);
    auto* obs = new QFormLayout;
    obs->addRow(s("Observação"), memObservacao);
    memObservacao->setMaximumHeight(70);
    raiz->addLayout(obs);
    auto* rodape = new QHBoxLayout;
    chkLiberadoBaixa = new QCheckBox(s("Alterar o status da CPR para \"Liberado p/ Baixa\""), this);
    chkLiberadoBaixa->setObjectName(s("chkLiberadoBaixa"));
    rodape->addWidget(chkLiberadoBaixa);
    rodape->addStretch();
    rodape->addWidget(new QLabel(s("Ambiente de Envio da NFSe :"), this));
    cbAmbiente = listaGerarNFSe(this, "cbAmbiente");
    // The order matters: transmite treats index 0 as the test environment, and production is
    // preselected.
    cbAmbiente->addItems({s("Homologação"), s("Produção")});
    cbAmbiente->setCurrentIndex(1);
    rodape->addWidget(cbAmbiente);
    pbEnvio = new QProgressBar(this);
    pbEnvio->setObjectName(s("pbEnvio"));
    pbEnvio->setVisible(false);
    rodape->addWidget(pbEnvio);
    btnGerarNFSe = new QPushButton(s("Gerar NFSe"), this);
    btnGerarNFSe->setObjectName(s("btnGerarNFSe"));
    btnSair = new QPushButton(s("Sair"), this);
    btnSair->setObjectName(s("btnSair"));
    rodape->addWidget(btnGerarNFSe);
    rodape->addWidget(btnSair);
    raiz->addLayout(rodape);
    resize(1100, 940);

    ui::conecta(cbUnidade, &QComboBox::currentIndexChanged, this, [this] { unidadeMudou(); });
    ui::conecta(SB_LocalizarTipoServico, &QToolButton::clicked, this, [this] { localizarUnidadeClick(); });
    ui::conecta(cbCNAE, &QComboBox::currentIndexChanged, this, [this] { cnaeMudou(); });
    // The dates flow one way, from calendar to masked field. A date typed into the mask does not
    // move the calendar, and it is the mask that montaGeracao reads.
    ui::conecta(dtpEmissao, &QDateEdit::dateChanged, this,
                [this](QDate d) { mskEmissao->setText(d.toString(s("dd/MM/yyyy"))); });
    ui::conecta(dtpVencimento, &QDateEdit::dateChanged, this,
                [this](QDate d) { mskVencimento->setText(d.toString(s("dd/MM/yyyy"))); });
    ui::conecta(chkIncidencia, &QCheckBox::toggled, this, [this](bool on) { incidenciaMudou(on); });
    ui::conecta(btnMunicipio, &QToolButton::clicked, this, [this] { municipioClick(); });
    ui::conecta(btnLimpaMunicipio, &QToolButton::clicked, this, [this] { edtMunicipioIncidencia->clear(); });
    ui::conecta(btnGerarNFSe, &QPushButton::clicked, this, [this] { gerarNFSeClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
    // toggled is not emitted for a box that starts unticked, so the initial disabled state of the
    // municipality fields is set by hand.
    incidenciaMudou(false);
}

QWidget* TFrm_NFSe_Gerar::montaCabecalho()
{
    auto* caixa = new QGroupBox(s("Nota Fiscal"), this);
    auto* g = new QGridLayout(caixa);
    g->addWidget(new QLabel(s("Unidade"), caixa), 0, 0);
    cbUnidade = listaGerarNFSe(caixa, "cbUnidade");
    SB_LocalizarTipoServico = new QToolButton(caixa);
    SB_LocalizarTipoServico->setObjectName(s("SB_LocalizarTipoServico"));
    SB_LocalizarTipoServico->setText(s("..."));
    auto* unidade = new QHBoxLayout;
    unidade->addWidget(cbUnidade, 1);
    unidade->addWidget(SB_LocalizarTipoServico);
    g->addLayout(unidade, 0, 1, 1, 3);
    g->addWidget(new QLabel(s("CNAE"), caixa), 1, 0);
    cbCNAE = listaGerarNFSe(caixa, "cbCNAE");
    g->addWidget(cbCNAE, 1, 1, 1, 3);
    g->addWidget(new QLabel(s("Tipo de Serviço"), caixa), 2, 0);
    cbTipoServico = listaGerarNFSe(caixa, "cbTipoServico");
    g->addWidget(cbTipoServico, 2, 1, 1, 3);
    g->addWidget(new QLabel(s("CTISS"), caixa), 3, 0);
    cbCTISS = listaGerarNFSe(caixa, "cbCTISS");
    // The code may be typed freely, since a valid one can be absent from the list. NoInsert keeps
    // Enter from adding the typed text as a list entry.
    cbCTISS->setEditable(true);
    cbCTISS->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(cbCTISS, 3, 1);
    g->addWidget(new QLabel(s("Data Emissão"), caixa), 0, 4);
    dtpEmissao = new QDateEdit(caixa);
    dtpEmissao->setObjectName(s("dtpEmissao"));
    dtpEmissao->setCalendarPopup(true);
    mskEmissao = campoGerarNFSe(caixa, "mskEmissao");
    mskEmissao->setInputMask(s("99/99/9999"));
    g->addWidget(mskEmissao, 0, 5);
    g->addWidget(dtpEmissao, 0, 6);
    g->addWidget(new QLabel(s("Data Vencimento"), caixa), 1, 4);
    dtpVencimento = new QDateEdit(caixa);
    dtpVencimento->setObjectName(s("dtpVencimento"));
    dtpVencimento->setCalendarPopup(true);
    mskVencimento = campoGerarNFSe(caixa, "mskVencimento");
    mskVencimento->setInputMask(s("99/99/9999"));
    g->addWidget(mskVencimento, 1, 5);
    g->addWidget(dtpVencimento, 1, 6);
    g->addWidget(new QLabel(s("Número da Fatura"), caixa), 2, 4);
    edtNumeroFatura = campoGerarNFSe(caixa, "edtNumeroFatura");
    g->addWidget(edtNumeroFatura, 2, 5);
    chkNumeroNF = new QCheckBox(s("Preencher com número da NF"), caixa);
    chkNumeroNF->setObjectName(s("chkNumeroNF"));
    g->addWidget(chkNumeroNF, 2, 6);
    chkISSRetido = new QCheckBox(s("ISS Retido"), caixa);
    chkISSRetido->setObjectName(s("chkISSRetido"));
    g->addWidget(chkISSRetido, 3, 4);
    chkIncidencia = new QCheckBox(s("Incidência do ISSQN"), caixa);
    chkIncidencia->setObjectName(s("chkIncidencia"));
    g->addWidget(chkIncidencia, 3, 5);
    // Read-only, so the municipality comes from the picker or is cleared by the "X" button.
    edtMunicipioIncidencia = campoGerarNFSe(caixa, "edtMunicipioIncidencia", true);
    btnMunicipio = new QToolButton(caixa);
    btnMunicipio->setObjectName(s("btnMunicipio"));
    btnMunicipio->setText(s("..."));
    btnLimpaMunicipio = new QToolButton(caixa);
    btnLimpaMunicipio->setObjectName(s("btnLimpaMunicipio"));
    btnLimpaMunicipio->setText(s("X"));
    auto* municipio = new QHBoxLayout;
    municipio->addWidget(edtMunicipioIncidencia, 1);
    municipio->addWidget(btnMunicipio);
    municipio->addWidget(btnLimpaMunicipio);
    g->addLayout(municipio, 3, 6);
    g->setColumnStretch(1, 1);
    return caixa;
}

QWidget* TFrm_NFSe_Gerar::montaTomador()
{
    auto* caixa = new QGroupBox(s("Tomador"), this);
    auto* g = new QGridLayout(caixa);
    // Each entry pairs the address of a member pointer with its object name, label and read-only
    // flag, so the loop both creates the field and stores it in the member. The taker's data is
    // for display; e-mail, place and conditions of payment can be edited.
    const struct {
        QLineEdit** campo;
        const char* nome;
        const char* rotulo;
        bool leitura;
    } campos[] = {
        {&edtCodigo, "edtCodigo", "Código ", true},        {&edtCliente, "edtCliente", "Cliente", true},
        {&edtEndereco, "edtEndereco", "Endereço", true},   {&edtNumero, "edtNumero", "Número", true},
        {&edtComplemento, "edtComplemento", "Complemento", true}, {&edtBairro, "edtBairro", "Bairro", true},
        {&edtCidade, "edtCidade", "Cidade", true},         {&edtUF, "edtUF", "UF", true},
        {&edtCEP, "edtCEP", "CEP", true},                  {&edtTelefone, "edtTelefone", "Telefone", true},
        {&edtIE, "edtIE", "IE", true},                     {&edtEmail, "edtEmail", "E-mail ", false},
        {&edtPraca, "edtPraca", "Praça de Pagamento", false}, {&edtCondicoes, "edtCondicoes", "Condições de pagamento", false},
    };
    int i = 0;
    for (const auto& c : campos) {
        *c.campo = campoGerarNFSe(caixa, c.nome, c.leitura);
        // Three fields to a row, each taking a label column and a field column. Entry 7 (edtUF)
        // lands in row 7 / 3 = 2, with its label in column (7 % 3) * 2 = 2 and its field in column
        // 3.
        g->addWidget(new QLabel(s(c.rotulo), caixa), i / 3, (i % 3) * 2);
        g->addWidget(*c.campo, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    return caixa;
}

void TFrm_NFSe_Gerar::defineNumeroFatura(const QString& numero) { edtNumeroFatura->setText(numero); }

// Loads everything the receivables determine, before the dialog is shown. When AbreGeracaoNFSe
// refuses the list, the reason is shown, false is returned and the fields stay untouched, so the
// caller must not go on to show the dialog.
bool TFrm_NFSe_Gerar::Inicia(const QList<qint64>& lista, qint64 codigoBoleto)
{
    db::Database db = core::database();
    m_semTipoLan = core::datamGer().LeParametroLogico(s("NaoTipoLanNFSe"));
    m_abertura = AbreGeracaoNFSe(db, lista, codigoBoleto);
    if (!m_abertura.recusa.isEmpty()) {
        ui::warning(m_abertura.recusa);
        return false;
    }
    // 0 stands for no slip yet; transmite offers to create one only in that case.
    m_boleto = m_abertura.boleto ? m_abertura.boleto->codigo : 0;
    cprs->carrega(m_abertura, m_semTipoLan);
    const TomadorGeracaoNFSe& t = m_abertura.tomador;
    edtCodigo->setText(t.codigo);
    edtCliente->setText(t.razao);
    edtEndereco->setText(t.endereco);
    edtNumero->setText(t.numero);
    edtComplemento->setText(t.complemento);
    edtBairro->setText(t.bairro);
    edtCidade->setText(t.cidade);
    edtUF->setText(t.uf);
    edtCEP->setText(t.cep);
    edtTelefone->setText(t.telefone);
    edtIE->setText(t.ie);
    edtEmail->setText(t.email);
    edtMunicipioIncidencia->clear();
    // The sums have to be in the panel before FormShow selects the unit, because the tax
    // calculation takes gross value and withholdings from there.
    valores->defineSomas(m_abertura.retencoes, m_abertura.somaValor);
    // Only a proposal. The user can change the box, and gerarNFSeClick gives ValidaNFSe both the
    // box and what the receivables say.
    chkISSRetido->setChecked(m_abertura.retemISS());
    return true;
}

void TFrm_NFSe_Gerar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events also come when the window is restored or shown again. Running FormShow again
    // would reset the lists, dates and choices the user already made.
    if (m_mostrada) return;
    m_mostrada = true;
    FormShow();
}

void TFrm_NFSe_Gerar::FormShow()
{
    db::Database db = core::database();
    // Adding the first entry to an empty combo selects it and fires its change handler. The flag
    // keeps that from listing services and computing taxes for a unit nobody chose.
    m_carregando = true;
    cbUnidade->clear();
    for (const auto& [codigo, descricao] : ListaUnidadesGeracaoNFSe(db)) cbUnidade->addItem(descricao, codigo);
    cbUnidade->setCurrentIndex(-1);
    cbCNAE->clear();
    for (const ServicoMunicipalNFSe& c : ListaCnaeNFSe(db)) cbCNAE->addItem(c.codigo + s(" - ") + c.descricao, c.codigo);
    cbCNAE->setCurrentIndex(-1);
    // Cleared before the unit is selected below, because that selection relies on unidadeMudou
    // running.
    m_carregando = false;
    ui_common::ConfiguraComponentes(this);
    const QDate hoje = QDate::currentDate();
    dtpEmissao->setDate(hoje);
    // The mask is also set directly, since dateChanged stays silent when the calendar already
    // holds this date.
    mskEmissao->setText(hoje.toString(s("dd/MM/yyyy")));
    const QDateTime ultimo = m_abertura.ultimoVencimento;
    // The last due date is proposed only while it lies in the future. On 10 March, a last due date
    // of 25 March gives 25 March; one of 1 March, or none at all, gives 10 March.
    const QDate vencimento = ultimo.isValid() && ultimo > QDateTime::currentDateTime() ? ultimo.date() : hoje;
    dtpVencimento->setDate(vencimento);
    mskVencimento->setText(vencimento.toString(s("dd/MM/yyyy")));
    m_notaGerada.clear();
    // With no unit, or one missing from the list, the combo stays empty and services and taxes
    // wait for the user's choice.
    if (!m_abertura.unidade.isEmpty()) {
        const int i = cbUnidade->findData(m_abertura.unidade);
        if (i >= 0) cbUnidade->setCurrentIndex(i);  // lists, associates and computes
    }
    chkNumeroNF->setChecked(core::LeConfigLocal(s("NFSe"), s("NumeroFaturaNFNota")) == QLatin1String("1"));
    chkLiberadoBaixa->setChecked(core::LeConfigLocal(s("NFSe"), s("CPRLiberadoBaixa")) == QLatin1String("1"));
    // The exchange dialog runs modally while this one is being shown. Its result arrives through
    // AplicaCambio before cambio.Inicia returns, so the taxes computed next see the amounts the
    // exchange left in valores.
    if (cprs->temMoedaEstrangeira()) {
        TFrm_NFSe_Cambio cambio(this);
        cambio.defineAplicaCambio([this](const TCambioNF& c) { AplicaCambio(c); });
        cambio.Inicia(m_abertura.ids, 1, QString());
        AliquotasUnidade();
    }
}

QString TFrm_NFSe_Gerar::unidadeSelecionada() const { return cbUnidade->currentData().toString(); }

// An empty or unlisted code leaves the current selection alone, so a later source of defaults
// overrides an earlier one only where it has a usable code.
void TFrm_NFSe_Gerar::selecionaDado(QComboBox* combo, const QString& codigo)
{
    if (codigo.isEmpty()) return;
    const int i = combo->findData(codigo);
    if (i >= 0) combo->setCurrentIndex(i);
}

// The services are listed first because listing empties the combo, and the associated service can
// only be selected among entries already there. In the opposite order the selection would be lost.
void TFrm_NFSe_Gerar::unidadeMudou()
{
    if (m_carregando || unidadeSelecionada().isEmpty()) return;
    Listar_TipoServicos(unidadeSelecionada());
    AplicaAssociacaoTipoLanServico();
    AliquotasUnidade();
}

void TFrm_NFSe_Gerar::localizarUnidadeClick()
{
    const std::optional<QString> u = ui_common::escolheCodigos({s("IniciaUnidade"), unidadeSelecionada()});
    // A cancelled picker, an empty code or a unit that is not in the combo leaves the form
    // unchanged.
    if (!u || u->isEmpty()) return;
    const int i = cbUnidade->findData(*u);
    if (i < 0) return;
    m_carregando = true;
    cbUnidade->setCurrentIndex(i);
    m_carregando = false;
    Listar_TipoServicos(*u);
}

void TFrm_NFSe_Gerar::cnaeMudou()
{
    if (m_carregando) return;
    // clear() and the reset to -1 also wipe the edit text, so what was there is kept and put back
    // at the end. It is restored even if the new CNAE does not list that code.
    const QString texto = cbCTISS->currentText();
    cbCTISS->clear();
    const QString cnae = cbCNAE->currentData().toString();
    if (!cnae.isEmpty()) cbCTISS->addItems(registries::CarregaCodigosTributacaoCNAE(core::database(), cnae));
    // addItems on an empty combo selects the first code; this undoes it so that no code is chosen
    // on the user's behalf.
    cbCTISS->setCurrentIndex(-1);
    cbCTISS->setEditText(texto);
}

// The services depend on the unit's municipality, not on the unit itself. A unit without data
// leaves the list empty, and a filled list starts with nothing selected, so the service has to
// come from an association or from the user.
void TFrm_NFSe_Gerar::Listar_TipoServicos(const QString& unidade)
{
    db::Database db = core::database();
    const std::optional<UnidadeDadosNFSe> u = LeUnidadeDadosNFSe(db, unidade);
    cbTipoServico->clear();
    if (!u) return;
    for (const ServicoMunicipalNFSe& sv : ListaServicosNFSe(db, u->codigoMunicipio))
        cbTipoServico->addItem(sv.codigo + s(" - ") + sv.descricao, sv.codigo);
    cbTipoServico->setCurrentIndex(-1);
}

// Applies defaults in two layers: first the unit's own service, CNAE and CTISS, then those
// associated with the types of the listed receivables. The unit's data is also kept in
// m_dadosUnidade, where montaGeracao later takes the tax settings from.
void TFrm_NFSe_Gerar::AplicaAssociacaoTipoLanServico()
{
    const QString unidade = unidadeSelecionada();
    if (unidade.isEmpty()) return;
    db::Database db = core::database();
    m_dadosUnidade = LeUnidadeDadosNFSe(db, unidade);
    if (m_dadosUnidade) {
        selecionaDado(cbTipoServico, m_dadosUnidade->tipoServico);
        selecionaDado(cbCNAE, m_dadosUnidade->codigoCnae);
        cbCTISS->setEditText(m_dadosUnidade->tributacao);
    }
    const std::vector<AssociacaoServicoNFSe> a = AssociacoesGeracaoNFSe(db, unidade, cprs->tiposLan());
    // Only a single association is conclusive. With none, or with two that disagree, the unit's
    // defaults stand. Unlike the two combos, the CTISS text is replaced even by an empty value.
    if (a.size() == 1) {
        selecionaDado(cbTipoServico, a.front().servico);
        selecionaDado(cbCNAE, a.front().cnae);
        cbCTISS->setEditText(a.front().ctiss);
    }
    if (!m_semTipoLan) cprs->aplicaDescricoes(unidade);
}

// Recomputes the taxes from the rates for this unit and client, the client's withholding rules and
// the panel's current gross value and withholdings. It has to run again whenever one of these
// changes, as after an exchange.
void TFrm_NFSe_Gerar::AliquotasUnidade()
{
    const QString unidade = unidadeSelecionada();
    if (unidade.isEmpty()) {
        ui::warning(s("Favor selecionar a unidade !"));
        return;
    }
    db::Database db = core::database();
    const QString cliente = edtCodigo->text().trimmed();
    const ImpostosNFSe i = CalculaImpostosNFSe(LeAliquotasPadraoCliente(db, unidade, cliente), LeRetencaoClienteNFSe(db, cliente),
                                               valores->bruto(), valores->retencoes());
    // The rate that goes on the invoice is kept apart from the amounts: montaGeracao takes the
    // amounts from the panel and the rate from here.
    m_aliquotaIssNota = i.aliquotaIssNota;
    valores->defineImpostos(i);
}

// Receives the result of the exchange dialog while that dialog is still open. Items and sums are
// updated from the same result so that the two panels agree.
void TFrm_NFSe_Gerar::AplicaCambio(const TCambioNF& cambios)
{
    cprs->aplicaCambio(cambios);
    valores->defineCambio(SomaCambioNFSe(cambios));
}

void TFrm_NFSe_Gerar::incidenciaMudou(bool marcado)
{
    btnMunicipio->setEnabled(marcado);
    btnLimpaMunicipio->setEnabled(marcado);
    edtMunicipioIncidencia->setEnabled(marcado);
    // Clearing matters beyond the display: a municipality left behind would still reach
    // montaGeracao and change the nature of the operation there.
    if (!marcado) edtMunicipioIncidencia->clear();
}

void TFrm_NFSe_Gerar::municipioClick()
{
    const std::optional<QString> m = ui_common::escolheCodigos({s("IniciaMun"), edtMunicipioIncidencia->text()});
    // Cancelling the picker keeps the present municipality; an empty answer that was confirmed
    // clears it.
    if (m) edtMunicipioIncidencia->setText(*m);
}

// Takes a snapshot of the form and the panels without writing anything; GerarNFSe does the saving.
// It expects input that ValidaNFSe has already accepted.
GeracaoNFSe TFrm_NFSe_Gerar::montaGeracao() const
{
    GeracaoNFSe g;
    NotaGeracaoNFSe& n = g.nota;
    n.data = dataDoTextoGerar(mskEmissao->text());
    n.vencimento = dataDoTextoGerar(mskVencimento->text());
    n.fatura = edtNumeroFatura->text().trimmed();
    n.valorFatura = valores->valorFatura();
    n.desconto = valores->desconto();
    // The discount is dated today only when there is one; otherwise the date keeps its initial
    // value.
    if (n.desconto > Currency()) n.dataDesconto = QDate::currentDate();
    n.cliente = edtCodigo->text().trimmed();
    n.nome = edtCliente->text();
    n.endereco = edtEndereco->text();
    n.numeroEndereco = edtNumero->text();
    n.complemento = edtComplemento->text();
    n.bairro = edtBairro->text();
    n.cidade = edtCidade->text();
    n.cep = edtCEP->text();
    n.uf = edtUF->text();
    n.ie = edtIE->text();
    n.praca = edtPraca->text();
    n.condicoes = edtCondicoes->text();
    n.email = edtEmail->text();
    n.issRetido = chkISSRetido->isChecked();
    n.codMunicIncidencia = edtMunicipioIncidencia->text().trimmed();
    // Amounts are rounded to cents one by one as they enter the record, so a tax of 33,333 is
    // handed on as 33,33.
    n.valor = valores->bruto().rounded(2);
    n.retencoes = valores->totalRetencoes().rounded(2);
    const ImpostosNFSe i = valores->impostos();
    n.iss = i.iss.rounded(2);
    n.ir = i.ir.rounded(2);
    n.csll = i.csll.rounded(2);
    n.cofins = i.cofins.rounded(2);
    n.pis = i.pis.rounded(2);
    n.obs = memObservacao->toPlainText();
    n.unidade = unidadeSelecionada();
    // Without data for the unit these fields keep the defaults of NotaGeracaoNFSe. With it, a
    // setting left blank counts as 1.
    if (m_dadosUnidade) {
        n.tipoRps = inteiroOuUmGerar(m_dadosUnidade->tipoRps);
        n.regime = inteiroOuUmGerar(m_dadosUnidade->regimeTributacao);
        n.optanteSimples = inteiroOuUmGerar(m_dadosUnidade->optanteSimples);
        n.incentivoCultural = inteiroOuUmGerar(m_dadosUnidade->incentivoCultural);
        n.incentivoFiscal = inteiroOuUmGerar(m_dadosUnidade->incentivoFiscal);
        n.natureza = inteiroOuUmGerar(m_dadosUnidade->naturezaOperacao);
        n.municipioIBGE = m_dadosUnidade->codigoMunicipio;
    }
    // Has to follow the block above, since it overrides the unit's own nature of operation: a
    // municipality of incidence forces 2.
    if (!n.codMunicIncidencia.isEmpty()) n.natureza = 2;
    n.servico = cbTipoServico->currentData().toString();
    n.ctiss = cbCTISS->currentText().trimmed();
    n.cnae = cbCNAE->currentData().toString();
    // Derived from the municipality code set above, so it cannot move ahead of that assignment.
    n.cidadeNFSe = RetIndexCidade(n.municipioIBGE);
    n.aliquotaIss = m_aliquotaIssNota;
    // When the receivables already have a slip, the invoice takes over its bank number.
    if (m_abertura.boleto) n.nossoNumero = m_abertura.boleto->nossoNumero;
    g.itens = cprs->itens();
    g.ids = m_abertura.ids;
    g.preencheFatura = chkNumeroNF->isChecked();
    g.liberaBaixa = chkLiberadoBaixa->isChecked();
    g.usuario = core::session().userCode;
    return g;
}

void TFrm_NFSe_Gerar::gerarNFSeClick()
{
    if (!ui::confirm(s("Deseja gerar a NF ?"), s("NF"))) return;
    // The checks run on each click, even when the invoice has already been saved, and the first
    // message returned stops the process before anything is written or sent.
    ValidacaoNFSe v;
    v.unidade = unidadeSelecionada();
    v.cnae = cbCNAE->currentData().toString();
    v.servico = cbTipoServico->currentData().toString();
    v.ctiss = cbCTISS->currentText();
    v.cliente = edtCodigo->text();
    v.valorLiquido = valores->liquido();
    v.itens = cprs->quantidadeItens();
    v.cprRetemISS = m_abertura.retemISS();
    v.issRetido = chkISSRetido->isChecked();
    for (const ItemGeracaoNFSe& i : cprs->itens()) v.textosItens << i.descricao;
    if (const std::optional<QString> erro = ValidaNFSe(v)) {
        ui::warning(*erro);
        return;
    }
    // The invoice is saved once. If the user cancels at the transmission question, the dialog
    // stays open with the number kept; the next click skips the save and asks again, so changes
    // made in between do not reach the saved invoice.
    if (m_notaGerada.isEmpty()) {
        const QString numero = GerarNFSe(core::database(), montaGeracao());
        // An empty number is how GerarNFSe reports failure. m_notaGerada then stays empty, and
        // another click tries the save again.
        if (numero.isEmpty()) {
            ui::error(s("NF não gerada !"));
            return;
        }
        m_notaGerada = numero;
        ui::information(s("Nota fiscal registrada com sucesso !"));
    }
    const ui::Answer a = ui::yesNoCancel(s("Deseja transmitir a NFSe ?\r\r Ambiente : ") + cbAmbiente->currentText(),
                                         s("Nota Fiscal"));
    // Cancel returns to the form, No closes it with the invoice saved but not sent, and Yes sends
    // it and closes it whatever the outcome.
    if (a == ui::Answer::Cancel) return;
    if (a == ui::Answer::Yes) transmite();
    // Set before close() so that closeEvent lets the window go without asking for confirmation.
    m_encerrado = true;
    close();
}

void TFrm_NFSe_Gerar::transmite()
{
    db::Database db = core::database();
    // Blocks a second click during the transmission. It is not enabled again because the caller
    // closes the dialog afterwards.
    btnGerarNFSe->setEnabled(false);
    pbEnvio->setVisible(true);
    const bool enviado = core::requireService<core::TransmissaoNFSe>().EnviaLoteNFSe({m_notaGerada}, pbEnvio,
                                                                                     cbAmbiente->currentIndex() == 0, 3);
    // Read from the database after the attempt, because the transmission itself returns just true
    // or false. The text is shown in both cases: an invoice can be sent and still bring a message
    // back.
    const QString situacao = SituacaoNFSe(db, m_notaGerada);
    if (!enviado) {
        if (!situacao.isEmpty()) ui::warning(s(" Retorno do Envio :\r") + situacao);
        return;
    }
    if (situacao.isEmpty()) ui::information(s("Nota fiscal transmitida com sucesso !"));
    else ui::warning(s(" Retorno do Envio :\r") + situacao);
    const QString nfse = NumeroNFSeNota(db, m_notaGerada);
    // Runs only when the invoice received an NFS-e number and the installation's profile asks for
    // the recovery.
    if (!nfse.isEmpty() && RecuperaXMLEmBrancoNoPerfil(core::datamGer().instalacao()))
        RecuperaXMLEmBranco(db, motorNFSe(), nfse);
    // No slip is offered when the receivables already had one, or when there is no NFS-e number
    // yet for it to refer to.
    if (m_boleto >= 1 || nfse.isEmpty()) return;
    if (!ui::confirm(s("Deseja gerar o boleto da NFSe ") + nfse + s(" ?"), s("Boleto"))) return;
    ui_common::DadosBoleto d;
    // Follows the same box that tells the save to fill in the invoice number: ticked, the slip
    // carries the number just generated, otherwise the typed one.
    d.numeroTitulo = chkNumeroNF->isChecked() ? m_notaGerada : edtNumeroFatura->text().trimmed();
    d.vencimento = dataDoTextoGerar(mskVencimento->text()).date();
    d.valor = valores->liquido();
    d.contaBancaria = ContaBancariaNotaF(db, QString());  // no unit: the settings row's bank
    d.cliente = edtCodigo->text().trimmed();
    d.tipoOrigem = 4;
    d.marcador = false;  // "NAO"
    d.referencias = {QString(), QString(), nfse, m_notaGerada};
    ui_common::AbreBoleto(d, this);
}

// Once m_encerrado is set the question is skipped, so finishing the invoice or confirming the exit
// does not ask again.
bool TFrm_NFSe_Gerar::podeSair()
{
    return m_encerrado || ui::confirm(s("Deseja sair da tela ?"), s("Sair"));
}

// "Sair" and the window's close button arrive here, while Esc goes to reject; both share podeSair.
void TFrm_NFSe_Gerar::closeEvent(QCloseEvent* e)
{
    if (podeSair()) e->accept();
    else e->ignore();
}

void TFrm_NFSe_Gerar::reject()
{
    if (podeSair()) {
        // Set before the base call, so that a close event arising from it finds the exit already
        // confirmed.
        m_encerrado = true;
        QDialog::reject();
    }
}

} // namespace lavrix::invoices
