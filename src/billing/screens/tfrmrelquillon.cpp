/*
 * Prints the cover of an invoice, either as a built-in report or by filling a Word template
 * through TForm_FatCpr. Invoice, sector and client identify it; they are typed here or passed to
 * abreFatura(). CarregaCapaCliente() then settles the client's cover format and bank account, and
 * CarregaDadosFatura() the referral, the notes and the language. Format, cover kind and language
 * together decide which options show and what the description says. btnImprimirClick() validates
 * the fields and takes one of the two print paths; the report path reads the first row of
 * m_linhas, so abreConsulta() must run before it.
 */
#include "billing/screens/tfrmrelquillon.h"

#include "billing/reports/capasquillonlayouts.h"
#include "billing/screens/tform_fatcpr.h"

#include "core/access/access.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// The group box must already have its layout, as the button is added to it here. The id is what
// checkedId() returns later, which is how tipo() and ingles() read the choice back.
QRadioButton* radioRelQuillon(QGroupBox* grupo, QButtonGroup* botoes, const char* nome, const QString& texto, int id)
{
    auto* r = new QRadioButton(texto, grupo);
    r->setObjectName(QString::fromLatin1(nome));
    botoes->addButton(r, id);
    grupo->layout()->addWidget(r);
    return r;
}

QLineEdit* campoRelQuillon(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QCheckBox* caixaRelQuillon(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QPushButton* botaoRelQuillon(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Only the "..." buttons that sit beside a field are kept narrow; others take the width of
    // their text.
    if (texto == QLatin1String("...")) b->setFixedWidth(32);
    return b;
}

} // namespace

TfrmRelQuillon::TfrmRelQuillon(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("frmRelQuillon"));
    setWindowTitle(s("Capas"));
    // The client bound to the logged user, empty when there is none. It stops abreFatura() from
    // replacing the client and is passed to the query in abreConsulta().
    m_clienteVinculado = core::session().clientCode;
    montaControles();
    // The accounts are read once and kept, so the list can be refilled on every focus change
    // without going back to the database. The combo must exist by then, hence after
    // montaControles().
    m_bancos = LeBancosCapa(core::database());
    preencheBancos(false);
    core::travaCliente(edtCliente);
    core::travaCliente(btnCliente);
    ui_common::AplicaRegrasTela(this);
}

void TfrmRelQuillon::montaControles()
{
    auto* raiz = new QVBoxLayout(this);

    auto* rdgTipo = new QGroupBox(s(" Tipo de Capa "), this);
    rdgTipo->setObjectName(s("rdgTipo"));
    rdgTipo->setLayout(new QHBoxLayout);
    m_tipo = new QButtonGroup(this);
    radioRelQuillon(rdgTipo, m_tipo, "rbHonorarios", s("Honorários Advocatícios"), int(TipoCapa::Honorarios))->setChecked(true);
    radioRelQuillon(rdgTipo, m_tipo, "rbDespesas", s("Despesas"), int(TipoCapa::Despesas));
    raiz->addWidget(rdgTipo);

    auto* grade = new QGridLayout;
    raiz->addLayout(grade);
    int linha = 0;
    // Adds one labelled row and moves linha on, so the order of the calls is the order on screen:
    // bank is row 0, referral 1, invoice 2, sector 3 and client 4. A field with a search button
    // gets it in the third column.
    const auto rotulo = [&](const QString& texto, QWidget* campo, QWidget* botao = nullptr) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(campo);
        grade->addWidget(l, linha, 0);
        grade->addWidget(campo, linha, 1);
        if (botao) grade->addWidget(botao, linha, 2);
        ++linha;
    };
    dbBancoHonorario = new QComboBox(this);
    dbBancoHonorario->setObjectName(s("dbBancoHonorario"));
    dbBancoHonorario->setProperty("lookup", true);
    // The filter lets eventFilter() swap the list between active and all accounts as the focus
    // comes and goes.
    dbBancoHonorario->installEventFilter(this);
    rotulo(s("Banco:"), dbBancoHonorario);
    dbeIndicacaoHonorario = campoRelQuillon(this, "dbeIndicacaoHonorario");
    rotulo(s("Indicação (área):"), dbeIndicacaoHonorario);
    edtFatura = campoRelQuillon(this, "edtFatura");
    rotulo(s("Fatura:"), edtFatura);
    edtSetor = campoRelQuillon(this, "edtSetor");
    btnSetor = botaoRelQuillon(this, "btnSetor", s("..."));
    rotulo(s("Setor:"), edtSetor, btnSetor);
    edtCliente = campoRelQuillon(this, "edtCliente");
    btnCliente = botaoRelQuillon(this, "btnCliente", s("..."));
    rotulo(s("Cliente:"), edtCliente, btnCliente);

    rdgLingua = new QGroupBox(s("Emitir capa em..."), this);
    rdgLingua->setObjectName(s("rdgLingua"));
    rdgLingua->setLayout(new QHBoxLayout);
    m_lingua = new QButtonGroup(this);
    // Ids 0 and 1 are relied on elsewhere: ingles() tests for 1 and CarregaDadosFatura() picks the
    // button by the same numbers.
    radioRelQuillon(rdgLingua, m_lingua, "rbPortugues", s("Português"), 0)->setChecked(true);
    radioRelQuillon(rdgLingua, m_lingua, "rbIngles", s("Inglês"), 1);
    raiz->addWidget(rdgLingua);

    auto* opcoes = new QHBoxLayout;
    chbRetencao = caixaRelQuillon(this, "chbRetencao", s("Exibir retenções"));
    chbRetencao->setChecked(true);
    chbContra = caixaRelQuillon(this, "chbContra", s("Contra-apresentação"));
    chkExibirDesconto = caixaRelQuillon(this, "chkExibirDesconto", s("Exibir desconto"));
    for (QCheckBox* c : {chbRetencao, chbContra, chkExibirDesconto}) opcoes->addWidget(c);
    raiz->addLayout(opcoes);

    raiz->addWidget(new QLabel(s("Descrição"), this));
    memDescricao = new QPlainTextEdit(this);
    memDescricao->setObjectName(s("memDescricao"));
    raiz->addWidget(memDescricao);

    gbArqCapa = new QGroupBox(s("Arquivo do Word modelo da capa "), this);
    gbArqCapa->setObjectName(s("gbArqCapa"));
    auto* arquivo = new QHBoxLayout(gbArqCapa);
    edtArqCapa = campoRelQuillon(gbArqCapa, "edtArqCapa");
    auto* btnArqCapa = botaoRelQuillon(gbArqCapa, "btnArqCapa", s("..."));
    arquivo->addWidget(edtArqCapa);
    arquivo->addWidget(btnArqCapa);
    // Hidden until CarregaCapaCliente() finds a client whose cover comes from a Word template.
    gbArqCapa->setVisible(false);
    raiz->addWidget(gbArqCapa);

    auto* pnlCabecalho = new QWidget(this);
    pnlCabecalho->setObjectName(s("pnlCabecalho"));
    auto* cabecalho = new QHBoxLayout(pnlCabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    chbCabecalho = caixaRelQuillon(pnlCabecalho, "chbCabecalho", s("Imprimir cabeçalho/rodapé"));
    chbCabecalho->setChecked(true);
    cabecalho->addWidget(chbCabecalho);
    raiz->addWidget(pnlCabecalho);

    auto* btnImprimir = botaoRelQuillon(this, "btnImprimir", s("Imprimir"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    raiz->addLayout(botoes);

    // idClicked is raised by the user's click and not by setChecked(), so code that changes a
    // choice itself has to call tipoLinguaMudou() as well.
    ui::conecta(m_tipo, &QButtonGroup::idClicked, this, [this] { tipoLinguaMudou(); });
    ui::conecta(m_lingua, &QButtonGroup::idClicked, this, [this] { tipoLinguaMudou(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui::conecta(edtFatura, &QLineEdit::editingFinished, this, [this] { CarregaDadosFatura(); });
    ui::conecta(edtSetor, &QLineEdit::editingFinished, this, [this] { CarregaDadosFatura(); });
    // The client's format is loaded first because CarregaDadosFatura() ends in tipoLinguaMudou(),
    // which needs m_formatoCapaCliente to decide on the retentions box.
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] {
        CarregaCapaCliente();
        CarregaDadosFatura();
    });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] {
        // setText() does not raise editingFinished, so the reload that typing would cause is
        // called by hand.
        edtSetor->setText(ui_common::escolheCodigo(s("IniciaSet"), edtSetor->text()));
        CarregaDadosFatura();
    });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] {
        edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text()));
        CarregaCapaCliente();
        CarregaDadosFatura();
    });
    ui::conecta(btnArqCapa, &QPushButton::clicked, this, [this] {
        const QString escolhido = ui::prompts().openFile(s("Arquivo Word modelo da capa de fatura"), QDir::homePath(),
                                                         s("Documentos Word (*.doc *.docx);;Todos os arquivos (*.*)"));
        // A cancelled file dialog returns an empty path, and the template chosen before is kept.
        if (!escolhido.isEmpty()) edtArqCapa->setText(escolhido);
    });
}

void TfrmRelQuillon::abreFatura(const QString& fatura, const QString& setor, const QString& cliente)
{
    edtFatura->setText(fatura);
    edtSetor->setText(setor);
    // A user bound to one client keeps it.
    if (m_clienteVinculado.isEmpty()) edtCliente->setText(cliente);
    // When the screen is still hidden, showEvent() does this loading; when it is already visible
    // no such event comes, so it is done here.
    if (isVisible()) preparaExibicao();
}

void TfrmRelQuillon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when the window is restored
    // from the taskbar. Ignoring it keeps a description edited by the user from being loaded over.
    if (!event->spontaneous()) preparaExibicao();
}

void TfrmRelQuillon::closeEvent(QCloseEvent* event)
{
    // Saved on closing under the name of the panel that holds just the header and footer box;
    // preparaExibicao() asks for the saved filters again on the next showing.
    ui_common::GravaFiltrosPesquisa(this, s("pnlCabecalho"));
    QWidget::closeEvent(event);
}

void TfrmRelQuillon::preparaExibicao()
{
    CarregaCapaCliente();
    CarregaDadosFatura();
    ui_common::CarregaFiltrosPesquisa(this);
    abreConsulta();
    // Set after the saved filters are loaded, so the invoice itself decides. A first row with a
    // total discount of 150.00 ticks the box; a discount of zero, or no row at all, clears it.
    chkExibirDesconto->setChecked(!m_linhas.empty() && m_linhas.front().descontoTotal > Currency());
}

void TfrmRelQuillon::CarregaCapaCliente()
{
    // Reset before the lookup, so an empty client, or one without a cover record, falls back to
    // format 0 and does not inherit the previous client's template.
    m_formatoCapaCliente = 0;
    m_arqCapaCliente.clear();
    const QString cliente = edtCliente->text();
    if (!cliente.isEmpty()) {
        if (const auto capa = LeCapaCliente(core::database(), cliente)) {
            m_formatoCapaCliente = capa->formato;
            m_arqCapaCliente = capa->arquivo;
            edtArqCapa->setText(m_arqCapaCliente);
            if (!capa->contaBancaria.isEmpty()) {
                // Refilled with every account first, because the client's account may be inactive
                // and would be missing from the active-only list. An account that is not known
                // gives index -1, which leaves nothing selected.
                preencheBancos(false);
                dbBancoHonorario->setCurrentIndex(dbBancoHonorario->findData(capa->contaBancaria));
            }
        }
    }
    // Format 1 uses the Word template: its file box appears, while the language and retention
    // options give way. For other formats the retentions box also needs the fees cover to be
    // selected.
    const bool word = m_formatoCapaCliente == 1;
    gbArqCapa->setVisible(word);
    rdgLingua->setVisible(!word);
    chbRetencao->setVisible(!word && tipo() == TipoCapa::Honorarios);
}

void TfrmRelQuillon::CarregaDadosFatura()
{
    // Cleared before the checks, so an early return cannot leave the referral of another invoice
    // on screen.
    dbeIndicacaoHonorario->clear();
    const QString fatura = edtFatura->text();
    const QString setor = edtSetor->text();
    const QString cliente = edtCliente->text();
    // The check returns the message to show; an empty one means that the three fields can be used
    // for the lookup.
    if (const QString falta = VerificaDadosFaturaCapa(fatura, setor, cliente); !falta.isEmpty()) {
        ui::warning(falta);
        return;
    }
    db::Database& db = core::database();
    const auto conta = LeContaCapa(db, fatura, setor, cliente, true);
    if (!conta) {
        ui::warning(MensagemFaturaNaoEncontradaCapa());
        return;
    }
    // Kept in a member because the description is built from it again whenever the kind or the
    // language changes, without another read of the invoice.
    m_obsFatura = conta->obs;
    // Resolved in two steps: the invoice's contract and the client give the value that, together
    // with the sector, leads to the referral text.
    dbeIndicacaoHonorario->setText(IndicacaoCapa(db, CaptacaoCapa(db, conta->contrato, cliente), setor));
    m_lingua->button(conta->clienteIngles ? 1 : 0)->setChecked(true);
    tipoLinguaMudou();
}

void TfrmRelQuillon::tipoLinguaMudou()
{
    const RetencaoCapa r = RetencaoDaCapa(tipo(), ingles());
    // Kind and language set both the visibility and the default tick of the retentions box, with a
    // Word client hiding it regardless. The description is rebuilt too, so text typed into it is
    // replaced; edit it after choosing kind and language.
    chbRetencao->setVisible(r.visivel && m_formatoCapaCliente != 1);
    chbRetencao->setChecked(r.marcada);
    memDescricao->setPlainText(DescricaoCapa(m_obsFatura, tipo(), ingles()));
}

void TfrmRelQuillon::abreConsulta()
{
    m_linhas = ConsultaCapa(core::database(), edtFatura->text().trimmed(), edtSetor->text().trimmed(), m_clienteVinculado);
}

// checkedId() would be -1 with nothing checked. Both groups are exclusive and start with a checked
// button, so the cast meets a real TipoCapa value.
TipoCapa TfrmRelQuillon::tipo() const { return TipoCapa(m_tipo->checkedId()); }
bool TfrmRelQuillon::ingles() const { return m_lingua->checkedId() == 1; }

void TfrmRelQuillon::preencheBancos(bool soAtivos)
{
    // The list keeps its choice: only active accounts while the lookup has
    // the focus, every account otherwise (so an inactive one already chosen
    // still shows and prints).
    const QString atual = bancoEscolhido();
    // Signals stay blocked during the refill, so clearing and adding items does not announce
    // passing selections.
    dbBancoHonorario->blockSignals(true);
    dbBancoHonorario->clear();
    for (const BancoCapa& b : m_bancos)
        if (!soAtivos || b.ativo) dbBancoHonorario->addItem(b.descricao, b.codigo);
    dbBancoHonorario->setCurrentIndex(dbBancoHonorario->findData(atual));
    dbBancoHonorario->blockSignals(false);
}

// The account code is stored as item data, apart from the description shown. With nothing selected
// the result is an empty string.
QString TfrmRelQuillon::bancoEscolhido() const { return dbBancoHonorario->currentData().toString(); }

bool TfrmRelQuillon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbBancoHonorario) {
        if (event->type() == QEvent::FocusIn) preencheBancos(true);
        // Opening the drop-down also takes the focus from the combo, with the popup reason.
        // Refilling at that moment would change the list under the open popup, so only a real
        // departure brings all accounts back.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            preencheBancos(false);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmRelQuillon::btnImprimirClick()
{
    PedidoImpressaoCapa p;
    p.fatura = edtFatura->text();
    p.setor = edtSetor->text();
    p.cliente = edtCliente->text();
    p.indicacao = dbeIndicacaoHonorario->text();
    p.banco = bancoEscolhido();
    p.arquivo = edtArqCapa->text();
    p.word = m_formatoCapaCliente != 0;
    // An empty message means the request can be printed. Both print paths sit behind this check.
    if (const QString mensagem = VerificaImpressaoCapa(p); !mensagem.isEmpty()) {
        ui::information(mensagem);
        return;
    }
    if (p.word)
        imprimeWord();
    else
        imprimeCapa();
}

void TfrmRelQuillon::imprimeWord()
{
    const QString numero = edtFatura->text().trimmed();
    const QString setor = edtSetor->text().trimmed();
    const QString cliente = edtCliente->text().trimmed();
    const auto conta = LeContaCapa(core::database(), numero, setor, cliente, false);
    if (!conta) {
        ui::information(MensagemCapaSemRegistro());
        return;
    }
    auto* fatura = new TForm_FatCpr(this);
    // A reference into the print screen, not a copy. Everything must be set through it before
    // PreviewSilencioso(), after which neither e nor fatura may be used.
    EntradaFatCpr& e = fatura->entrada;
    e.FiltroTodas = {numero, cliente, setor};
    e.ModoLista = true;
    // Taken from the box on screen, so the user's own wording goes into the template and not the
    // description first proposed.
    e.DescricaoCapa = memDescricao->toPlainText();
    e.IdCPR = conta->idCpr;
    e.ObsCPR = conta->obs;
    e.TipoDocFat = conta->tipodoc;
    e.NumDocFat = numero;
    e.ClienteFat = cliente;
    e.FaturaIngles = false;
    e.TextoObs = conta->obs;
    e.DtVencimento = conta->vencimento;
    e.DtDigitacao = conta->digitacao;
    fatura->setFaturasAImprimir(SelecaoFatura::Selecionada);
    fatura->setCaminhoModelo(edtArqCapa->text().trimmed());
    fatura->setModoWord(true);
    // Fills the template, then closes (and frees) the print screen.
    fatura->PreviewSilencioso();
}

ImpressaoCapa TfrmRelQuillon::impressao() const
{
    // Gathers the screen's choices into one value, so the report does not depend on the controls.
    // Without a row, linha keeps its default; imprimeCapa() stops before that case.
    ImpressaoCapa c;
    if (!m_linhas.empty()) c.linha = m_linhas.front();
    c.tipo = tipo();
    c.ingles = ingles();
    c.exibeRetencoes = chbRetencao->isChecked();
    c.exibeDesconto = chkExibirDesconto->isChecked();
    c.contraApresentacao = chbContra->isChecked();
    c.cabecalhoRodape = chbCabecalho->isChecked();
    c.descricao = memDescricao->toPlainText();
    c.indicacao = dbeIndicacaoHonorario->text();
    // Searched in m_bancos and not in the combo, whose list may be showing active accounts only.
    // If no code matches, bancoMemo stays as constructed.
    for (const BancoCapa& b : m_bancos)
        if (b.codigo == bancoEscolhido()) c.bancoMemo = b.infoCapa;
    c.empresa = ui_common::cabecalhoEmpresa();
    return c;
}

void TfrmRelQuillon::imprimeCapa()
{
    // Queried again at print time, since invoice or sector may have been changed after the last
    // load. It has to come before impressao(), which takes the first row.
    abreConsulta();
    if (m_linhas.empty()) {
        ui::information(MensagemCapaSemRegistro());
        return;
    }
    auto capa = CapaQuillon(impressao());
    ui_common::ExibeRelatorio(*capa, s("CAPA"));
}

void registerRelQuillon()
{
    ui_common::registerScreen(s("TfrmRelQuillon"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        // Opens with empty fields, as the request is not read; the opener passes the invoice
        // through abreFatura().
        return new TfrmRelQuillon(pai);
    });
}

} // namespace lavrix::billing
